"""Several books into one output (-o) and copies (-k) as end-to-end cases.

Every expected output is written by hand from the rules of a joined output:
each book is exchanged as a run of its own (pairs 2 1 4 3, every line end
CR LF); a book or copy that another follows ends on a whole sheet: an odd
page count gets the blank partner (one form feed) just before its last page,
also a book without any form feed, its last page keeps its line end (a last
line without one gets CR LF) and a form feed follows where none ends it, and
its end-of-file mark is not written. The last part of the output is written
as a single run writes it: no line end after its last line, the blank
partner only with -l, its end-of-file mark at the very end. One encoding for
all: the ANSI code page where every book is written in it alone, Unicode
Braille without a mark where every book is that, else UTF-8 with its mark
once at the start.
"""

from cases import (FF, NO_FF_55, NO_FF_55_CUT_SWAPPED, NO_FF_55_PAGES, NUMBERED,
                   NUMBERED_SWAPPED, POSIX, TYPICAL, TYPICAL_SWAPPED, WINDOWS, Case)
from table_cases import EURO_US, THREE as THREE_EURO, THREE_US, not_in_table
from texts import (BLOCK, HELP, NO_FORM_FEED_HINT, SAME_NAME, SWAP, after_save,
                   already_exchanged, clash, empty_input, empty_stream, format_mismatch, load,
                   merge_hint, missing_input, names, not_braille, save, success, too_few_sheets, NOT_DECODABLE)

BOM = b"\xef\xbb\xbf"

# Books, and how each is written where another follows it and where it
# ends the output.
ODD = b"A\x0cB\x0cC"  # three pages, the last without a line end or form feed
ODD_FOLLOWED = b"B\x0cA\x0c\x0cC\r\n\x0c"
ODD_LAST = b"B\x0cA\x0cC"
ODD_LAST_BLANK_PARTNER = b"B\x0cA\x0c\x0cC"
EVEN = b"D\x0cE\x0c"  # two pages, each ended by a form feed: the same either way
EVEN_WRITTEN = b"E\x0cD\x0c"
ENDED = b"A\x0cC\r\n\x0cX\r\n"  # an odd last page whose last line has its line end
ENDED_FOLLOWED = b"C\r\n\x0cA\x0c\x0cX\r\n\x0c"
ENDED_LAST = b"C\r\n\x0cA\x0cX"
NO_FORM_FEED = b"a\r\nb"  # one page: still a sheet of its own where another follows
NO_FORM_FEED_FOLLOWED = b"\x0ca\r\nb\r\n\x0c"
# Three pages, the last line ended, no form feed after it.
TYPICAL_FOLLOWED = b"L3\r\nL4\r\n\x0cL1\r\nL2\r\n\x0c\x0cL5\r\n\x0c"
# Two pages, the last ended by no form feed: alone its two pages merge into
# one; where another follows, a form feed ends its last page.
MERGING = b"P1\r\n\x0cP2\r\n"
MERGING_FOLLOWED = b"P2\r\n\x0cP1\r\n\x0c"
MERGING_LAST = b"P2\r\nP1\r\n\x0c"

OLD_BOOK = b"old book\r\n\x0c"  # an output that a refused run must leave as it is


def book_names(count):
    return ["band%d.brl" % number for number in range(1, count + 1)]


def joined_start(inputs, output="out.brl"):
    """The transcript up to the loads: the banner, the output, each book's name
    and its load."""
    text = BLOCK + 'Outdatei: "%s"\n\n' % output
    for name in inputs:
        text += 'Indatei: "%s"\n' % name + load(name)
    return text


def joined_success(inputs, output="out.brl", hints=""):
    """A run that writes `inputs` into `output`; `hints`: the hints' lines."""
    return joined_start(inputs, output) + SWAP + save(output) + after_save(hints)


def book_hints(name, hints):
    """A book's hints after the save, where several books went into the output."""
    return 'Indatei: "%s"\n' % name + hints


def joined(title, books, out, options=(), hints="", stdout=None, **extra):
    """The books (bytes, in order, as band1.brl, band2.brl, ...) written with
    `options` into out.brl, which must then hold `out`."""
    inputs = book_names(len(books))
    return Case("one output: " + title, list(options) + ["{ausgabe}out.brl"] + inputs,
                joined_success(inputs, hints=hints) if stdout is None else stdout, 0,
                beeps=1 if hints else 0, files=dict(zip(inputs, books)),
                after={"out.brl": out}, **extra)


def copies(title, book, count, out, options=(), hints="", **extra):
    """`count` copies of in.brl (-k) into out.brl, which must then hold `out`;
    the transcript is a single run's."""
    return Case("copies: " + title, list(options) + ["{kopien}%d" % count, "in.brl", "out.brl"],
                success(hints=hints), 0, beeps=1 if hints else 0, files={"in.brl": book},
                after={"out.brl": out}, **extra)


def refused_join(title, stdout, status, books, options=(), beeps=1, **extra):
    """A run over `books` (name -> bytes, in order; None: a name that no file
    has) into an existing out.brl, refused before the output is touched:
    out.brl keeps its bytes."""
    files = {name: data for name, data in books.items() if data is not None}
    files.setdefault("out.brl", OLD_BOOK)
    return Case("one output refused: " + title, list(options) + ["{ausgabe}out.brl"] + list(books),
                stdout, status, beeps=beeps, files=files, **extra)


def refused_misuse(title, args, message, **extra):
    return Case(title, args, BLOCK + HELP + message, 2, beeps=1, **extra)


def invalid_copies(typed):
    return 'Die Kopienzahl "%s" ist ungültig!\n' % typed


def concerns(name):
    return 'Das betrifft die Indatei "%s".\n' % name


# Each book from a new sheet: odd and even counts, in each order.
SHEET_CASES = [
    joined("an odd book, then an even one", [ODD, EVEN], ODD_FOLLOWED + EVEN_WRITTEN),
    joined("an even book, then an odd one", [EVEN, ODD], EVEN_WRITTEN + ODD_LAST),
    joined("an odd last line with its line end, then an odd book", [ENDED, ODD],
           ENDED_FOLLOWED + ODD_LAST),
    joined("three odd books", [TYPICAL, ENDED, ODD], TYPICAL_FOLLOWED + ENDED_FOLLOWED + ODD_LAST),
    joined("an odd book last keeps its last line as it is", [EVEN, ENDED],
           EVEN_WRITTEN + ENDED_LAST),
    joined("one book alone is written as a single run writes it", [TYPICAL], TYPICAL_SWAPPED),
    # Every line end CR LF, the last line of a book followed given one too.
    joined("LF and CR line ends become CR LF", [b"A\n\x0cB\n\x0cC\n", b"A\r\x0cB\r\x0cC"],
           b"B\r\n\x0cA\r\n\x0c\x0cC\r\n\x0c" + b"B\r\n\x0cA\r\n\x0cC"),
    # A book without a form feed is one page, which a sheet of its own holds;
    # its hint stands under its name.
    joined("a book without a form feed in the middle", [ODD, NO_FORM_FEED, EVEN],
           ODD_FOLLOWED + NO_FORM_FEED_FOLLOWED + EVEN_WRITTEN,
           hints=book_hints("band2.brl", NO_FORM_FEED_HINT)),
    # An even book whose last page no form feed ends: a form feed ends it, so
    # the two pages do not merge and the next book starts on a new sheet.
    joined("an even book whose last page no form feed ends, then another", [MERGING, EVEN],
           MERGING_FOLLOWED + EVEN_WRITTEN),
    # Hints of several books: one beep, each book's under its name, a book
    # without hints not named.
    joined("the hints of each book under its name", [NO_FORM_FEED, ODD, MERGING],
           NO_FORM_FEED_FOLLOWED + ODD_FOLLOWED + MERGING_LAST,
           hints=book_hints("band1.brl", NO_FORM_FEED_HINT) + "\n"
           + book_hints("band3.brl", merge_hint(2))),
]

# One encoding for the whole output; 1252 below is the POSIX build's ANSI
# code page and the one Wine gives the Windows build.
ENCODING_CASES = [
    joined("1252 books stay 1252", [b"\xe4\x0c", b"\xfc\x0c"], b"\x0c\xe4\x0c\xfc\x0c"),
    # ő (U+0151) is not in 1252: every book in UTF-8, the mark once at the
    # very start, before the first book, which is read in 1252.
    joined("a character 1252 lacks among 1252 books",
           [b"\xe4\x0c", BOM + "ő\x0c".encode("utf-8"), b"\xfc\r\n\x0c"],
           BOM + b"\x0c\xc3\xa4\x0c" + b"\x0c\xc5\x91\x0c" + b"\xc3\xbc\r\n\x0c"),
    # A UTF-8 book whose characters 1252 holds is written in 1252, as alone.
    joined("a UTF-8 book that 1252 holds among 1252 books",
           [BOM + "ä\x0c".encode("utf-8"), b"\xfc\x0c"], b"\x0c\xe4\x0c\xfc\x0c"),
    joined("a UTF-16 book that 1252 holds among 1252 books",
           [b"\xff\xfe" + "a\r\n\x0c".encode("utf-16-le"), b"b\r\n\x0c"],
           b"\x0ca\r\n\x0cb\r\n\x0c"),
    joined("a UTF-16 book with a character 1252 lacks after a 1252 book",
           [b"x\x0c", b"\xff\xfe" + "ő\x0c".encode("utf-16-le")],
           BOM + b"\x0cx\x0c" + "ő\x0c".encode("utf-8")),
    joined("Unicode Braille with LF line ends before a 1252 book",
           ["\u2801\n\x0c\u2803\n\x0c".encode("utf-8"), b"x\x0c"],
           BOM + "\u2803\r\n\x0c\u2801\r\n\x0cx\x0c".encode("utf-8")),
    joined("Unicode Braille books stay without a mark",
           ["\u2801\x0c".encode("utf-8"), "\u2803\x0c".encode("utf-8")],
           "\x0c\u2801\x0c\u2803\x0c".encode("utf-8")),
    joined("Unicode Braille among 1252 books takes the mark",
           [b"x\x0c", "\u2801\x0c".encode("utf-8")], BOM + "\x0cx\x0c\u2801\x0c".encode("utf-8")),
]

# The end-of-file mark: only the last book's, at the end.
SUB = b"\x1a"
END_MARK_CASES = [
    joined("end-of-file marks on every book", [b"A\x0c" + SUB, b"B\x0c" + SUB],
           b"\x0cA\x0cB\x0c" + SUB),
    joined("an end-of-file mark on the first book only", [b"A\x0c" + SUB, b"B\x0c"],
           b"\x0cA\x0cB\x0c"),
    joined("an end-of-file mark on the last book only", [b"A\x0c", b"B\x0c" + SUB],
           b"\x0cA\x0cB\x0c" + SUB),
    joined("end-of-file marks in a UTF-8 output",
           [b"A\x0c" + SUB, BOM + "ő\x0c".encode("utf-8") + SUB],
           BOM + b"\x0cA\x0c" + "ő\x0c".encode("utf-8") + SUB),
]

# -o with the other options.
OPTION_CASES = [
    # Only the last book gets its blank partner from -l; a book followed has
    # one anyway.
    joined("a blank partner only for the last book", [EVEN, ODD], EVEN_WRITTEN
           + ODD_LAST_BLANK_PARTNER, options=["{o}l"]),
    joined("a blank partner with an even book last", [ODD, EVEN], ODD_FOLLOWED + EVEN_WRITTEN,
           options=["{o}l"]),
    # Sheets count through the books: band1.brl has sheets 1 and 2, band2.brl
    # sheet 3.
    joined("sheets across two books", [ODD, EVEN], b"\x0cC\r\n\x0c" + EVEN_WRITTEN,
           options=["{b}2-3"]),
    joined("sheets of the first book only", [ODD, EVEN], b"C", options=["{b}2"]),
    joined("sheets of the second book only", [ODD, EVEN], EVEN_WRITTEN, options=["{b}3"]),
    joined("a first sheet of each book", [ODD, EVEN], b"B\x0cA\x0c" + EVEN_WRITTEN,
           options=["{b}1,3"]),
    # The output is one book, whose encoding all its books decide, as a single
    # book's whole text decides it whichever sheets are written: the UTF-8 book
    # none of whose sheets are chosen still makes the output UTF-8.
    joined("sheets of 1252 books beside a UTF-8 book", [b"x\x0c", BOM + "ő\x0c".encode("utf-8"),
                                                         b"y\x0c"],
           BOM + b"\x0cx\x0cy\x0c", options=["{b}1,3"]),
    Case("one output: a sheet beyond all books", ["{b}4", "{ausgabe}out.brl"] + book_names(2),
         joined_start(book_names(2)) + too_few_sheets(3), 1, beeps=1,
         files=dict(zip(book_names(2), [ODD, EVEN])), after={"out.brl": None}),
    joined("two copies of two books", [EVEN, ODD],
           EVEN_WRITTEN + ODD_FOLLOWED + EVEN_WRITTEN + ODD_LAST, options=["{kopien}2"]),
    joined("two copies of sheets across two books", [ODD, EVEN],
           (b"\x0cC\r\n\x0c" + EVEN_WRITTEN) * 2, options=["{kopien}2", "{b}2-3"]),
    # -w: a book exchanged already is exchanged all the same, back into its order.
    joined("a book exchanged already, exchanged again", [ODD, NUMBERED_SWAPPED],
           ODD_FOLLOWED + NUMBERED, options=["{o}w"]),
    # -z cuts each book's pages: 55 lines into pages of 25, 25 and 5.
    joined("pages cut after 25 lines", [NO_FF_55, EVEN],
           NO_FF_55_PAGES[1] + NO_FF_55_PAGES[0] + FF + NO_FF_55_PAGES[2] + EVEN_WRITTEN,
           options=["{z}25"]),
    joined("a quiet run says nothing", [ODD, EVEN], ODD_FOLLOWED + EVEN_WRITTEN,
           options=["{o}q"], stdout=""),
    Case("one output: the last -o counts", ["{ausgabe}erst.brl", "{ausgabe}out.brl", "band1.brl"],
         joined_success(["band1.brl"]), 0, files={"band1.brl": EVEN},
         after={"out.brl": EVEN_WRITTEN, "erst.brl": None}),
]

# A book refused in the middle: the run stops before the output is touched.
REFUSED_CASES = [
    refused_join("a missing book", BLOCK + missing_input("fehlt.brl"), 2,
                 {"band1.brl": ODD, "fehlt.brl": None, "band2.brl": EVEN}),
    refused_join("an empty book", BLOCK + empty_input("leer.brl"), 2,
                 {"band1.brl": ODD, "leer.brl": b"", "band2.brl": EVEN}),
    refused_join("a book that is the output", BLOCK + SAME_NAME, 2,
                 {"band1.brl": ODD, "out.brl": OLD_BOOK, "band2.brl": EVEN}),
    refused_join("a PDF document", joined_start(["band1.brl"]) + 'Indatei: "pdf.brl"\n'
                 + not_braille("pdf.brl", "ein PDF-Dokument"), 2,
                 {"band1.brl": ODD, "pdf.brl": b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\x0c",
                  "band2.brl": EVEN}),
    refused_join("a book exchanged already", joined_start(["band1.brl", "alt.brl", "band2.brl"])
                 + already_exchanged("alt.brl"), 1,
                 {"band1.brl": ODD, "alt.brl": NUMBERED_SWAPPED, "band2.brl": EVEN}),
    # A text of only a byte-order mark has no page to start a sheet with.
    refused_join("a book of only a byte-order mark",
                 joined_start(["band1.brl", "bom.brl", "band2.brl"]) + "Wechsle Seiten...Fehler!\n"
                 + empty_input("bom.brl"), 1,
                 {"band1.brl": ODD, "bom.brl": BOM, "band2.brl": EVEN}),
    refused_join("a book that does not fit the format",
                 joined_start(["band1.brl", "breit.brl", "band2.brl"])
                 + format_mismatch("1 Zeile, 3 Zeichen", "Seite 2, Zeile 1: 4 Zeichen")
                 + concerns("breit.brl"), 1,
                 {"band1.brl": ODD, "breit.brl": b"A\r\n\x0cBCDE\r\n\x0c", "band2.brl": EVEN},
                 options=["{f}1x3"]),
    refused_join("a book whose character the table lacks",
                 joined_start(["band1.brl", "fremd.brl"]) + "Wechsle Seiten...Fehler!\n"
                 + not_in_table("ü", 1, 1, "de-eurobrl6") + concerns("fremd.brl"), 1,
                 {"band1.brl": THREE_EURO, "fremd.brl": b"d\xfc\r\n\x0c"}, options=[EURO_US],
                 builds=POSIX),
    # A UTF-16 text of an odd count of bytes: the load fails.
    refused_join("a book that cannot be loaded",
                 joined_start(["band1.brl"]) + 'Indatei: "kaputt.brl"\n'
                 + load("kaputt.brl", ok=False, why=NOT_DECODABLE), 1,
                 {"band1.brl": ODD, "kaputt.brl": b"\xff\xfeA", "band2.brl": EVEN}),
    # A stream that brings nothing is refused at its load.
    Case("one output refused: an empty standard input",
         ["{ausgabe}out.brl", "band1.brl", "-", "band2.brl"],
         joined_start(["band1.brl"]) + 'Indatei: "-"\n' + empty_stream("-"), 2, beeps=1,
         stdin=b"", files={"band1.brl": ODD, "band2.brl": EVEN, "out.brl": OLD_BOOK},
         builds=POSIX),
    # A quiet run shows only the problem, which names the book.
    refused_join("quiet, a PDF document", not_braille("pdf.brl", "ein PDF-Dokument"), 2,
                 {"band1.brl": ODD, "pdf.brl": b"%PDF-1.7\n\x0c", "band2.brl": EVEN},
                 options=["{o}q"]),
    refused_join("quiet, a book that does not fit the format",
                 format_mismatch("1 Zeile, 3 Zeichen", "Seite 2, Zeile 1: 4 Zeichen")
                 + concerns("breit.brl"), 1,
                 {"band1.brl": ODD, "breit.brl": b"A\r\n\x0cBCDE\r\n\x0c"},
                 options=["{o}q", "{f}1x3"]),
    refused_join("a book that is the output by a link", BLOCK + SAME_NAME, 2,
                 {"band1.brl": ODD, "link.brl": None}, links={"link.brl": "out.brl"},
                 builds=POSIX),
]

# The command line of -o and -k.
COMMAND_LINE_CASES = [
    refused_misuse("one output: no book", ["{ausgabe}out.brl"],
                   "Es muss mindestens eine Indatei angegeben werden!\n"),
    refused_misuse("one output: with outputs beside their inputs",
                   ["{ausgabe}out.brl", "{o}n", "band1.brl"], clash("{so}", "{n}"),
                   files={"band1.brl": ODD}, after={"out.brl": None}),
    refused_misuse("one output: outputs beside their inputs first",
                   ["{o}n", "{ausgabe}out.brl", "band1.brl"], clash("{n}", "{so}"),
                   files={"band1.brl": ODD}, after={"out.brl": None}),
    refused_misuse("one output: with the report", ["{ausgabe}out.brl", "{o}i", "band1.brl"],
                   clash("{so}", "{i}"), files={"band1.brl": ODD}, after={"out.brl": None}),
    refused_misuse("copies: with the report", ["{o}i", "{kopien}2", "band1.brl"],
                   clash("{i}", "{sk}"), files={"band1.brl": ODD}),
    refused_misuse("one output: an empty name, --ausgabe=", ["--ausgabe=", "band1.brl"],
                   'Die Outdatei "" ist ungültig!\n', files={"band1.brl": ODD}, builds=POSIX),
    refused_misuse("one output: an empty name, /O:", ["/O:", "band1.brl"],
                   'Die Outdatei "" ist ungültig!\n', files={"band1.brl": ODD}, builds=WINDOWS),
] + [
    refused_misuse("copies: %s refused" % typed, ["{kopien}" + typed, "in.brl", "out.brl"],
                   invalid_copies(typed), files={"in.brl": ODD}, after={"out.brl": None})
    for typed in ["0", "1000", "zwei", "-1"]
] + [
    # The spellings of each build.
    Case("one output: -o NAME", ["-o", "out.brl", "band1.brl"], joined_success(["band1.brl"]),
         0, files={"band1.brl": ODD}, after={"out.brl": ODD_LAST}, builds=POSIX),
    Case("one output: --ausgabe=NAME", ["--ausgabe=out.brl", "band1.brl"],
         joined_success(["band1.brl"]), 0, files={"band1.brl": ODD},
         after={"out.brl": ODD_LAST}, builds=POSIX),
    Case("one output: --ausgabe NAME", ["--ausgabe", "out.brl", "band1.brl"],
         joined_success(["band1.brl"]), 0, files={"band1.brl": ODD},
         after={"out.brl": ODD_LAST}, builds=POSIX),
    Case("one output: /o:NAME in lower case", ["/o:out.brl", "band1.brl"],
         joined_success(["band1.brl"]), 0, files={"band1.brl": ODD},
         after={"out.brl": ODD_LAST}, builds=WINDOWS),
    Case("copies: -k 2", ["-k", "2", "in.brl", "out.brl"], success(), 0, files={"in.brl": ODD},
         after={"out.brl": ODD_FOLLOWED + ODD_LAST}, builds=POSIX),
    Case("copies: --kopien=2", ["--kopien=2", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": ODD}, after={"out.brl": ODD_FOLLOWED + ODD_LAST}, builds=POSIX),
    Case("copies: /k:2 in lower case", ["/k:2", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": ODD}, after={"out.brl": ODD_FOLLOWED + ODD_LAST}, builds=WINDOWS),
    # Standard input among the books, and the output to standard output.
    Case("one output: standard input among the books",
         ["{ausgabe}out.brl", "band1.brl", "-", "band2.brl"],
         joined_success(["band1.brl", "-", "band2.brl"]), 0, stdin=NO_FORM_FEED + b"\r\n\x0c",
         files={"band1.brl": ODD, "band2.brl": EVEN},
         after={"out.brl": ODD_FOLLOWED + b"\x0ca\r\nb\r\n\x0c" + EVEN_WRITTEN}, builds=POSIX),
    Case("one output: standard input twice", ["{ausgabe}out.brl", "-", "band1.brl", "-"],
         BLOCK + HELP + 'Die Standardeingabe "-" kann nur einmal gelesen werden!\n', 2, beeps=1,
         stdin=ODD, files={"band1.brl": ODD}, after={"out.brl": None}, builds=POSIX),
    Case("one output: to standard output", ["{ausgabe}-", "band1.brl", "band2.brl"],
         joined_success(["band1.brl", "band2.brl"], output="-"), 0,
         files={"band1.brl": ODD, "band2.brl": EVEN}, book=ODD_FOLLOWED + EVEN_WRITTEN,
         builds=POSIX),
]

# Copies of one book: each from a new sheet, the last as asked.
COPY_CASES = [
    copies("an odd book twice", ODD, 2, ODD_FOLLOWED + ODD_LAST),
    copies("an odd book three times", ODD, 3, ODD_FOLLOWED * 2 + ODD_LAST),
    copies("an even book twice", EVEN, 2, EVEN_WRITTEN * 2),
    copies("an odd book with its last line ended three times", TYPICAL, 3,
           TYPICAL_FOLLOWED * 2 + TYPICAL_SWAPPED),
    copies("one copy is a single run", ODD, 1, ODD_LAST),
    copies("the last -k counts", ODD, 2, ODD_FOLLOWED + ODD_LAST, options=["{kopien}3"]),
    copies("an odd book twice with a blank partner", ODD, 2,
           ODD_FOLLOWED + ODD_LAST_BLANK_PARTNER, options=["{o}l"]),
    copies("the last sheet twice", ODD, 2, b"\x0cC\r\n\x0cC", options=["{b}2"]),
    copies("the first sheet twice", ODD, 2, b"B\x0cA\x0cB\x0cA\x0c", options=["{b}1"]),
    copies("a book without a form feed twice", NO_FORM_FEED, 2,
           NO_FORM_FEED_FOLLOWED + NO_FORM_FEED, hints=NO_FORM_FEED_HINT),
    # The first copy ends with a form feed, so its pages do not merge; the
    # last merges them as a single run does.
    copies("an even book whose last page no form feed ends twice", MERGING, 2,
           MERGING_FOLLOWED + MERGING_LAST, hints=merge_hint(2)),
    copies("an end-of-file mark only at the end", b"A\x0cB\x0c" + SUB, 2,
           b"B\x0cA\x0cB\x0cA\x0c" + SUB),
    copies("a UTF-8 book: one mark for all", BOM + "ő\x0cx\x0c".encode("utf-8"), 2,
           BOM + "x\x0cő\x0cx\x0cő\x0c".encode("utf-8")),
    copies("pages cut after 25 lines twice", NO_FF_55, 2,
           NO_FF_55_PAGES[1] + NO_FF_55_PAGES[0] + FF + NO_FF_55_PAGES[2] + NO_FF_55_CUT_SWAPPED,
           options=["{z}25"]),
    copies("into another table twice", THREE_EURO, 2,
           THREE_US[1] + THREE_US[0] + FF + THREE_US[2] + THREE_US[1] + THREE_US[0] + THREE_US[2],
           options=[EURO_US], builds=POSIX),
    # Sheets are counted in one copy.
    Case("copies: a sheet beyond the book", ["{b}3", "{kopien}2", "in.brl", "out.brl"],
         BLOCK + names("in.brl", "out.brl") + load("in.brl") + too_few_sheets(2), 1, beeps=1,
         files={"in.brl": ODD}, after={"out.brl": None}),
    copies("the most copies", ODD, 999, ODD_FOLLOWED * 998 + ODD_LAST),
    # Standard input is read once and written in every copy.
    Case("copies: of standard input", ["{kopien}2", "-", "out.brl"], success("-", "out.brl"), 0,
         stdin=ODD, after={"out.brl": ODD_FOLLOWED + ODD_LAST}, builds=POSIX),
    Case("copies: of two books, one of them standard input",
         ["{o}q", "{kopien}2", "{ausgabe}out.brl", "band1.brl", "-"],
         book_hints("-", NO_FORM_FEED_HINT), 0, beeps=1, stdin=b"X\r\n",
         files={"band1.brl": ODD},
         after={"out.brl": ODD_FOLLOWED + b"\x0cX\r\n\x0c" + ODD_FOLLOWED + b"X"},
         builds=POSIX),
    Case("copies: a quiet run says nothing", ["{o}q", "{kopien}2", "in.brl", "out.brl"], "", 0,
         files={"in.brl": ODD}, after={"out.brl": ODD_FOLLOWED + ODD_LAST}),
    Case("copies: to standard output", ["{kopien}2", "in.brl", "-"], success("in.brl", "-"), 0,
         files={"in.brl": ODD}, book=ODD_FOLLOWED + ODD_LAST, builds=POSIX),
]

JOINED_CASES = (SHEET_CASES + ENCODING_CASES + END_MARK_CASES + OPTION_CASES + REFUSED_CASES
                + COMMAND_LINE_CASES + COPY_CASES)
