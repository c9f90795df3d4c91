#!/usr/bin/env python3
"""Writes a Braille book of about the given size for the benchmarks.

    make_input.py MIB ENCODING FILE [EXCHANGED]

ENCODING is cp1252 (no byte-order mark, as embossers write it), cp1252-lf
(the same with LF line ends, as a Linux editor leaves them), utf-8 or
utf-16-le (each with its mark), or unicode-braille (UTF-8 without a mark,
as translators write Unicode Braille: each character one Braille pattern,
by the Braille ASCII order of U+2800 to U+283F; the few beyond Braille
ASCII in the notes become a pattern too), or brf (cp1252 with each
character beyond ASCII a "?", so that every character is a cell of the
North American table). The text is the same in every encoding and
the same on every run: pages of 25 lines of at most 40 cells in Braille
ASCII, lines ending CR LF, each page ending CR LF FF CR LF, the page number
at the top right. About one line in ten holds an umlaut, a sharp s or a
dash, as transcribers' notes in German do, so that the decoders and the
encoder meet characters beyond ASCII too. The book is cut after its last
whole page at or below the size, counted in the bytes of cp1252.

With EXCHANGED, the file the program must make of the book is written there
as well: the pages exchanged in pairs, in cp1252, without the last line end.
"""

import random
import sys

CELLS = 40
LINES = 25
DISTINCT_PAGES = 500
# Contracted Braille written in Braille ASCII, as the example files show it.
WORDS = ("louis braille und s%ne :rift w>de am #d'j jan>ar #ahji in coupvray geboren "
         "1 %nem dorf [)li? von paris' s%n vater war sattl}' in dess5 werk)att verletzte "
         "si? d} junge mit dr% jahr5 mit %n} ahle am *ge' d+ 5tz\\ndung griff *f das "
         "andere \\b} ,s ,n ,d ,w ,k ,i ,a ,e ,o ,u ;a ;b ;c ;d ;e 7 8 9 0 - ( )").split()
NOTES = ("Übertragung", "Größe", "Straße", "Ärger", "Öl", "für", "Füße", "–", "„Hinweis“",
         "Seite", "Bände", "Schlüssel")


def line(rng):
    """One line of text; a note line opens with a word beyond ASCII."""
    limit = rng.choice((CELLS, CELLS, CELLS, CELLS - 6, CELLS // 2))
    words = [rng.choice(NOTES)] if rng.random() < 0.1 else []
    while True:
        word = rng.choice(WORDS)
        if len(" ".join(words + [word])) > limit:
            return " ".join(words)
        words.append(word)


# The characters of Braille ASCII in the order of the patterns U+2800 to
# U+283F.
BRAILLE_ASCII = " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)="


def unicode_braille(text):
    """The text in Braille patterns; line ends and form feeds stay."""
    def cell(c):
        if c in "\r\n\f":
            return c
        at = BRAILLE_ASCII.find(c.upper())
        return chr(0x2800 + (at if at >= 0 else ord(c) % 64))
    return "".join(cell(c) for c in text)


def page(rng, number):
    label = "#" + "".join("jabcdefghi"[int(d)] for d in str(number))
    lines = [label.rjust(CELLS)]
    for _ in range(LINES - 1):
        lines.append("" if rng.random() < 0.05 else line(rng))
    return "\r\n".join(lines) + "\r\n\f\r\n"


def exchanged(pages):
    """The pieces of the program's output for a book of these pages, each
    ending CR LF FF CR LF. A page ends just after its form feed, so the CR LF
    after it begins the next page; after the last one it is a bare line end,
    no page. The output is page 2, page 1, page 4, page 3, ..."""
    waiting = None
    for number, text in enumerate(pages):
        cut = text[:-2] if number == 0 else "\r\n" + text[:-2]
        if waiting is None:
            waiting = cut
        else:
            yield cut
            yield waiting
            waiting = None
    if waiting is not None:
        yield waiting  # every page ends with its form feed: no line end to leave out


def book_pages(pages, rounds, rest):
    for _ in range(rounds):
        yield from pages
    yield from rest


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    size = int(float(sys.argv[1]) * 1024 * 1024)
    encoding = sys.argv[2]
    rng = random.Random(1829)
    pages = [page(rng, number + 1) for number in range(DISTINCT_PAGES)]
    mark = {"cp1252": b"", "cp1252-lf": b"", "brf": b"", "utf-8": "\ufeff".encode("utf-8"),
            "utf-16-le": "\ufeff".encode("utf-16-le"), "unicode-braille": b""}[encoding]
    # Whole rounds of the distinct pages, then single pages up to the size.
    round_size = len("".join(pages).encode("cp1252"))
    rounds = size // round_size
    rest = []
    written = rounds * round_size
    for text in pages:
        text_size = len(text.encode("cp1252"))
        if written + text_size > size:
            break
        rest.append(text)
        written += text_size
    def encode(text):
        if encoding == "cp1252-lf":
            return text.replace("\r\n", "\n").encode("cp1252")
        if encoding == "unicode-braille":
            return unicode_braille(text).encode("utf-8")
        if encoding == "brf":
            return text.encode("ascii", "replace")
        return text.encode(encoding)

    with open(sys.argv[3], "wb") as out:
        out.write(mark)
        encoded_round = encode("".join(pages))
        for _ in range(rounds):
            out.write(encoded_round)
        out.write(encode("".join(rest)))
    if len(sys.argv) == 5:
        with open(sys.argv[4], "wb") as out:
            for piece in exchanged(book_pages(pages, rounds, rest)):
                out.write(piece.encode("ascii", "replace") if encoding == "brf"
                          else piece.encode("cp1252"))


if __name__ == "__main__":
    main()
