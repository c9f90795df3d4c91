"""The end-to-end cases: command line, files before, and what must follow.

A case runs the program in a fresh folder holding `files` (name -> bytes),
`folders`, `links` (name -> target, symbolic) and `hard_links` (name ->
existing file). Then standard output must be `stdout` byte for byte (see
texts.py for its placeholders), the exit status `status`, standard error
hold `beeps` BEL bytes (POSIX build only), every file in `after` hold
exactly those bytes (None: the file must not exist), and every other file of
`files` be unchanged. A case with a `memory_limit` runs with that much
address space (POSIX only; skipped where a sanitizer needs more). Each file
of `held_open` is held open by another program while the case runs: a reader
that shares the file for reading only (Windows only, POSIX has no share
modes; skipped when the runner has no helper for it). A `merged` case runs
with standard error joined to standard output, as `> log 2>&1` does, so that
its `stdout` holds the beeps (BEL, "\a") where they fall (POSIX only). A case
with a `program_folder` runs a copy of the program from that folder.

Standard input is empty (/dev/null) unless `stdin` gives its bytes, sent
through a pipe (`stdin_nonblocking`: a non-blocking one, written a moment
late), or names a file of the folder that it is redirected from (`< name`),
standing at `stdin_offset`. `pipe_by_name` is sent through a pipe that the
program is given by name, as a process substitution gives it: the argument
"{pipe}" stands for its /dev/fd/N. Each of `fifos` (name -> bytes) is a FIFO
in the folder whose writer waits for a reader and sends it those bytes. Standard output is a pipe unless `stdout_to` names a file of the
folder that it is appended to (`>> name`). Where the book goes to standard
output, `book` holds the bytes standard output must receive, and `stdout`
is what standard error must hold, the beeps ("\a") where they fall. A case
with `shell` runs behind the build's own shell (sh; cmd under the emulator,
whose redirections are Windows' own handles), which makes those
redirections; the streams it leaves alone are as above.
"""

from dataclasses import dataclass, field

from texts import (invalid_page_lines, ANSI, BLOCK, EXCHANGED_VERDICT, HELP, NAME_ONE, NAMES_TWO, NO_FORM_FEED_HINT, ODD_PAGES_HINT, SAME_NAME,
                   NOT_DECODABLE, NO_PAGE, folder_input, missing_folder,
                   SWAP, VERSION_LINE, after_save, already_exchanged, clash, empty_input,
                   empty_stream, exchanged, format_mismatch, format_verdict, invalid_format,
                   invalid_sheets, load,
                   long_pages_hint, merge_hint, missing_input, names, not_braille, report, save,
                   success, too_few_sheets, unknown_option, unpaired_surrogate_hint,
                   HELP_POINTER, near_option, value_after_colon)

FF = b"\x0c"
CRLF = b"\r\n"

BOTH = ("posix", "windows")
POSIX = ("posix",)
WINDOWS = ("windows",)


@dataclass
class Case:
    name: str
    args: list
    stdout: str
    status: int
    beeps: int = 0
    files: dict = field(default_factory=dict)
    folders: list = field(default_factory=list)
    links: dict = field(default_factory=dict)
    hard_links: dict = field(default_factory=dict)
    read_only: list = field(default_factory=list)
    memory_limit: int = 0  # bytes of address space, 0 for no limit (POSIX only)
    held_open: list = field(default_factory=list)  # Windows only
    merged: bool = False  # standard error joined to standard output (POSIX only)
    program_folder: str = ""  # where a copy of the program runs from; "" for the built one
    stdin: object = None  # bytes through a pipe, or the name of a file to redirect from
    stdin_offset: int = 0  # where a redirected standard input stands
    stdin_nonblocking: bool = False  # `stdin` bytes through a non-blocking pipe, written late
    pipe_by_name: bytes = None  # through a pipe named "{pipe}" in the arguments (POSIX only)
    fifos: dict = field(default_factory=dict)  # FIFO name -> what its writer sends (POSIX only)
    stdout_to: str = ""  # a file that standard output is appended to
    shell: str = ""  # redirections the build's shell makes (sh; cmd on Windows): "2>> in.brl"
    book: bytes = None  # what standard output receives where the book goes there
    after: dict = field(default_factory=dict)
    builds: tuple = BOTH
    env: dict = field(default_factory=dict)  # variables set for the program; {folder}: the case's


TYPICAL = b"L1\r\nL2\r\n\x0cL3\r\nL4\r\n\x0cL5\r\n"
TYPICAL_SWAPPED = b"L3\r\nL4\r\n\x0cL1\r\nL2\r\n\x0cL5"

# Four pages, the second of three lines, its first of eight characters; and
# its exchange.
WIDE = b"ab\r\ncd\r\n\x0cabcdefgh\r\nx\r\ny\r\n\x0c1\r\n\x0c2\r\n"
WIDE_SWAPPED = b"abcdefgh\r\nx\r\ny\r\n\x0cab\r\ncd\r\n\x0c2\r\n1\r\n\x0c"
# The report on WIDE, but for its format's line and hints.
WIDE_REPORT = dict(encoding=ANSI, line_ends="CR LF", pages=4, sheets=2, blank_pages=0,
                   lines="1 bis 3", longest=8)

# Four pages of two lines each, the last without a form feed; and its
# exchange, whose last two pages are one.
MERGING = b"P1\r\nP2\r\n\x0cP3\r\nP4\r\n\x0cP5\r\nP6\r\n\x0cP7\r\nP8\r\n"
MERGING_SWAPPED = b"P3\r\nP4\r\n\x0cP1\r\nP2\r\n\x0cP7\r\nP8\r\nP5\r\nP6\r\n\x0c"

SUB = b"\x1a"
# Books that end with an end-of-file mark: the text, the exchange without
# and with a blank partner, and the report's pages, sheets and lines per page.
MARKED_BOOKS = [
    ("three pages, the mark after the last form feed",
     b"p1\r\n\x0cp2\r\n\x0cp3\r\n\x0c" + SUB,
     b"p2\r\n\x0cp1\r\n\x0cp3\r\n\x0c" + SUB,
     b"p2\r\n\x0cp1\r\n\x0c\x0cp3\r\n\x0c" + SUB, 3, 2, ODD_PAGES_HINT),
    ("four pages, the mark after the last line end",
     b"p1\r\n\x0cp2\r\n\x0cp3\r\n\x0cp4\r\n" + SUB,
     b"p2\r\n\x0cp1\r\n\x0cp4\r\np3\r\n\x0c" + SUB, None, 4, 2, merge_hint(4)),
    ("a bare line end before the mark is no page",
     b"p1\r\n\x0cp2\r\n\x0c\r\n" + SUB, b"p2\r\n\x0cp1\r\n\x0c" + SUB, None, 2, 1, ""),
]
ENCODINGS = [  # name in the report, how the text is written
    (ANSI, lambda text: text),
    ("UTF-8", lambda text: b"\xef\xbb\xbf" + text),
    ("UTF-16 LE", lambda text: b"\xff\xfe" + text.decode("latin-1").encode("utf-16-le")),
]


def marked_book_cases():
    """Each marked book in each encoding: exchanged, with a blank partner, and reported."""
    cases = []
    for title, text, result, result_with_partner, pages, sheets, hint in MARKED_BOOKS:
        for encoding, encode in ENCODINGS:
            name = "end-of-file mark, %s: %s" % (encoding, title)
            # The exchange tells of merging pages, not of an odd last page.
            exchange_hint = "" if hint == ODD_PAGES_HINT else hint
            cases.append(exchange(name, encode(text), result, exchange_hint))
            cases.append(with_blank_partner(name + ", blank partner", encode(text),
                                            result_with_partner or result, exchange_hint))
            cases.append(reported(name + ", report", encode(text),
                                  report(encoding, "CR LF", pages, sheets, 0, "1", 2, hint,
                                         end_mark=True)))
    return cases


def digits(number):
    """A Braille page number's digit letters: 26 as "bf"."""
    return "".join("jabcdefghi"[int(digit)] for digit in str(number))


def numbered_pages(*pages):
    """Pages of the lines given, each line ending CR LF and each page a form feed."""
    return b"".join("".join(line + "\r\n" for line in lines).encode() + FF for lines in pages)


def book_of(order):
    """Pages of "text" with a Braille page number at the bottom, in the order
    given: "4" a page that carries 4, "x" one that carries none."""
    return numbered_pages(*[["text"] if page == "x" else ["text", "  #" + digits(int(page))]
                            for page in order.split()])


# Books numbered on every page and on the fronts only, as written and
# exchanged.
NUMBERED = book_of("1 2 3 4 5 6 7 8")
NUMBERED_SWAPPED = book_of("2 1 4 3 6 5 8 7")
FRONTS = book_of("1 x 3 x 5 x 7 x")
FRONTS_SWAPPED = book_of("x 1 x 3 x 5 x 7")
EXCHANGED_HINT = ("Hinweis: Die Seiten stehen paarweise vertauscht (2 1 4 3 ...): Die Datei ist"
                  " schon getauscht.\n")


def refused_as_exchanged(name, args, in_name="in.brl", out_name="out.brl", **extra):
    """A run that refuses the book `in_name` as exchanged already."""
    return Case(name, args, BLOCK + names(in_name, out_name) + load(in_name)
                + already_exchanged(in_name), 1, beeps=1, **extra)


# Five pages, each "Pn" CR LF FF.
FIVE = b"".join(b"P%d\r\n\x0c" % n for n in range(1, 6))


def pages_of(order):
    """The pages of FIVE in the order given, "F" for a blank page: "2 1 F 5"."""
    return b"".join(FF if page == "F" else b"P%s\r\n\x0c" % page.encode()
                    for page in order.split())


def exchange(name, data, result, hints="", args=("in.brl", "out.brl"), **extra):
    """A run that exchanges `data` from in.brl into out.brl and succeeds;
    `hints`: the hints after the save, each after one beep; `args`: the
    arguments, where options join the two names."""
    return Case(name, list(args), success(hints=hints), 0, beeps=1 if hints else 0,
                files={"in.brl": data}, after={"out.brl": result}, **extra)


def refused_misuse(name, args, message, **extra):
    return Case(name, args, BLOCK + HELP + message, 2, beeps=1, **extra)


def reported(name, data, stdout, status=0, args=("{o}i", "in.brl"), **extra):
    """A report on `data` in in.brl, which writes no file; `args`: the
    arguments, where options join the report's."""
    return Case(name, list(args), stdout, status, files={"in.brl": data}, **extra)


# Files that start like a format no Braille text is, and the name the
# refusal gives each.
FOREIGN_FILES = [
    ("a PDF document", b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\x0c", "ein PDF-Dokument"),
    ("a ZIP container", b"PK\x03\x04\x14\x00\x06\x00\x08\x00\x0c", "ein ZIP-Archiv (z. B. .docx)"),
    ("an OLE2 document", b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\x00\x00\x0c",
     "ein OLE2-Dokument (z. B. .doc)"),
    ("an RTF document", b"{\\rtf1\\ansi\\deff0\r\n\x0c}", "ein RTF-Dokument"),
    ("a PostScript document", b"%!PS-Adobe-3.0\n\x0cshowpage\n", "ein PostScript-Dokument"),
    ("a PNG image", b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x0c", "ein PNG-Bild"),
    ("a JPEG image", b"\xff\xd8\xff\xe0\x00\x10JFIF\x0c", "ein JPEG-Bild"),
    ("a GIF image", b"GIF89a\x01\x00\x01\x00\x0c", "ein GIF-Bild"),
    ("a gzip archive", b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x0c", "ein gzip-Archiv"),
    ("an ELF program", b"\x7fELF\x02\x01\x01\x00\x0c", "ein Programm (ELF)"),
    ("a Windows program", b"MZ\x90\x00" + bytes(56) + b"\x40\x00\x00\x00PE\x00\x00\x0c",
     "ein Windows-Programm (.exe)"),
    ("a PEF file", b'<?xml version="1.0" encoding="UTF-8"?>\n<pef>\x0c</pef>',
     "eine XML-Datei (z. B. PEF)"),
    ("an XML file after a UTF-8 mark", b'\xef\xbb\xbf<?xml version="1.0"?>\n<a/>',
     "eine XML-Datei (z. B. PEF)"),
]


def foreign_file_cases():
    """Each foreign file refused by the exchange, nothing written; and by the report."""
    cases = []
    for title, data, format_name in FOREIGN_FILES:
        cases.append(Case("not a Braille file: " + title, ["in.brl", "out.brl"],
                          BLOCK + names("in.brl", "out.brl") + not_braille("in.brl", format_name),
                          2, beeps=1, files={"in.brl": data}, after={"out.brl": None}))
        cases.append(Case("not a Braille file, report: " + title, ["{o}i", "in.brl"],
                          BLOCK + 'Indatei: "in.brl"\n\n' + not_braille("in.brl", format_name),
                          2, beeps=1, files={"in.brl": data}))
    return cases


def lined_pages(*lengths):
    """Pages of `lengths` lines "ab" each, every page ended by a form feed; and
    their exchange, pairwise, an odd last page staying last."""
    pages = [b"ab\r\n" * lines + FF for lines in lengths]
    swapped = []
    for at in range(0, len(pages), 2):
        swapped += pages[at:at + 2][::-1]
    return b"".join(pages), b"".join(swapped)


# Twenty pages of ten lines, but page 18 of twelve.
ONE_LONG_PAGE, ONE_LONG_PAGE_SWAPPED = lined_pages(*[12 if n == 18 else 10 for n in range(1, 21)])
# Three long pages (5, 9, 15), a short last page.
LONG_PAGES, LONG_PAGES_SWAPPED = lined_pages(
    *[{5: 11, 9: 14, 15: 11, 20: 3}.get(n, 10) for n in range(1, 21)])

# A UTF-16 book whose third page holds a high surrogate without its low half
# at the end of its second line; the save writes U+FFFD, in UTF-8, since 1252
# cannot hold it.
UNPAIRED = b"\xff\xfe" + "a\r\n\x0cb\r\n\x0cc\r\nd\ud800\r\n\x0ce\r\n\x0c".encode(
    "utf-16-le", "surrogatepass")
UNPAIRED_SWAPPED = b"\xef\xbb\xbfb\r\n\x0ca\r\n\x0ce\r\n\x0cc\r\nd\xef\xbf\xbd\r\n\x0c"


# 55 lines without a form feed; with -z 25 the pages of 25, 25 and 5 lines
# that the cut makes, each ended by a form feed; and those exchanged.
NO_FF_55 = b"".join(b"l%d\r\n" % n for n in range(1, 56))
NO_FF_55_PAGES = [b"".join(b"l%d\r\n" % n for n in lines) + FF
                  for lines in (range(1, 26), range(26, 51), range(51, 56))]
NO_FF_55_CUT_SWAPPED = NO_FF_55_PAGES[1] + NO_FF_55_PAGES[0] + NO_FF_55_PAGES[2]


def with_blank_partner(name, data, result, hints="", **extra):
    """An exchange of `data` with a blank partner asked for."""
    return Case(name, ["{o}l", "in.brl", "out.brl"], success(hints=hints), 0,
                beeps=1 if hints else 0, files={"in.brl": data}, after={"out.brl": result},
                **extra)


# Unicode Braille without a mark: UTF-8 whose characters beyond ASCII are
# Braille patterns, each cell three bytes. A 25x40 book of two pages: line n
# of a page is 40 cells, dots 1 to 8 in turns; and its exchange.
UNICODE_BRAILLE_UNITS = "\u2801\u2803\u2809\u2819\u2811\u280b\u281b\u2813\u280a\u281a\u2840\u28ff"


def unicode_braille_page(first):
    cells = UNICODE_BRAILLE_UNITS
    return b"".join("".join(cells[(first + line + cell) % len(cells)] for cell in range(40))
                    .encode("utf-8") + CRLF for line in range(25)) + FF


UNICODE_BRAILLE_25X40 = unicode_braille_page(0) + unicode_braille_page(5)
UNICODE_BRAILLE_25X40_SWAPPED = unicode_braille_page(5) + unicode_braille_page(0)
UNICODE_BRAILLE_REPORT = dict(encoding="UTF-8 ohne BOM (Unicode-Braille)", line_ends="CR LF",
                              pages=2, sheets=1, blank_pages=0, lines="25", longest=40)
# Two pages with LF line ends; written back with CR LF, no mark added.
BRAILLE_LF = "\u2801\u2803\n\u2809\n\x0c\u28ff\n\x0c".encode("utf-8")
BRAILLE_LF_SWAPPED = "\u28ff\r\n\x0c\u2801\u2803\r\n\u2809\r\n\x0c".encode("utf-8")
# Two Braille patterns, then a 1252 "ä" (E4), which rules UTF-8 out: the whole
# book is 1252, each byte a character (six on the first line), read again
# from its start, and its bytes written as they are.
ALMOST_BRAILLE = b"\xe2\xa0\x81\xe2\xa0\x83\r\n\x0c\xe4\r\n\x0c"
ALMOST_BRAILLE_SWAPPED = b"\xe4\r\n\x0c\xe2\xa0\x81\xe2\xa0\x83\r\n\x0c"
# One page of two lines, cut after each line by -z 1 into two pages, each
# ended by a form feed: "⠁", "⠃", exchanged "⠃", "⠁". And the same page before
# a page holding a 1252 "ä": cut into three, the third staying last.
BRAILLE_TWO_LINES = "\u2801\r\n\u2803\r\n".encode("utf-8")
BRAILLE_TWO_LINES_CUT_SWAPPED = "\u2803\r\n\x0c\u2801\r\n\x0c".encode("utf-8")
ALMOST_BRAILLE_TWO_LINES = BRAILLE_TWO_LINES + b"\x0c\xe4\r\n\x0c"
ALMOST_BRAILLE_TWO_LINES_CUT_SWAPPED = BRAILLE_TWO_LINES_CUT_SWAPPED + b"\xe4\r\n\x0c"
# A first page of ASCII longer than the load's block (128 KiB), then Braille
# patterns: the load reads far before it decides, and again from the start.
LONG_ASCII = b"a" * 200000 + CRLF + FF
LONG_ASCII_BRAILLE = LONG_ASCII + "\u2801\u2803\r\n\x0c".encode("utf-8")
LONG_ASCII_ALMOST_BRAILLE = LONG_ASCII + b"\xe2\xa0\x81\xe4\r\n\x0c"


def unicode_braille_cases():
    """Unicode Braille read as such, and books that only begin like it, from a
    file and through a pipe, reported and exchanged."""
    braille = UNICODE_BRAILLE_REPORT
    ansi = dict(braille, encoding=ANSI, lines="1", longest=6)
    return [
        Case("Unicode Braille: a report counts cells, and 25x40 fits", ["{f}25x40", "{o}i", "in.brl"],
             report(**braille, target="25 Zeilen, 40 Zeichen: passt"), 0,
             files={"in.brl": UNICODE_BRAILLE_25X40}),
        Case("Unicode Braille: 25x40 is exchanged byte for byte", ["{f}25x40", "in.brl", "out.brl"],
             success(), 0, files={"in.brl": UNICODE_BRAILLE_25X40},
             after={"out.brl": UNICODE_BRAILLE_25X40_SWAPPED}),
        exchange("Unicode Braille: LF line ends become CR LF, no mark added", BRAILLE_LF,
                 BRAILLE_LF_SWAPPED),
        reported("Unicode Braille: a 1252 umlaut after the patterns makes the book 1252",
                 ALMOST_BRAILLE, report(**ansi)),
        exchange("Unicode Braille: a 1252 umlaut after the patterns, the bytes exchanged",
                 ALMOST_BRAILLE, ALMOST_BRAILLE_SWAPPED),
        Case("Unicode Braille: a report of a pipe", ["{o}i", "-"],
             report(**braille, in_name="-"), 0, stdin=UNICODE_BRAILLE_25X40, builds=POSIX),
        Case("Unicode Braille: through a pipe to standard output", ["-", "-"], success("-", "-"),
             0, stdin=BRAILLE_LF, book=BRAILLE_LF_SWAPPED, builds=POSIX),
        Case("Unicode Braille: a report of a pipe that holds a 1252 umlaut after the patterns",
             ["{o}i", "-"], report(**ansi, in_name="-"), 0, stdin=ALMOST_BRAILLE, builds=POSIX),
        Case("Unicode Braille: a pipe that holds a 1252 umlaut after the patterns, exchanged",
             ["-", "out.brl"], success("-", "out.brl"), 0, stdin=ALMOST_BRAILLE,
             after={"out.brl": ALMOST_BRAILLE_SWAPPED}, builds=POSIX),
        Case("Unicode Braille: a report of a pipe, patterns after a long ASCII start",
             ["{o}i", "-"], report(**dict(braille, lines="1", longest=200000), in_name="-"), 0,
             stdin=LONG_ASCII_BRAILLE, builds=POSIX),
        Case("Unicode Braille: a report of a pipe, a 1252 umlaut after a long ASCII start",
             ["{o}i", "-"], report(**dict(ansi, longest=200000), in_name="-"), 0,
             stdin=LONG_ASCII_ALMOST_BRAILLE, builds=POSIX),
        Case("Unicode Braille: a pipe, a 1252 umlaut after a long ASCII start, exchanged",
             ["-", "out.brl"], success("-", "out.brl"), 0, stdin=LONG_ASCII_ALMOST_BRAILLE,
             after={"out.brl": b"\xe2\xa0\x81\xe4\r\n\x0c" + LONG_ASCII}, builds=POSIX),
        reported("Unicode Braille: a report of a file, a 1252 umlaut after a long ASCII start",
                 LONG_ASCII_ALMOST_BRAILLE, report(**dict(ansi, longest=200000))),
        # Pages cut after one line: the cut starts again with the load, whether
        # the book is Unicode Braille or turns out 1252 after its patterns.
        exchange("Unicode Braille: pages cut after one line", BRAILLE_TWO_LINES,
                 BRAILLE_TWO_LINES_CUT_SWAPPED, args=["{z}1", "in.brl", "out.brl"]),
        exchange("Unicode Braille: pages cut after one line, a 1252 umlaut after them",
                 ALMOST_BRAILLE_TWO_LINES, ALMOST_BRAILLE_TWO_LINES_CUT_SWAPPED,
                 args=["{z}1", "in.brl", "out.brl"]),
        Case("Unicode Braille: a pipe cut after one line, a 1252 umlaut after the patterns",
             ["{z}1", "-", "out.brl"], success("-", "out.brl"), 0, stdin=ALMOST_BRAILLE_TWO_LINES,
             after={"out.brl": ALMOST_BRAILLE_TWO_LINES_CUT_SWAPPED}, builds=POSIX),
        # Read again from where standard input stood, not from the file's start.
        Case("Unicode Braille: standard input that is a file, read again from where it stands",
             ["-", "out.brl"], success("-", "out.brl"), 0, stdin="in.brl",
             stdin_offset=len(b"Kopf\n"), files={"in.brl": b"Kopf\n" + ALMOST_BRAILLE},
             after={"out.brl": ALMOST_BRAILLE_SWAPPED}, builds=POSIX),
    ]


CASES = [
    # ---------------------------------------------------------------- exchange
    exchange("typical file", TYPICAL, TYPICAL_SWAPPED),
    exchange("odd number of pages", b"A\x0cB\x0cC", b"B\x0cA\x0cC"),
    exchange("no form feed: one page, every line end CR LF, one line end after the last cut",
             b"a\rb\n\r\n", b"a\r\nb\r\n", NO_FORM_FEED_HINT),
    exchange("lone line ends become CR LF", b"a\nb\x0cc\n", b"c\r\na\r\nb\x0c", merge_hint(2)),
    exchange("one CR LF gives an empty file", CRLF, b"", NO_FORM_FEED_HINT),
    exchange("one form feed", FF, FF),
    exchange("code page 1252 comes back byte for byte",
             bytes(b for b in range(256) if b not in b"\r\n\x0c") + FF + b"x",
             b"x\r\n" + bytes(b for b in range(256) if b not in b"\r\n\x0c") + FF, merge_hint(2)),
    exchange("UTF-8 with mark is saved in 1252", b"\xef\xbb\xbf\xc3\xbc\x0c\xe2\x82\xac",
             b"\x80\r\n\xfc\x0c", merge_hint(2)),
    exchange("UTF-16 LE with mark", b"\xff\xfea\x00\x0c\x00b\x00", b"b\r\na\x0c", merge_hint(2)),
    exchange("text 1252 cannot hold is saved as UTF-8 with mark",
             b"\xef\xbb\xbfa\x0c\xe4\xb8\x80", b"\xef\xbb\xbf\xe4\xb8\x80\r\na\x0c",
             merge_hint(2)),
    Case("an existing output file is replaced", ["in.brl", "out.brl"], success(), 0,
         files={"in.brl": TYPICAL, "out.brl": b"old contents that are longer than the new"},
         after={"out.brl": TYPICAL_SWAPPED}),
    Case("a read-only output file is replaced", ["in.brl", "out.brl"], success(), 0,
         files={"in.brl": TYPICAL, "out.brl": b"old"}, read_only=["out.brl"],
         after={"out.brl": TYPICAL_SWAPPED}),
    Case("invalid UTF-8 after the mark fails the load and creates nothing",
         ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl", ok=False, why=NOT_DECODABLE), 1,
         beeps=1, files={"in.brl": b"\xef\xbb\xbfa\xff"}, after={"out.brl": None}),
    Case("a failed load leaves an existing output file alone", ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl", ok=False, why=NOT_DECODABLE), 1,
         beeps=1, files={"in.brl": b"\xff\xfeA", "out.brl": b"keep me"}),
    Case("a mark alone is no book: the save fails and makes no file", ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + SWAP
         + save("out.brl", ok=False, why=NO_PAGE), 1,
         beeps=1, files={"in.brl": b"\xef\xbb\xbf"}, after={"out.brl": None}),
    Case("a mark alone is no book: the old output stays", ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + SWAP
         + save("out.brl", ok=False, why=NO_PAGE), 1,
         beeps=1, files={"in.brl": b"\xef\xbb\xbf", "out.brl": b"keep me"}),
    Case("an output in a missing folder fails the save", ["in.brl", "fehlt{sep}out.brl"],
         BLOCK + names("in.brl", "fehlt{sep}out.brl") + load("in.brl") + SWAP
         + save("fehlt{sep}out.brl", ok=False, why=missing_folder("fehlt")), 1, beeps=1,
         files={"in.brl": TYPICAL}, after={"fehlt/out.brl": None}),
    Case("an output name longer than a name may be fails the save", ["in.brl", "n" * 300],
         BLOCK + names("in.brl", "n" * 300) + load("in.brl") + SWAP
         + save("n" * 300, ok=False, why="Der Name ist zu lang."), 1, beeps=1,
         files={"in.brl": TYPICAL}, builds=POSIX),
    Case("an output held open by another program fails the save", ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + SWAP
         + save("out.brl", ok=False, why="Systemfehler 32"), 1,
         beeps=1, files={"in.brl": TYPICAL, "out.brl": b"in use"}, held_open=["out.brl"],
         builds=WINDOWS),
    Case("an input that another program reads is exchanged", ["in.brl", "out.brl"], success(), 0,
         files={"in.brl": TYPICAL}, held_open=["in.brl"], after={"out.brl": TYPICAL_SWAPPED},
         builds=WINDOWS),

    # The beep goes to standard error only after everything standard output
    # buffered, so that a log of both keeps every line whole.
    Case("a log of both streams: the beep of a failed save after the open progress line",
         ["in.brl", "fehlt/out.brl"],
         BLOCK + names("in.brl", "fehlt/out.brl") + load("in.brl") + SWAP
         + save("fehlt/out.brl", ok=False, beep=True, why=missing_folder("fehlt")), 1, beeps=1,
         files={"in.brl": TYPICAL}, merged=True, builds=POSIX),
    Case("a log of both streams: the beep of a refusal after the banner", [],
         BLOCK + "\a" + HELP + NAMES_TWO, 2, beeps=1, merged=True, builds=POSIX),

    # Memory does not grow with the book: twenty million pages go through in
    # an address space that could not hold the list of them.
    exchange("twenty million pages in 72 MiB of address space", FF * 20_000_000,
             FF * 20_000_000, memory_limit=72 * 1024 * 1024, builds=POSIX),

    # ---------------------------------------------------------------- book report
    reported("report: odd pages of CR LF lines", TYPICAL,
             report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, ODD_PAGES_HINT)),
    reported("report: even pages of LF lines, the last without a form feed",
             b"a\nbb\n\x0cccc\n", report(ANSI, "LF", 2, 1, 0, "1 bis 2", 3, merge_hint(2))),
    reported("report: mixed line ends, a blank page, a bare line end after the last form feed",
             b"x\r\n\x0c \r\n\x0cy\nz\x0c\r\n",
             report(ANSI, "gemischt", 3, 2, 1, "1 bis 2", 1, ODD_PAGES_HINT)),
    reported("report: no form feed", b"abc\rdef",
             report(ANSI, "CR", 1, 1, 0, "2", 3, NO_FORM_FEED_HINT)),
    reported("report: UTF-8 counts characters, not bytes", b"\xef\xbb\xbf\xc3\xa4\xe2\x82\xac\x0c",
             report("UTF-8", "keine", 1, 1, 0, "1", 2, ODD_PAGES_HINT)),
    reported("report: UTF-16 LE", b"\xff\xfea\x00\x0c\x00b\x00",
             report("UTF-16 LE", "keine", 2, 1, 0, "1", 1, merge_hint(2))),
    reported("report: a bare line end after the last form feed has no kind", b"a\x0cb\x0c\r\n",
             report(ANSI, "keine", 2, 1, 0, "1", 1)),
    reported("report: a mark alone is an empty text", b"\xfe\xff",
             report("UTF-16 BE", "keine", 0, 0, 0, "0", 0)),
    # The Braille page numbers: how they run, the pages without one, and the
    # faults the numbers prove.
    reported("report: page numbers at the bottom with a gap, after a title and a blank page",
             numbered_pages(["titel"], [" "], *[["text", "  #" + digits(n)]
                                                for n in (1, 2, 3, 5, 6, 7, 8)]),
             report(ANSI, "CR LF", 9, 5, 1, "1 bis 2", 5,
                    ODD_PAGES_HINT + "Hinweis: Brailleseitenzahl 4 fehlt: auf 3 folgt 5 (Seite 6).\n",
                    numbers="Brailleseitenzahlen: 1 bis 3, 5 bis 8, unten rechts\n"
                            "Ohne Brailleseitenzahl: Seite 1\n"
                            "Ohne Brailleseitenzahl, leer: Seite 2\n")),
    reported("report: page numbers at the top, capital letters, preliminary pages, a duplicate",
             numbered_pages(["  p#a", "vorwort"], ["  p#b", "text"],
                            *[["  #" + digits(n).upper(), "text"] for n in (1, 2, 3, 3, 4, 5)]),
             report(ANSI, "CR LF", 8, 4, 0, "2", 7,
                    "Hinweis: Brailleseitenzahl 3 doppelt (Seiten 5 und 6).\n",
                    numbers="Brailleseitenzahlen: p1 bis p2, 1 bis 5, oben rechts\n")),
    reported("report: page numbers on every second page",
             numbered_pages(*[["text", "  #" + digits(n)] if n % 2 else ["text"]
                              for n in range(1, 9)]),
             report(ANSI, "CR LF", 8, 4, 0, "1 bis 2", 4, numbers=(
                 "Brailleseitenzahlen: 1 bis 7, unten rechts, nur auf jeder zweiten Seite,"
                 " fortlaufend\n"))),
    reported("report: a book exchanged already, with a blank partner",
             numbered_pages(*[["text", "  #" + digits(n)] if n else [""]
                              for n in (2, 1, 4, 3, 6, 5, 0, 7)]),
             report(ANSI, "CR LF", 8, 4, 1, "1 bis 2", 4,
                    "Hinweis: Die Seiten stehen paarweise vertauscht (2 1 4 3 ...): Die Datei ist"
                    " schon getauscht.\n",
                    numbers="Brailleseitenzahlen: 1 bis 7, unten rechts\n"
                            "Ohne Brailleseitenzahl, leer: Seite 7\n",
                    verdict=EXCHANGED_VERDICT), status=1, beeps=1),
    Case("report with the long option", ["--info", "in.brl"],
         report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, ODD_PAGES_HINT), 0,
         files={"in.brl": TYPICAL}, builds=POSIX),
    refused_misuse("report: an unknown option after it is refused", ["{o}i", "{o}x", "in.brl"],
                   unknown_option("{o}X"), files={"in.brl": TYPICAL}),
    refused_misuse("report of no file", ["{o}i"], NAME_ONE),
    refused_misuse("report of two files", ["{o}i", "in.brl", "out.brl"], NAME_ONE,
                   files={"in.brl": TYPICAL}, after={"out.brl": None}),
    Case("report of a missing input", ["{o}i", "fehlt.brl"], BLOCK + missing_input("fehlt.brl"), 2,
         beeps=1),
    Case("report of an empty input", ["{o}i", "in.brl"], BLOCK + empty_input("in.brl"), 2,
         beeps=1, files={"in.brl": b""}),
    Case("report of a book that does not load", ["{o}i", "in.brl"],
         BLOCK + 'Indatei: "in.brl"\n\n' + load("in.brl", ok=False, why=NOT_DECODABLE), 1, beeps=1,
         files={"in.brl": b"\xef\xbb\xbfa\xff"}),
    # A line of pages names five and counts the rest: 3,000 pages numbered
    # on two pages in three leave every third page without a number.
    reported("report: a list of pages names five and counts the others",
             book_of(" ".join("x" if page % 3 == 0 else str(page) for page in range(1, 3001))),
             report(ANSI, "CR LF", 3000, 1500, 0, "1 bis 2", 7,
                    numbers="Brailleseitenzahlen: 1 bis 2999, unten rechts, fortlaufend\n"
                            "Ohne Brailleseitenzahl: Seiten 3, 6, 9, 12, 15 und 995 weitere\n")),
    # The verdict that stops an exchange beeps before it, as a refusal does;
    # what stops the exchange first decides, as the exchange judges a book.
    Case("report: a log of both streams has the beep right before the verdict",
         ["{o}i", "in.brl"],
         report(ANSI, "CR LF", 8, 4, 0, "2", 4, EXCHANGED_HINT, verdict=EXCHANGED_VERDICT,
                numbers="Brailleseitenzahlen: 1 bis 8, unten rechts\n")
         .replace("Ergebnis:", "\aErgebnis:"), 1, beeps=1, merged=True,
         files={"in.brl": NUMBERED_SWAPPED}, builds=POSIX),
    Case("report: exchanged already decides before a format the book does not fit",
         ["{o}i", "{f}1x40", "in.brl"],
         report(ANSI, "CR LF", 8, 4, 0, "2", 4, verdict=EXCHANGED_VERDICT,
                target="1 Zeile, 40 Zeichen: passt nicht",
                hint="Hinweis: 8 Seiten haben mehr als 1 Zeile: Seite 1 (2 Zeilen) und 7"
                     " weitere.\n" + EXCHANGED_HINT,
                numbers="Brailleseitenzahlen: 1 bis 8, unten rechts\n"), 1, beeps=1,
         files={"in.brl": NUMBERED_SWAPPED}),

    # ---------------------------------------------------------------- not a Braille file
    *foreign_file_cases(),
    Case("not a Braille file: an existing output is left alone", ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + not_braille("in.brl", "ein PDF-Dokument"), 2,
         beeps=1, files={"in.brl": b"%PDF-1.4\n\x0c", "out.brl": b"old book"}),
    Case("not a Braille file: the signature wins over bytes that cannot be decoded",
         ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl")
         + not_braille("in.brl", "eine XML-Datei (z. B. PEF)"), 2, beeps=1,
         files={"in.brl": b'\xef\xbb\xbf<?xml version="1.0"?>\xff'}, after={"out.brl": None}),
    # Only the start decides: a book that holds a signature later, and
    # Braille lines that start as two of them do.
    exchange("not a Braille file only by its start: signatures later are text",
             b"A\r\n%PDF-1.7\r\n\x0cPK\x03\x04\r\n\x0cMZ", b"PK\x03\x04\r\n\x0cA\r\n%PDF-1.7\r\n\x0cMZ"),
    exchange("not a Braille file only by its start: Braille lines that start MZ and PK",
             b"MZ ,A BOOK\r\n\x0cPK ,THE END\r\n\x0c", b"PK ,THE END\r\n\x0cMZ ,A BOOK\r\n\x0c"),
    exchange("not a Braille file only by its start: a PDF after a UTF-16 mark is text",
             b"\xff\xfe" + "%PDF-1\x0cA\x0c".encode("utf-16-le"), b"A\x0c%PDF-1\x0c"),
    Case("not a Braille file through a pipe", ["-", "out.brl"],
         BLOCK + names("-", "out.brl") + not_braille("-", "ein ZIP-Archiv (z. B. .docx)"), 2,
         beeps=1, stdin=b"PK\x03\x04" + bytes(200000) + b"\x0c", after={"out.brl": None},
         builds=POSIX),
    Case("not a Braille file from a FIFO, report", ["{o}i", "fifo"],
         BLOCK + 'Indatei: "fifo"\n\n' + not_braille("fifo", "ein PNG-Bild"), 2, beeps=1,
         fifos={"fifo": b"\x89PNG\r\n\x1a\n" + bytes(300)}, builds=POSIX),

    # ---------------------------------------------------------------- end-of-file mark
    *marked_book_cases(),
    *unicode_braille_cases(),
    exchange("end-of-file mark: a SUB that is not the last character is text",
             b"a" + SUB + b"\x0cb" + SUB + b"\r\n", b"b" + SUB + b"\r\na" + SUB + b"\x0c",
             merge_hint(2)),
    exchange("end-of-file mark: only the last of two counts", b"a\x0cb" + SUB + SUB,
             b"b" + SUB + b"\r\na\x0c" + SUB, merge_hint(2)),
    exchange("end-of-file mark after text that 1252 cannot hold: UTF-8 out",
             b"\xef\xbb\xbfa\x0c\xe4\xb8\x80" + SUB, b"\xef\xbb\xbf\xe4\xb8\x80\r\na\x0c" + SUB,
             merge_hint(2)),
    Case("end-of-file mark alone: an empty book, nothing saved", ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + SWAP
         + save("out.brl", ok=False, why=NO_PAGE), 1,
         beeps=1, files={"in.brl": SUB}, after={"out.brl": None}),

    # ---------------------------------------------------------------- a book exchanged already
    # Its Braille page numbers prove it: the exchange writes nothing, unless
    # asked to exchange it all the same.
    refused_as_exchanged("exchanged already: refused, nothing written", ["in.brl", "out.brl"],
                         files={"in.brl": NUMBERED_SWAPPED}, after={"out.brl": None}),
    refused_as_exchanged("exchanged already: the names swapped leave the original as it was",
                         ["buch_getauscht.brl", "buch.brl"], "buch_getauscht.brl", "buch.brl",
                         files={"buch.brl": NUMBERED, "buch_getauscht.brl": NUMBERED_SWAPPED},
                         after={"buch.brl": NUMBERED}),
    refused_as_exchanged("exchanged already: numbers on the fronts only", ["in.brl", "out.brl"],
                         files={"in.brl": FRONTS_SWAPPED, "out.brl": b"old"},
                         after={"out.brl": b"old"}),
    refused_as_exchanged("exchanged already with a blank partner", ["{o}l", "in.brl", "out.brl"],
                         files={"in.brl": book_of("2 1 4 3 6 5") + FF + book_of("7")},
                         after={"out.brl": None}),
    exchange("numbered on every page: a book as written is exchanged", NUMBERED,
             NUMBERED_SWAPPED),
    exchange("numbered on the fronts only: a book as written is exchanged", FRONTS,
             FRONTS_SWAPPED),
    Case("exchanged already: exchanged all the same where asked", ["{o}w", "in.brl", "out.brl"],
         success(), 0, files={"in.brl": NUMBERED_SWAPPED}, after={"out.brl": NUMBERED}),
    Case("exchanged already: the long option", ["--wieder", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": FRONTS_SWAPPED}, after={"out.brl": FRONTS}, builds=POSIX),
    Case("exchanged already, quiet: the refusal is shown", ["{o}q", "in.brl", "out.brl"],
         already_exchanged("in.brl"), 1, beeps=1, files={"in.brl": NUMBERED_SWAPPED},
         after={"out.brl": None}),
    Case("beside: a book exchanged already is refused, the others go on",
         ["{o}n", "a.brl", "b.brl", "c.brl"],
         BLOCK + exchanged("a.brl", "a_getauscht.brl") + "\n"
         + names("b.brl", "b_getauscht.brl") + load("b.brl") + already_exchanged("b.brl") + "\n"
         + exchanged("c.brl", "c_getauscht.brl"), 1, beeps=1,
         files={"a.brl": NUMBERED, "b.brl": NUMBERED_SWAPPED, "c.brl": TYPICAL},
         after={"a_getauscht.brl": NUMBERED_SWAPPED, "b_getauscht.brl": None,
                "c_getauscht.brl": TYPICAL_SWAPPED}),
    reported("report: numbers on the fronts only, exchanged already", FRONTS_SWAPPED,
             report(ANSI, "CR LF", 8, 4, 0, "1 bis 2", 4, EXCHANGED_HINT,
                    numbers="Brailleseitenzahlen: 1 bis 7, unten rechts, nur auf jeder zweiten"
                            " Seite\n", verdict=EXCHANGED_VERDICT), status=1, beeps=1),
    refused_misuse("a report does not go with exchanging again", ["{o}i", "{o}w", "in.brl"],
                   clash("{i}", "{sw}"), files={"in.brl": TYPICAL}),

    # ---------------------------------------------------------------- blank partner
    with_blank_partner("blank partner before an odd last page", TYPICAL,
                       b"L3\r\nL4\r\n\x0cL1\r\nL2\r\n\x0c\x0cL5"),
    with_blank_partner("blank partner for one page", b"A\x0c", b"\x0cA\x0c"),
    with_blank_partner("blank partner: even pages as without it", b"A\x0cB", b"B\r\nA\x0c",
                       merge_hint(2)),
    with_blank_partner("blank partner: no form feed as without it", b"a\r\nb\r\n", b"a\r\nb",
                       NO_FORM_FEED_HINT),
    with_blank_partner("blank partner after the mark of a UTF-8 output",
                       b"\xef\xbb\xbfa\x0c\xe4\xb8\x80\x0cb",
                       b"\xef\xbb\xbf\xe4\xb8\x80\x0ca\x0c\x0cb"),
    Case("blank partner with the long option", ["--leerseite", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": b"A\x0cB\x0cC"}, after={"out.brl": b"B\x0cA\x0c\x0cC"}, builds=POSIX),
    refused_misuse("blank partner: an unknown option after it is refused",
                   ["{o}l", "{o}x", "in.brl", "out.brl"], unknown_option("{o}X"),
                   files={"in.brl": TYPICAL}, after={"out.brl": None}),
    refused_misuse("an unknown option before the blank partner decides",
                   ["{o}x", "{o}l", "in.brl", "out.brl"], unknown_option("{o}X"),
                   files={"in.brl": TYPICAL}, after={"out.brl": None}),
    refused_misuse("blank partner with one file name", ["{o}l", "in.brl"], NAMES_TWO,
                   files={"in.brl": TYPICAL}),

    # ---------------------------------------------------------------- sheets
    # Sheet k is pages 2k-1 and 2k (after the blank partner); it comes out
    # as page 2k, then page 2k-1.
    *[Case("sheets %s%s" % (sheet_list, " with a blank partner" if blank else ""),
           (["{o}l"] if blank else []) + ["{b}" + sheet_list, "in.brl", "out.brl"], success(), 0,
           files={"in.brl": FIVE}, after={"out.brl": pages_of(result)})
      for sheet_list, blank, result in [
          ("2", False, "4 3"),
          ("1,3", False, "2 1 5"),
          ("2-3", False, "4 3 5"),
          ("3,1,1-1", False, "2 1 5"),
          ("3", True, "F 5"),
          ("1-3", True, "2 1 4 3 F 5"),
      ]],
    Case("sheets: the list in the next argument", ["-b", "2", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": FIVE}, after={"out.brl": pages_of("4 3")}, builds=POSIX),
    Case("sheets: the long option", ["in.brl", "--blaetter=1,3", "out.brl", "--blaetter", "3"],
         success(), 0, files={"in.brl": FIVE}, after={"out.brl": pages_of("2 1 5")},
         builds=POSIX),
    Case("sheets through a pipe", ["-l", "-b", "3", "-", "-"], success("-", "-"), 0, stdin=FIVE,
         book=pages_of("F 5"), builds=POSIX),
    Case("sheets: the last page without a form feed keeps its line end where another follows",
         ["{b}2", "in.brl", "out.brl"], success(hints=merge_hint(4)), 0, beeps=1,
         files={"in.brl": b"A\x0cB\x0cC\x0cD\r\n"},
         after={"out.brl": b"D\r\nC\x0c"}),
    *[refused_misuse("sheets: %s is no list" % sheet_list,
                     ["{b}" + sheet_list, "in.brl", "out.brl"], invalid_sheets(sheet_list),
                     files={"in.brl": FIVE}, after={"out.brl": None})
      for sheet_list in ["x", "0", "3-1", "1,,2", "1-"]],
    refused_misuse("sheets: an empty list after --blaetter=", ["--blaetter=", "in.brl", "out.brl"],
                   invalid_sheets(""), files={"in.brl": FIVE}, builds=POSIX),
    refused_misuse("sheets: an empty list after /B:", ["/B:", "in.brl", "out.brl"], invalid_sheets(""),
                   files={"in.brl": FIVE}, builds=WINDOWS),
    refused_misuse("sheets: no list at the end", ["in.brl", "out.brl", "-b"], invalid_sheets(""),
                   files={"in.brl": FIVE}, builds=POSIX),
    Case("sheets the book does not have", ["{b}2,4", "in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + too_few_sheets(3), 1, beeps=1,
         files={"in.brl": FIVE, "out.brl": b"keep me"}),
    Case("sheets a book of one sheet does not have", ["{b}2", "in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + too_few_sheets(1), 1, beeps=1,
         files={"in.brl": b"A\x0cB"}, after={"out.brl": None}),
    Case("sheets: an empty text has none", ["{b}1", "in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + too_few_sheets(0), 1, beeps=1,
         files={"in.brl": b"\xef\xbb\xbf"}, after={"out.brl": None}),

    # ---------------------------------------------------------------- target format
    # The report names what does not fit and ends with 1; the exchange does
    # not write a book that does not fit.
    Case("format: a report of a book that fits", ["{f}25x40", "{o}i", "in.brl"],
         report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, ODD_PAGES_HINT,
                target="25 Zeilen, 40 Zeichen: passt"), 0, files={"in.brl": TYPICAL}),
    Case("format: a report of a book that does not fit", ["{o}i", "{f}2x5", "in.brl"],
         report(**WIDE_REPORT, target="2 Zeilen, 5 Zeichen: passt nicht",
                hint=merge_hint(4)
                + "Hinweis: 1 Seite hat mehr als 2 Zeilen: Seite 2 (3 Zeilen).\n"
                     "Hinweis: 1 Zeile hat mehr als 5 Zeichen: Seite 2, Zeile 1 (8 Zeichen).\n",
                verdict=format_verdict("2x5")),
         1, beeps=1, files={"in.brl": WIDE}),
    Case("format: a quiet report, its hints after the others", ["{o}q", "{f}1X2", "{o}i", "in.brl"],
         report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, quiet=True,
                target="1 Zeile, 2 Zeichen: passt nicht",
                hint=ODD_PAGES_HINT
                + "Hinweis: 2 Seiten haben mehr als 1 Zeile: Seite 1 (2 Zeilen) und 1 weitere.\n",
                verdict=format_verdict("1x2")),
         1, beeps=1, files={"in.brl": TYPICAL}),
    Case("format: an exchange of a book that fits", ["{f}3x8", "in.brl", "out.brl"],
         success(hints=merge_hint(4)), 0, beeps=1, files={"in.brl": WIDE}, after={"out.brl": WIDE_SWAPPED}),
    Case("format: a book with a line too long is not written", ["in.brl", "out.brl", "{f}3x7"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl")
         + format_mismatch("3 Zeilen, 7 Zeichen", "Seite 2, Zeile 1: 8 Zeichen"), 1, beeps=1,
         files={"in.brl": WIDE}, after={"out.brl": None}),
    Case("format: a book with a page too long leaves an old output as it was",
         ["{f}2x40", "in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl")
         + format_mismatch("2 Zeilen, 40 Zeichen", "Seite 2: 3 Zeilen"), 1, beeps=1,
         files={"in.brl": WIDE, "out.brl": b"keep me"}),
    Case("format: the long option, its value in the next argument, with a blank partner",
         ["--format", "3x8", "-l", "in.brl", "out.brl"], success(), 0, files={"in.brl": TYPICAL},
         after={"out.brl": b"L3\r\nL4\r\n\x0cL1\r\nL2\r\n\x0c\x0cL5"}, builds=POSIX),
    Case("format: a book through a pipe that does not fit", ["--format=2x5", "-", "out.brl"],
         BLOCK + names("-", "out.brl") + load("-")
         + format_mismatch("2 Zeilen, 5 Zeichen", "Seite 2, Zeile 1: 8 Zeichen"), 1, beeps=1,
         stdin=WIDE, after={"out.brl": None}, builds=POSIX),
    Case("format: beside their inputs, each book on its own", ["{o}n", "{f}2x8", "a.brl", "b.brl"],
         BLOCK + names("a.brl", "a_getauscht.brl") + load("a.brl")
         + format_mismatch("2 Zeilen, 8 Zeichen", "Seite 2: 3 Zeilen") + "\n"
         + exchanged("b.brl", "b_getauscht.brl"), 1, beeps=1,
         files={"a.brl": WIDE, "b.brl": TYPICAL},
         after={"a_getauscht.brl": None, "b_getauscht.brl": TYPICAL_SWAPPED}),
    # The exchange writes a last page that no form feed ends before its
    # partner, and nothing parts the two: MERGING's pages 3 and 4 come out as
    # one page of four lines, which 3 lines a page do not hold.
    Case("format: a report counts the merged last pages as one", ["{o}i", "{f}3x40", "in.brl"],
         report(ANSI, "CR LF", 4, 2, 0, "2", 2, target="3 Zeilen, 40 Zeichen: passt nicht",
                hint=merge_hint(4, "3 Zeilen, 40 Zeichen")
                + "Hinweis: 1 Seite hat mehr als 3 Zeilen: Seite 3 (4 Zeilen).\n",
                verdict=format_verdict("3x40")), 1, beeps=1, files={"in.brl": MERGING}),
    Case("format: a report of merged last pages that fit", ["{o}i", "{f}4x2", "in.brl"],
         report(ANSI, "CR LF", 4, 2, 0, "2", 2, merge_hint(4),
                target="4 Zeilen, 2 Zeichen: passt"), 0, files={"in.brl": MERGING}),
    Case("format: merged last pages too long are not written", ["{f}3x40", "in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl")
         + format_mismatch("3 Zeilen, 40 Zeichen", "Seite 3: 4 Zeilen"), 1, beeps=1,
         files={"in.brl": MERGING}, after={"out.brl": None}),
    Case("format: merged last pages that fit are written", ["{f}4x2", "in.brl", "out.brl"],
         success(hints=merge_hint(4)), 0, beeps=1, files={"in.brl": MERGING},
         after={"out.brl": MERGING_SWAPPED}),
    Case("format: no merge where the sheets leave the last out",
         ["{f}3x40", "{b}1", "in.brl", "out.brl"], success(), 0, files={"in.brl": MERGING},
         after={"out.brl": b"P3\r\nP4\r\n\x0cP1\r\nP2\r\n\x0c"}),
    Case("format: a merge where the sheets write the last",
         ["{b}2", "{f}3x40", "in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl")
         + format_mismatch("3 Zeilen, 40 Zeichen", "Seite 3: 4 Zeilen"), 1, beeps=1,
         files={"in.brl": MERGING}, after={"out.brl": None}),
    Case("format: an odd last page without a form feed merges with nothing, with a blank partner",
         ["{l}", "{f}3x40", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": b"P1\r\nP2\r\n\x0cP3\r\nP4\r\n\x0cP5\r\nP6\r\nP7"},
         after={"out.brl": b"P3\r\nP4\r\n\x0cP1\r\nP2\r\n\x0c\x0cP5\r\nP6\r\nP7"}),
    *[refused_misuse("format: %s is none" % typed, ["{f}" + typed, "in.brl", "out.brl"],
                     invalid_format(typed), files={"in.brl": TYPICAL}, after={"out.brl": None})
      for typed in ["25", "0x40", "25x", "axb", "25x10000"]],
    refused_misuse("format: none after -f at the end", ["{o}i", "in.brl", "-f"], invalid_format(""),
                   files={"in.brl": TYPICAL}, builds=POSIX),
    refused_misuse("format: none after /F:", ["/F:", "/I", "in.brl"], invalid_format(""),
                   files={"in.brl": TYPICAL}, builds=WINDOWS),

    # ---------------------------------------------------------------- hints after the exchange
    # What the report knows of a book that will likely come out wrong, after
    # the exchange's last line; the status stays 0.
    exchange("hints: a page longer than the full pages", ONE_LONG_PAGE, ONE_LONG_PAGE_SWAPPED,
             long_pages_hint(18, 12, 10)),
    exchange("hints: three pages longer than the full pages, a short last page", LONG_PAGES,
             LONG_PAGES_SWAPPED, long_pages_hint(5, 11, 10, others=2)),
    reported("hints: report of a page longer than the full pages", ONE_LONG_PAGE,
             report(ANSI, "CR LF", 20, 10, 0, "10 bis 12", 2, long_pages_hint(18, 12, 10))),
    reported("hints: report of three long pages", LONG_PAGES,
             report(ANSI, "CR LF", 20, 10, 0, "3 bis 14", 2,
                    long_pages_hint(5, 11, 10, others=2))),
    exchange("hints: short pages are no fault", lined_pages(*[10] * 10 + [4, 2])[0],
             lined_pages(*[10] * 10 + [4, 2])[1]),
    exchange("hints: an unpaired surrogate is written as U+FFFD and named", UNPAIRED,
             UNPAIRED_SWAPPED, unpaired_surrogate_hint(3, 2)),
    reported("hints: report of an unpaired surrogate", UNPAIRED,
             report("UTF-16 LE", "CR LF", 4, 2, 0, "1 bis 2", 2, unpaired_surrogate_hint(3, 2))),
    exchange("hints: the last pages merge, and a low surrogate alone and two more",
             b"\xff\xfe" + "a\x0cb\udc00\r\n\udc00\ud800".encode("utf-16-le", "surrogatepass"),
             b"\xef\xbb\xbfb\xef\xbf\xbd\r\n\xef\xbf\xbd\xef\xbf\xbd\r\na\x0c",
             merge_hint(2) + unpaired_surrogate_hint(2, 1, others=2)),
    Case("hints: the last pages merge in no sheet that is written", ["{b}1", "in.brl", "out.brl"],
         success(), 0, files={"in.brl": b"A\x0cB\x0cC\x0cD"}, after={"out.brl": b"B\x0cA\x0c"}),
    Case("hints: a quiet run shows them alone", ["{o}q", "in.brl", "out.brl"],
         NO_FORM_FEED_HINT, 0, beeps=1, files={"in.brl": b"a\r\nb"},
         after={"out.brl": b"a\r\nb"}),
    Case("hints: a log of both streams has the beep after the empty line", ["in.brl", "out.brl"],
         BLOCK + exchanged("in.brl", "out.brl") + "\n\a" + NO_FORM_FEED_HINT, 0, beeps=1,
         files={"in.brl": b"a\r\nb"}, after={"out.brl": b"a\r\nb"}, merged=True, builds=POSIX),
    Case("hints: each book of a run beside its inputs has its own", ["{o}n", "a.brl", "b.brl"],
         BLOCK + exchanged("a.brl", "a_getauscht.brl") + after_save(merge_hint(2)) + "\n"
         + exchanged("b.brl", "b_getauscht.brl"), 0, beeps=1,
         files={"a.brl": b"A\x0cB", "b.brl": TYPICAL},
         after={"a_getauscht.brl": b"B\r\nA\x0c", "b_getauscht.brl": TYPICAL_SWAPPED}),

    # ---------------------------------------------------------------- lines per page
    # Pages longer than Z lines are cut after every Z lines, and every page
    # ends with a form feed.
    exchange("lines per page: a file without form feeds becomes pages of 25 lines", NO_FF_55,
             NO_FF_55_CUT_SWAPPED, args=["{z}25", "in.brl", "out.brl"]),
    exchange("lines per page: a 29-line page in a 25-line book is cut into 25 and 4",
             lined_pages(25, 29, 25, 25)[0], lined_pages(25, 25, 4, 25, 25)[1],
             args=["in.brl", "{z}25", "out.brl"]),
    exchange("lines per page: only the last page's form feed is added",
             b"ab\r\n" * 2 + FF + b"cd\r\n" * 2, b"cd\r\n" * 2 + FF + b"ab\r\n" * 2 + FF,
             args=["{z}2", "in.brl", "out.brl"]),
    exchange("lines per page: the long page the hint names is cut as it says", ONE_LONG_PAGE,
             lined_pages(*[10] * 18 + [2, 10, 10])[1], args=["{z}10", "in.brl", "out.brl"]),
    exchange("lines per page: with a blank partner", NO_FF_55,
             NO_FF_55_PAGES[1] + NO_FF_55_PAGES[0] + FF + NO_FF_55_PAGES[2],
             args=["{z}25", "{o}l", "in.brl", "out.brl"]),
    exchange("lines per page: with sheets", NO_FF_55, NO_FF_55_PAGES[2],
             args=["{b}2", "{z}25", "in.brl", "out.brl"]),
    exchange("lines per page: with a format the cut pages fit", lined_pages(3, 5)[0],
             b"ab\r\n" * 3 + FF + b"ab\r\n" * 3 + FF + b"ab\r\n" * 2 + FF,
             args=["{f}3x2", "{z}3", "in.brl", "out.brl"]),
    exchange("lines per page: UTF-16 is cut by whole units",
             b"\xff\xfe" + "\u010a\r\nb\r\n\x0cc\r\n".encode("utf-16-le"),
             b"\xef\xbb\xbfb\r\n\x0c\xc4\x8a\r\n\x0cc\r\n\x0c", args=["{z}1", "in.brl", "out.brl"]),
    Case("lines per page: quiet", ["{o}q", "{z}25", "in.brl", "out.brl"], "", 0,
         files={"in.brl": NO_FF_55}, after={"out.brl": NO_FF_55_CUT_SWAPPED}),
    Case("lines per page: beside the input", ["{z}25", "{o}n", "a.brl"],
         BLOCK + exchanged("a.brl", "a_getauscht.brl"), 0, files={"a.brl": NO_FF_55},
         after={"a_getauscht.brl": NO_FF_55_CUT_SWAPPED}),
    Case("lines per page: a pipe to a pipe", ["--zeilen", "25", "-", "-"], success("-", "-"), 0,
         stdin=NO_FF_55, book=NO_FF_55_CUT_SWAPPED, builds=POSIX),
    Case("lines per page: the long option with its value joined", ["--zeilen=25", "in.brl", "out.brl"],
         success(), 0, files={"in.brl": NO_FF_55}, after={"out.brl": NO_FF_55_CUT_SWAPPED},
         builds=POSIX),
    reported("lines per page: the report counts the cut pages", NO_FF_55,
             report(ANSI, "CR LF", 3, 2, 0, "5 bis 25", 3, ODD_PAGES_HINT,
                    cut="höchstens 25 Zeilen (1 Seite geteilt)"), args=["{o}i", "{z}25", "in.brl"]),
    reported("lines per page: a report of three pages cut", LONG_PAGES,
             report(ANSI, "CR LF", 23, 12, 0, "1 bis 10", 2, ODD_PAGES_HINT,
                    cut="höchstens 10 Zeilen (3 Seiten geteilt)"), args=["{z}10", "{o}i", "in.brl"]),
    reported("lines per page: a report of pages of one line", lined_pages(2, 2)[0],
             report(ANSI, "CR LF", 4, 2, 0, "1", 2, cut="höchstens 1 Zeile (2 Seiten geteilt)"),
             args=["{o}i", "{z}1", "in.brl"]),
    reported("lines per page: a report with nothing to cut", lined_pages(2, 2)[0],
             report(ANSI, "CR LF", 2, 1, 0, "2", 2, cut="höchstens 2 Zeilen (keine Seite geteilt)"),
             args=["{o}i", "{z}2", "in.brl"]),
    *[refused_misuse("lines per page: %s is none" % typed, ["{z}" + typed, "in.brl", "out.brl"],
                     invalid_page_lines(typed), files={"in.brl": NO_FF_55}, after={"out.brl": None})
      for typed in ["0", "10000", "a"]],

    # ---------------------------------------------------------------- quiet runs
    # On success nothing at all; a problem is reported as usual.
    Case("quiet: an exchange says nothing", ["{o}q", "in.brl", "out.brl"], "", 0,
         files={"in.brl": TYPICAL}, after={"out.brl": TYPICAL_SWAPPED}),
    Case("quiet with a blank partner and sheets", ["{b}3", "{o}q", "{o}l", "in.brl", "out.brl"],
         "", 0, files={"in.brl": FIVE}, after={"out.brl": pages_of("F 5")}),
    Case("quiet with the long option, the book to standard output", ["--leise", "-", "-"], "", 0,
         stdin=TYPICAL, book=TYPICAL_SWAPPED, builds=POSIX),
    # A refusal of misuse is short, for the ear: why, the option meant where
    # one is near, and where the help is; the option named as typed.
    Case("quiet: a refusal of misuse", ["{o}q", "{o}x", "in.brl", "out.brl"],
         unknown_option("{o}x") + HELP_POINTER, 2, beeps=1, files={"in.brl": TYPICAL},
         after={"out.brl": None}),
    Case("quiet: a typo with an option near", ["-q", "--Liese", "in.brl", "out.brl"],
         unknown_option("--Liese") + near_option("--leise") + HELP_POINTER, 2, beeps=1,
         files={"in.brl": TYPICAL}, after={"out.brl": None}, builds=POSIX),
    Case("quiet: a typo with an option near, Windows", ["/q", "/ii", "in.brl"],
         unknown_option("/ii") + near_option("/I") + HELP_POINTER, 2, beeps=1,
         files={"in.brl": TYPICAL}, builds=WINDOWS),
    Case("quiet: a typo with no option near", ["{o}q", "{o}abcd"],
         unknown_option("{o}abcd") + HELP_POINTER, 2, beeps=1),
    Case("quiet: two names wanted", ["{o}q", "in.brl"], NAMES_TWO + HELP_POINTER, 2, beeps=1,
         files={"in.brl": TYPICAL}),
    refused_misuse("a typo with an option near", ["--liese", "in.brl", "out.brl"],
                   unknown_option("--liese") + near_option("--leise"),
                   files={"in.brl": TYPICAL}, after={"out.brl": None}, builds=POSIX),
    refused_misuse("a typo with an option near, Windows", ["/ii", "in.brl"],
                   unknown_option("/Ii") + near_option("/I"), files={"in.brl": TYPICAL},
                   builds=WINDOWS),
    Case("quiet: a refusal of the input", ["{o}q", "fehlt.brl", "out.brl"],
         missing_input("fehlt.brl"), 2, beeps=1, after={"out.brl": None}),
    Case("quiet: a failed load", ["{o}q", "in.brl", "out.brl"],
         load("in.brl", ok=False, why=NOT_DECODABLE), 1,
         beeps=1, files={"in.brl": b"\xef\xbb\xbfa\xff"}, after={"out.brl": None}),
    Case("quiet: a failed exchange", ["{o}q", "{b}4", "in.brl", "out.brl"], too_few_sheets(3), 1,
         beeps=1, files={"in.brl": FIVE}, after={"out.brl": None}),
    Case("quiet: a failed save", ["{o}q", "in.brl", "fehlt{sep}out.brl"],
         save("fehlt{sep}out.brl", ok=False, why=missing_folder("fehlt")), 1, beeps=1,
         files={"in.brl": TYPICAL}),
    Case("quiet: a log of both streams holds the failed save and its beep",
         ["-q", "in.brl", "fehlt/out.brl"],
         save("fehlt/out.brl", ok=False, beep=True, why=missing_folder("fehlt")), 1,
         beeps=1, files={"in.brl": TYPICAL}, merged=True, builds=POSIX),
    Case("quiet: a report shows only its own lines", ["{o}q", "{o}i", "in.brl"],
         report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, ODD_PAGES_HINT, quiet=True), 0,
         files={"in.brl": TYPICAL}),
    Case("quiet: a report of a book ready to emboss names it before its verdict",
         ["{o}q", "{o}i", "in.brl"],
         report(ANSI, "CR LF", 8, 4, 0, "2", 4, quiet=True,
                numbers="Brailleseitenzahlen: 1 bis 8, unten rechts, fortlaufend\n"), 0,
         files={"in.brl": NUMBERED}),
    Case("quiet: a report of a book exchanged already beeps after its name, in a log of both"
         " streams", ["-q", "-i", "in.brl"],
         report(ANSI, "CR LF", 8, 4, 0, "2", 4, EXCHANGED_HINT, quiet=True,
                verdict=EXCHANGED_VERDICT, numbers="Brailleseitenzahlen: 1 bis 8, unten rechts\n")
         .replace("Ergebnis:", "\aErgebnis:"), 1, beeps=1, merged=True,
         files={"in.brl": NUMBERED_SWAPPED}, builds=POSIX),
    Case("quiet: a report of a book that does not load", ["{o}i", "{o}q", "in.brl"],
         load("in.brl", ok=False, why=NOT_DECODABLE), 1, beeps=1,
         files={"in.brl": b"\xef\xbb\xbfa\xff"}),
    Case("quiet: help asked for", ["{o}q", "{o}?"], HELP, 0),
    Case("quiet: the version", ["-q", "--version"], VERSION_LINE, 0, builds=POSIX),
    Case("quiet only where the options are read together", ["{o}x", "{o}q"],
         BLOCK + HELP + unknown_option("{o}X"), 2, beeps=1),

    # ---------------------------------------------------------------- outputs beside their inputs
    # Each book is one ordinary run after one banner; the run ends with the
    # worst outcome of all.
    Case("beside: one book in a folder", ["{o}n", "band{sep}buch.brl"],
         BLOCK + exchanged("band{sep}buch.brl", "band{sep}buch_getauscht.brl"), 0,
         folders=["band"], files={"band/buch.brl": TYPICAL},
         after={"band/buch_getauscht.brl": TYPICAL_SWAPPED}),
    Case("beside: several books, each beside itself, an old output replaced",
         ["a.brl", "{o}n", "band{sep}b.brl"],
         BLOCK + exchanged("a.brl", "a_getauscht.brl") + "\n"
         + exchanged("band{sep}b.brl", "band{sep}b_getauscht.brl"), 0,
         folders=["band"], files={"a.brl": TYPICAL, "band/b.brl": FIVE,
                                  "a_getauscht.brl": b"old"},
         after={"a_getauscht.brl": TYPICAL_SWAPPED, "band/b_getauscht.brl": pages_of("2 1 4 3 5")}),
    Case("beside: a name without extension", ["{o}n", "buch"],
         success("buch", "buch_getauscht"), 0, files={"buch": TYPICAL},
         after={"buch_getauscht": TYPICAL_SWAPPED}),
    Case("beside: the long option", ["--neben", "buch.brl"],
         success("buch.brl", "buch_getauscht.brl"), 0, files={"buch.brl": TYPICAL},
         after={"buch_getauscht.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("beside with a blank partner, sheets and a quiet run",
         ["{o}q", "{o}n", "{o}l", "{b}3", "buch.brl"], "", 0, files={"buch.brl": FIVE},
         after={"buch_getauscht.brl": pages_of("F 5")}),
    Case("beside: refused and failed books do not stop the others, a failure is worse than a refusal",
         ["{o}n", "fehlt.brl", "kaputt.brl", "leer.brl", "gut.brl"],
         BLOCK + missing_input("fehlt.brl") + "\n"
         + names("kaputt.brl", "kaputt_getauscht.brl") + load("kaputt.brl", ok=False, why=NOT_DECODABLE) + "\n"
         + empty_input("leer.brl") + "\n" + exchanged("gut.brl", "gut_getauscht.brl"), 1,
         beeps=3, files={"kaputt.brl": b"\xef\xbb\xbfa\xff", "leer.brl": b"", "gut.brl": TYPICAL},
         after={"fehlt_getauscht.brl": None, "kaputt_getauscht.brl": None,
                "leer_getauscht.brl": None, "gut_getauscht.brl": TYPICAL_SWAPPED}),
    Case("beside, quiet: each book is quiet again after another's refusal",
         ["{o}q", "{o}n", "fehlt.brl", "gut.brl"], missing_input("fehlt.brl"), 2, beeps=1,
         files={"gut.brl": TYPICAL}, after={"gut_getauscht.brl": TYPICAL_SWAPPED}),
    Case("beside, quiet: each problem shows its own book's lines and no others",
         ["{o}n", "{o}q", "kaputt.brl", "gut.brl", "leer.brl", "zwei.brl"],
         load("kaputt.brl", ok=False, why=NOT_DECODABLE) + empty_input("leer.brl"), 1, beeps=2,
         files={"kaputt.brl": b"\xef\xbb\xbfa\xff", "gut.brl": TYPICAL, "leer.brl": b"",
                "zwei.brl": FIVE},
         after={"kaputt_getauscht.brl": None, "gut_getauscht.brl": TYPICAL_SWAPPED,
                "leer_getauscht.brl": None, "zwei_getauscht.brl": pages_of("2 1 4 3 5")}),
    Case("beside: a refused book alone ends refused", ["{o}n", "gut.brl", "fehlt.brl"],
         BLOCK + exchanged("gut.brl", "gut_getauscht.brl") + "\n" + missing_input("fehlt.brl"),
         2, beeps=1, files={"gut.brl": TYPICAL}, after={"gut_getauscht.brl": TYPICAL_SWAPPED}),
    Case("beside: standard output appended to an output, the text keeps off it",
         ["-n", "in.brl"], success("in.brl", "in_getauscht.brl"), 0,
         stdout_to="in_getauscht.brl", files={"in.brl": TYPICAL, "in_getauscht.brl": b"old"},
         after={"in_getauscht.brl": TYPICAL_SWAPPED}, builds=POSIX),
    refused_misuse("beside: no name at all", ["{o}n"], NAMES_TWO),
    refused_misuse("beside does not go with a report", ["{o}i", "{o}n", "in.brl"],
                   clash("{i}", "{n}"), files={"in.brl": TYPICAL},
                   after={"in_getauscht.brl": None}),
    refused_misuse("the Send To entries are Windows only", ["-e"], unknown_option("-E"),
                   builds=POSIX),
    refused_misuse("beside: standard input has no name to put an output beside", ["-n", "-"],
                   'Mit -n braucht jede Indatei einen Namen: "-" geht nicht.\n',
                   stdin=TYPICAL, after={"-_getauscht": None}, builds=POSIX),

    # ---------------------------------------------------------------- POSIX bundles
    # Letters without a value bundle; the last may take one.
    Case("bundle: quiet and a report", ["-qi", "in.brl"],
         report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, ODD_PAGES_HINT, quiet=True), 0,
         files={"in.brl": TYPICAL}, builds=POSIX),
    Case("bundle: the last letter takes the next argument", ["-qlb", "3", "in.brl", "out.brl"],
         "", 0, files={"in.brl": FIVE}, after={"out.brl": pages_of("F 5")}, builds=POSIX),
    Case("bundle: the last letter takes the rest", ["-lqb3", "in.brl", "out.brl"],
         "", 0, files={"in.brl": FIVE}, after={"out.brl": pages_of("F 5")}, builds=POSIX),
    refused_misuse("bundle: a letter that is no option", ["-lx", "in.brl", "out.brl"],
                   unknown_option("-Lx") + near_option("-l"), files={"in.brl": TYPICAL},
                   after={"out.brl": None}, builds=POSIX),

    # ---------------------------------------------------------------- Windows: a value after its colon
    refused_misuse("a list of sheets without its colon", ["/B", "2", "in.brl", "out.brl"],
                   invalid_sheets("") + value_after_colon("/B:2"), files={"in.brl": TYPICAL},
                   after={"out.brl": None}, builds=WINDOWS),
    Case("quiet: a number of copies without its colon, at the end",
         ["/Q", "in.brl", "out.brl", "/k"],
         'Die Kopienzahl "" ist ungültig!\n' + value_after_colon("/K:N") + HELP_POINTER, 2,
         beeps=1, files={"in.brl": TYPICAL}, after={"out.brl": None}, builds=WINDOWS),

    # ---------------------------------------------------------------- options combined
    Case("help after the program's own options", ["{o}l", "{o}?", "in.brl", "out.brl"],
         BLOCK + HELP, 0, files={"in.brl": TYPICAL}, after={"out.brl": None}),
    refused_misuse("a report does not go with sheets", ["{o}i", "{b}2", "in.brl"],
                   clash("{i}", "{sb}"), files={"in.brl": TYPICAL}),
    refused_misuse("a blank partner does not go with a report", ["{o}l", "{o}i", "in.brl"],
                   clash("{l}", "{i}"), files={"in.brl": TYPICAL}),

    # ---------------------------------------------------------------- arguments
    refused_misuse("no arguments", [], NAMES_TWO),
    refused_misuse("one file name", ["a.brl"], NAMES_TWO),
    refused_misuse("three file names", ["a.brl", "b.brl", "c.brl"], NAMES_TWO),
    Case("help", ["{o}?"], BLOCK + HELP, 0),
    Case("help with the letter", ["{o}h"], BLOCK + HELP, 0),
    Case("help with the capital letter", ["{o}H"], BLOCK + HELP, 0),
    Case("the program's own name is read whole from a folder deeper than 260 characters",
         ["{o}?"], BLOCK + HELP, 0, program_folder="/".join(["ein_recht_langer_ordnername"] * 12)),
    Case("help with the long option", ["--help"], BLOCK + HELP, 0, builds=POSIX),
    Case("version", ["--version"], VERSION_LINE, 0, builds=POSIX),
    Case("version ignores the file names", ["a.brl", "b.brl", "--version"], VERSION_LINE, 0,
         files={"a.brl": TYPICAL}, after={"b.brl": None}, builds=POSIX),
    refused_misuse("an option before the version decides", ["-x", "--version"],
                   unknown_option("-X"), builds=POSIX),
    Case("after -- the version option is a file name", ["--", "--version", "out.brl"],
         BLOCK + missing_input("--version"), 2, beeps=1, builds=POSIX),
    Case("help ignores the file names", ["a.brl", "b.brl", "{o}?"], BLOCK + HELP, 0,
         files={"a.brl": TYPICAL}, after={"b.brl": None}),
    refused_misuse("unknown option, letter raised", ["{o}x"], unknown_option("{o}X")),
    refused_misuse("only the second character is raised", ["{o}help"],
                   unknown_option("{o}Help"), builds=WINDOWS),
    refused_misuse("the first option decides", ["{o}x", "{o}?"], unknown_option("{o}X")),
    Case("help first decides", ["{o}?", "{o}x"], BLOCK + HELP, 0),
    refused_misuse("an option after two file names decides", ["a.brl", "b.brl", "{o}x"],
                   unknown_option("{o}X"), files={"a.brl": TYPICAL}, after={"b.brl": None}),
    refused_misuse("a lone prefix", ["{o}"], unknown_option("{o}"), builds=WINDOWS),
    refused_misuse("a lone prefix is a file name", ["-"], NAMES_TWO, builds=POSIX),
    refused_misuse("an option inside an argument", ["x/y", "out.brl"], unknown_option("/Y"),
                   builds=WINDOWS),
    Case("file names with blanks", ["mein Buch.brl", "neues Buch.brl"],
         success("mein Buch.brl", "neues Buch.brl"), 0, files={"mein Buch.brl": TYPICAL},
         after={"neues Buch.brl": TYPICAL_SWAPPED}),
    refused_misuse("a path with forward slashes holds options", ["C:/dir/in.brl", "out.brl"],
                   unknown_option("/Dir"), builds=WINDOWS),
    Case("a path with slashes is one file name", ["sub/in.brl", "out.brl"],
         success("sub/in.brl", "out.brl"), 0, folders=["sub"], files={"sub/in.brl": TYPICAL},
         after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("after -- every argument is a file name", ["--", "-in.brl", "-out.brl"],
         success("-in.brl", "-out.brl"), 0, files={"-in.brl": TYPICAL},
         after={"-out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("missing input", ["fehlt.brl", "out.brl"], BLOCK + missing_input("fehlt.brl"), 2,
         beeps=1, after={"out.brl": None}),
    Case("input is a folder", ["ordner", "out.brl"], BLOCK + folder_input("ordner"), 2, beeps=1,
         folders=["ordner"], after={"out.brl": None}),
    Case("input is a dangling link", ["link.brl", "out.brl"], BLOCK + missing_input("link.brl"),
         2, beeps=1, links={"link.brl": "fehlt.brl"}, after={"out.brl": None}, builds=POSIX),
    Case("same name", ["in.brl", "in.brl"], BLOCK + SAME_NAME, 2, beeps=1,
         files={"in.brl": TYPICAL}),
    Case("same full path", ["in.brl", ".{sep}sub{sep}..{sep}in.brl"], BLOCK + SAME_NAME, 2, beeps=1,
         folders=["sub"], files={"in.brl": TYPICAL}),
    Case("same name in another case", ["test.brl", "TEST.BRL"], BLOCK + SAME_NAME, 2, beeps=1,
         files={"test.brl": TYPICAL}, builds=WINDOWS),
    Case("names in another case are two files", ["test.brl", "TEST.BRL"],
         success("test.brl", "TEST.BRL"), 0, files={"test.brl": TYPICAL},
         after={"TEST.BRL": TYPICAL_SWAPPED}, builds=POSIX),
    Case("the same file by a symbolic link", ["in.brl", "link.brl"], BLOCK + SAME_NAME, 2,
         beeps=1, files={"in.brl": TYPICAL}, links={"link.brl": "in.brl"}, builds=POSIX),
    Case("the same file by a hard link", ["in.brl", "hard.brl"], BLOCK + SAME_NAME, 2, beeps=1,
         files={"in.brl": TYPICAL}, hard_links={"hard.brl": "in.brl"}, builds=POSIX),
    Case("input through a link is judged by its target", ["link.brl", "out.brl"],
         success("link.brl", "out.brl"), 0, files={"in.brl": TYPICAL},
         links={"link.brl": "in.brl"}, after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    # L is a link to the folder real/sub, so L/.. is real, as the system
    # resolves it: every check and the save reach the files in real/.
    Case("an output through a linked folder and .. is saved and cut there",
         ["in.brl", "L/../out.brl"], success("in.brl", "L/../out.brl"), 0,
         folders=["real/sub"], links={"L": "real/sub"}, files={"in.brl": TYPICAL},
         after={"real/out.brl": TYPICAL_SWAPPED, "out.brl": None}, builds=POSIX),
    Case("an input through a linked folder and .. has the size of the file it reaches",
         ["L/../in2.brl", "out.brl"], success("L/../in2.brl", "out.brl", merge_hint(2)), 0, beeps=1,
         folders=["real/sub"], links={"L": "real/sub"},
         files={"in2.brl": b"", "real/in2.brl": b"a" + FF + b"b"},
         after={"out.brl": b"b\r\na" + FF}, builds=POSIX),
    Case("a linked folder and .. leading to another file of the same name is no same name",
         ["in.brl", "L/../in.brl"], success("in.brl", "L/../in.brl"), 0,
         folders=["real/sub"], links={"L": "real/sub"},
         files={"in.brl": TYPICAL, "real/in.brl": b"another book"},
         after={"real/in.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("a linked folder and .. leading to the input itself is the same name",
         ["real/in.brl", "L/../in.brl"], BLOCK + SAME_NAME, 2, beeps=1,
         folders=["real/sub"], links={"L": "real/sub"}, files={"real/in.brl": TYPICAL},
         builds=POSIX),
    Case("empty input", ["in.brl", "out.brl"], BLOCK + empty_input("in.brl"), 2, beeps=1,
         files={"in.brl": b""}, after={"out.brl": None}),
    Case("missing input named twice", ["fehlt.brl", "fehlt.brl"],
         BLOCK + missing_input("fehlt.brl"), 2, beeps=1, after={"fehlt.brl": None}),
    Case("empty input named twice", ["in.brl", "in.brl"], BLOCK + SAME_NAME, 2, beeps=1,
         files={"in.brl": b""}),
    Case("file names with umlauts and blanks", ["Bücher/mein Buch.brl", "Ausgabe ü.brl"],
         success("Bücher/mein Buch.brl", "Ausgabe ü.brl"), 0, folders=["Bücher"],
         files={"Bücher/mein Buch.brl": TYPICAL}, after={"Ausgabe ü.brl": TYPICAL_SWAPPED},
         builds=POSIX),
    Case("a Cyrillic Я and a Polish ż are ordinary characters", ["Яż.brl", "out.brl"],
         success("Яż.brl", "out.brl"), 0, files={"Яż.brl": TYPICAL},
         after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    # ---------------------------------------------------------------- pipes and devices
    Case("standard input to standard output", ["-", "-"], success("-", "-"), 0,
         stdin=TYPICAL, book=TYPICAL_SWAPPED, builds=POSIX),
    Case("standard input from a pipe to a file", ["-", "out.brl"], success("-", "out.brl"), 0,
         stdin=TYPICAL, after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("standard input that is a file is read where it stands", ["-", "out.brl"],
         success("-", "out.brl"), 0, stdin="in.brl", files={"in.brl": TYPICAL},
         after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("the name - after --", ["--", "-", "out.brl"], success("-", "out.brl"), 0,
         stdin=TYPICAL, after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("a file named - is written ./-", ["./-", "out.brl"], success("./-", "out.brl"), 0,
         files={"-": TYPICAL}, after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("a blank partner through a pipe", ["-l", "-", "-"], success("-", "-"), 0,
         stdin=b"A\x0cB\x0cC", book=b"B\x0cA\x0c\x0cC", builds=POSIX),
    Case("an empty pipe is an empty input, known when the load has read it", ["-", "out.brl"],
         BLOCK + names("-", "out.brl") + empty_stream("-"), 2, beeps=1, stdin=b"",
         after={"out.brl": None}, builds=POSIX),
    Case("a report of an empty pipe", ["{o}i", "-"],
         BLOCK + 'Indatei: "-"\n\n' + empty_stream("-"), 2, beeps=1, stdin=b"", builds=POSIX),
    Case("standard input that is a file is read from where it stands", ["-", "out.brl"],
         success("-", "out.brl"), 0, stdin="in.brl", stdin_offset=len(b"Kopf\n"),
         files={"in.brl": b"Kopf\n" + TYPICAL}, after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("standard input at the end of a file is an empty input", ["-", "out.brl"],
         BLOCK + empty_input("-"), 2, beeps=1, stdin="in.brl", stdin_offset=len(TYPICAL),
         files={"in.brl": TYPICAL}, after={"out.brl": None}, builds=POSIX),
    Case("a report of standard input from where it stands", ["{o}i", "-"],
         report(ANSI, "CR LF", 2, 1, 0, "1 bis 2", 2, merge_hint(2), in_name="-"), 0,
         stdin="in.brl",
         stdin_offset=len(b"L1\r\nL2\r\n\x0c"), files={"in.brl": TYPICAL}, builds=POSIX),
    Case("a non-blocking pipe on standard input is waited for", ["-", "out.brl"],
         success("-", "out.brl"), 0, stdin=TYPICAL, stdin_nonblocking=True,
         after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("/dev/stdin from a pipe", ["/dev/stdin", "out.brl"], success("/dev/stdin", "out.brl"),
         0, stdin=TYPICAL, after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("a pipe given by name, as a process substitution gives it", ["{pipe}", "out.brl"],
         success("{pipe}", "out.brl"), 0, pipe_by_name=TYPICAL,
         after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("a report of a pipe given by name", ["{o}i", "{pipe}"],
         report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, ODD_PAGES_HINT, in_name="{pipe}"), 0,
         pipe_by_name=TYPICAL, builds=POSIX),
    Case("an empty pipe given by name is an empty input", ["{pipe}", "out.brl"],
         BLOCK + names("{pipe}", "out.brl") + empty_stream("{pipe}"), 2, beeps=1,
         pipe_by_name=b"", after={"out.brl": None}, builds=POSIX),
    Case("a named FIFO is read from its writer", ["fifo", "out.brl"],
         success("fifo", "out.brl"), 0, fifos={"fifo": TYPICAL},
         after={"out.brl": TYPICAL_SWAPPED}, builds=POSIX),
    Case("a named FIFO with an end-of-file mark, through a pipe to standard output",
         ["fifo", "-"], success("fifo", "-"), 0, fifos={"fifo": b"A\x0cB\x0cC\x0c" + SUB},
         book=b"B\x0cA\x0cC\x0c" + SUB, builds=POSIX),
    Case("standard input redirected from the output", ["-", "in.brl"], BLOCK + SAME_NAME, 2,
         beeps=1, stdin="in.brl", files={"in.brl": TYPICAL}, builds=POSIX),
    Case("standard output appended to the input", ["in.brl", "-"], BLOCK + "\a" + SAME_NAME, 2,
         beeps=1, stdout_to="in.brl", files={"in.brl": TYPICAL}, builds=POSIX),
    Case("a report of standard input", ["{o}i", "-"],
         report(ANSI, "CR LF", 3, 2, 0, "1 bis 2", 2, ODD_PAGES_HINT, in_name="-"), 0,
         stdin=TYPICAL, builds=POSIX),
    Case("help where the book would go to standard output", ["{o}?", "in.brl", "-"],
         BLOCK + HELP, 0, book=b"", builds=POSIX),
    # cmd holds the file it redirects a stream to open for writing, so the
    # program can neither load nor save it; the text keeps off it all the same.
    Case("standard error with the book, > out.brl 2>&1: no text reaches the output",
         ["in.brl", "out.brl"], "", 1, shell="> out.brl 2>&1", files={"in.brl": TYPICAL},
         after={"out.brl": b""}, builds=WINDOWS),
    Case("standard error with the input, >> in.brl 2>&1: no text reaches the input",
         ["in.brl", "out.brl"], "", 1, shell=">> in.brl 2>&1", files={"in.brl": TYPICAL},
         after={"out.brl": None}, builds=WINDOWS),
    Case("standard error onto the input, 2>> in.brl: the text on standard output",
         ["in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl", ok=False, why="Systemfehler 32"), 1,
         shell="2>> in.brl", files={"in.brl": TYPICAL}, after={"out.brl": None},
         builds=WINDOWS),
    Case("NUL as the output takes the book as a stream", ["in.brl", "NUL"],
         success("in.brl", "NUL"), 0, files={"in.brl": TYPICAL}, builds=WINDOWS),
]

from example_cases import EXAMPLE_CASES  # noqa: E402
from table_cases import TABLE_CASES  # noqa: E402
from page_number_cases import PAGE_NUMBER_CASES  # noqa: E402
from joined_cases import JOINED_CASES  # noqa: E402
CASES += EXAMPLE_CASES + TABLE_CASES + PAGE_NUMBER_CASES + JOINED_CASES
