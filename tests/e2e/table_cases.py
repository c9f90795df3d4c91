"""The conversion into another display table (-t) as end-to-end cases.

The same German book stands in four display tables. Each row below is one
cell of it: its character in de-eurobrl6, its dots, and its characters in
en-us-brf and de-de, copied by hand from the `display CHAR DOTS` lines of
/usr/share/liblouis/tables/de-eurobrl6.dis, en-us-brf.dis and de-de.dis
(each of these dots has exactly one character in each table). The Unicode
Braille pattern of a cell is U+2800 plus dot 1 as 1, dot 2 as 2, dot 3 as 4,
..., dot 8 as 128, as unicode.dis lists them ("display \\x2819 145"). Spaces,
line ends and form feeds are no cells and stay.
"""

import os

from cases import POSIX, Case  # cases.py imports this module at its end
from texts import (ANSI, BLOCK, HELP, NO_PAGE_NUMBERS, ODD_PAGES_HINT, exchanged,
                   format_mismatch, load, names, report, success, table_verdict)

CELLS = [  # de-eurobrl6, dots, en-us-brf, de-de
    ("d", "145", "D", "d"), ("e", "15", "E", "e"), ("r", "1235", "R", "r"),
    ("h", "125", "H", "h"), ("u", "136", "U", "u"), ("n", "1345", "N", "n"),
    (",", "2", "1", ","), ("2", "126", "<", "2"), ("j", "245", "J", "j"),
    ("a", "1", "A", "a"), (".", "3", "'", "."), ("~", "2346", "!", "^"),
    ("t", "2345", "T", "t"), ("i", "24", "I", "i"), ("s", "234", "S", "s"),
    ("c", "14", "C", "c"), (";", "23", "2", ";"), ("4", "1456", "?", "4"),
    ("b", "12", "B", "b"), ("!", "5", '"', "!"),
]

# The two pages of the book in de-eurobrl6, and the same pages exchanged.
PAGES = ["der hund, 2 jahre.\r\nda\r\n\x0c", "~tisch; 4 beine!\r\n\x0c"]


def pattern(dots):
    return chr(0x2800 + sum(1 << (int(dot) - 1) for dot in dots))


def in_table(text, table):
    """`text` (de-eurobrl6) in another table: its bytes in the file."""
    column = {"de-eurobrl6": 0, "en-us-brf": 2, "de-de": 3}.get(table)
    out = ""
    for character in text:
        row = next((row for row in CELLS if row[0] == character), None)
        if row is None:
            out += character  # space, CR, LF, FF
        elif column is None:
            out += pattern(row[1])
        else:
            out += row[column]
    if column is None:
        return "\ufeff".encode("utf-8") + out.encode("utf-8")
    return out.encode("cp1252")


def book(table, order=(0, 1)):
    """The book in `table`, its pages in `order`."""
    return in_table("".join(PAGES[page] for page in order), table)


def t(value):
    """The option -t with its value, as the build spells it."""
    return "{t}" + value


def converted(source, target, named=True):
    value = "%s:%s" % (source, target) if named else target
    return Case("tables: %s into %s%s" % (source, target, "" if named else ", the book's own"),
                [t(value), "in.brl", "out.brl"], success(), 0,
                files={"in.brl": book(source)}, after={"out.brl": book(target, (1, 0))},
                builds=POSIX)


def refused_conversion(name, args, data, message, **extra):
    """An exchange that fails before anything is written: `message` after the
    exchange's progress line."""
    return Case(name, args, BLOCK + names("in.brl", "out.brl") + load("in.brl")
                + "Wechsle Seiten...Fehler!\n" + message, 1, beeps=1,
                files={"in.brl": data}, after={"out.brl": None}, builds=POSIX, **extra)


def not_in_table(character, page, line, table):
    return ('Das Zeichen "%s" (Seite %d, Zeile %d) steht nicht in der Tabelle "%s"!\n'
            % (character, page, line, table))


SYSTEM_TABLES = "/usr/share/liblouis/tables"


def table_names(folder, *more):
    """The names of the tables in `folder` and `more`, sorted, as the refusal lists them."""
    found = set(more)
    if os.path.isdir(folder):
        found |= {name[:-len(".dis")] for name in os.listdir(folder) if name.endswith(".dis")}
    return ", ".join(sorted(found))


OWN_TABLE = b"# a table of two cells\ndisplay A 1\ndisplay B 12\n"



def with_table_line(text, line):
    """A report's text with the table's line beside the format's."""
    return text.replace(NO_PAGE_NUMBERS, line + NO_PAGE_NUMBERS)

# Three pages in de-eurobrl6 and their cells in en-us-brf, by the rows above.
THREE = b"da\r\n\x0cder\r\n\x0chund\r\n\x0c"
THREE_US = [b"DA\r\n\x0c", b"DER\r\n\x0c", b"HUND\r\n\x0c"]
EURO_US = t("de-eurobrl6:en-us-brf")


def combined(name, args, stdout, after, status=0, **extra):
    return Case("tables with " + name, args, stdout, status, files={"in.brl": THREE},
                after=after, builds=POSIX, **extra)


# -t with each of the program's other options.
COMBINED_CASES = [
    combined("a blank partner", ["{o}l", EURO_US, "in.brl", "out.brl"], success(),
             {"out.brl": THREE_US[1] + THREE_US[0] + b"\x0c" + THREE_US[2]}),
    combined("sheets", [EURO_US, "{b}2", "in.brl", "out.brl"], success(),
             {"out.brl": THREE_US[2]}),
    combined("a quiet run", ["{o}q", EURO_US, "in.brl", "out.brl"], "",
             {"out.brl": THREE_US[1] + THREE_US[0] + THREE_US[2]}),
    combined("outputs beside their inputs", ["{o}n", EURO_US, "in.brl"],
             BLOCK + exchanged("in.brl", "in_getauscht.brl"),
             {"in_getauscht.brl": THREE_US[1] + THREE_US[0] + THREE_US[2]}),
    combined("a book exchanged again", ["{o}w", EURO_US, "in.brl", "out.brl"], success(),
             {"out.brl": THREE_US[1] + THREE_US[0] + THREE_US[2]}),
    combined("a format the book fits", ["{f}1x4", EURO_US, "in.brl", "out.brl"], success(),
             {"out.brl": THREE_US[1] + THREE_US[0] + THREE_US[2]}),
    combined("a format the book does not fit", ["{f}1x3", EURO_US, "in.brl", "out.brl"],
             BLOCK + names("in.brl", "out.brl") + load("in.brl")
             + format_mismatch("1 Zeile, 3 Zeichen", "Seite 3, Zeile 1: 4 Zeichen"),
             {"out.brl": None}, status=1, beeps=1),
    Case("tables with standard input and output", ["--tabelle=de-eurobrl6:en-us-brf", "-", "-"],
         success("-", "-"), 0, stdin=THREE, book=THREE_US[1] + THREE_US[0] + THREE_US[2],
         builds=POSIX),
    # The same three lines without a form feed, cut after each line by -z 1:
    # the cut pages are converted and exchanged as the three pages above.
    Case("tables with pages cut after one line", ["{z}1", EURO_US, "in.brl", "out.brl"],
         success(), 0, files={"in.brl": b"da\r\nder\r\nhund\r\n"},
         after={"out.brl": THREE_US[1] + THREE_US[0] + THREE_US[2]}, builds=POSIX),
    combined("a report against a format", ["{o}i", "{f}1x4", t("de-eurobrl6"), "in.brl"],
             with_table_line(report(ANSI, "CR LF", 3, 2, 0, "1", 4, ODD_PAGES_HINT,
                                    target="1 Zeile, 4 Zeichen: passt"),
                             "Tabelle de-eurobrl6: passt\n"), {}),
]

TABLE_CASES = COMBINED_CASES + [converted(source, target)
               for source, target in [("de-eurobrl6", "en-us-brf"), ("en-us-brf", "de-eurobrl6"),
                                      ("de-eurobrl6", "de-de"), ("de-de", "en-us-brf"),
                                      ("de-eurobrl6", "unicode"), ("unicode", "en-us-brf")]] + [
    # A book in Unicode Braille names its own table.
    converted("unicode", "de-eurobrl6", named=False),
    converted("unicode", "de-de", named=False),
    # Unicode Braille without a mark is the book's own table too.
    Case("tables: Unicode Braille without a mark into en-us-brf", [t("en-us-brf"), "in.brl",
                                                                   "out.brl"],
         success(), 0, files={"in.brl": book("unicode")[3:]},
         after={"out.brl": book("en-us-brf", (1, 0))}, builds=POSIX),
    # Patterns first, then a byte that no UTF-8 has: the book is in the ANSI
    # code page after all, and its table unknown.
    refused_conversion("tables: patterns, then a byte of the code page",
                       [t("en-us-brf"), "in.brl", "out.brl"],
                       book("unicode")[3:] + b"\xfc\r\n\x0c",
                       'Die Indatei "in.brl" ist kein Unicode-Braille: Ihre Tabelle muss genannt'
                       " werden (-t QUELLE:ZIEL)!\n"),
    # BRF is written in both cases: the lower case reads as the upper.
    Case("tables: BRF in lower case", [t("en-us-brf:de-eurobrl6"), "in.brl", "out.brl"],
         success(), 0, files={"in.brl": book("en-us-brf").lower()},
         after={"out.brl": book("de-eurobrl6", (1, 0))}, builds=POSIX),
    refused_conversion("tables: a book not in Unicode Braille must name its table",
                       [t("en-us-brf"), "in.brl", "out.brl"], book("de-eurobrl6"),
                       'Die Indatei "in.brl" ist kein Unicode-Braille: Ihre Tabelle muss genannt'
                       " werden (-t QUELLE:ZIEL)!\n"),
    # ü (FC in 1252) on page 2, line 1, which the table lacks.
    refused_conversion("tables: a character the book's table lacks",
                       [t("de-eurobrl6:en-us-brf"), "in.brl", "out.brl"],
                       book("de-eurobrl6").replace(b"tisch", b"t\xfcsch"),
                       not_in_table("ü", 2, 1, "de-eurobrl6")),
    # The capital D of de-de is dots 1457: dot 7 is not in a 6-dot table.
    refused_conversion("tables: eight dots into a table of six",
                       [t("de-de:de-eurobrl6"), "in.brl", "out.brl"],
                       b"der\r\nDa\r\n\x0c", not_in_table("D", 1, 2, "de-eurobrl6")),
    refused_conversion("tables: a pattern of eight dots into a table of six",
                       [t("de-eurobrl6"), "in.brl", "out.brl"],
                       "\ufeff\u2819\r\n\x0c\u28c1".encode("utf-8"),
                       not_in_table("\u28c1", 2, 1, "de-eurobrl6")),
    Case("tables: an unknown table is refused with those there are",
         [t("de-nirgends"), "in.brl", "out.brl"],
         BLOCK + HELP + 'Die Tabelle "de-nirgends" gibt es nicht!\n'
         + "Es gibt: %s\n" % table_names(SYSTEM_TABLES, "zwei"), 2, beeps=1,
         folders=["eigene"], files={"in.brl": book("de-eurobrl6"), "eigene/zwei.dis": OWN_TABLE},
         env={"LOUIS_TABLEPATH": "{folder}/eigene"}, builds=POSIX),
    Case("tables: a table file that is none is refused with its line",
         [t("kaputt"), "in.brl", "out.brl"],
         BLOCK + HELP + 'Die Tabelle "kaputt" ist fehlerhaft ("eigene/kaputt.dis", Zeile 2)!\n',
         2, beeps=1, folders=["eigene"],
         files={"in.brl": book("de-eurobrl6"), "eigene/kaputt.dis": b"display A 1\ndisplay B\n"},
         env={"LOUIS_TABLEPATH": "eigene"}, builds=POSIX),
    # A table of the folder in LOUIS_TABLEPATH.
    Case("tables: a table of one's own folder", [t("zwei:de-eurobrl6"), "in.brl", "out.brl"],
         success(), 0, folders=["eigene"],
         files={"in.brl": b"AB\r\n\x0cBA\r\n\x0c", "eigene/zwei.dis": OWN_TABLE},
         after={"out.brl": b"ba\r\n\x0cab\r\n\x0c"}, env={"LOUIS_TABLEPATH": "{folder}/eigene"},
         builds=POSIX),
    # The report checks every character against the table.
    Case("tables: the report on a book that fits its table", ["{o}i", t("de-eurobrl6"), "in.brl"],
         with_table_line(report(ANSI, "CR LF", 2, 1, 0, "1 bis 2", 18),
                         "Tabelle de-eurobrl6: passt\n"), 0,
         files={"in.brl": book("de-eurobrl6")}, builds=POSIX),
    Case("tables: the report on a book that does not fit its table",
         ["{o}i", t("en-us-brf"), "in.brl"],
         with_table_line(report(ANSI, "CR LF", 2, 1, 0, "1 bis 2", 18,
                                'Hinweis: Das Zeichen "ü" (Seite 2, Zeile 1) steht nicht in der'
                                ' Tabelle "en-us-brf".\n', verdict=table_verdict("en-us-brf")),
                         "Tabelle en-us-brf: passt nicht\n"), 1, beeps=1,
         files={"in.brl": book("de-eurobrl6").replace(b"tisch", b"t\xfcsch")}, builds=POSIX),
    # The table decides before the format, as the exchange judges them; a
    # quiet report names its book first.
    Case("tables: a quiet report on a book that fits neither its table nor its format",
         ["{o}q", "{o}i", "{f}2x10", t("en-us-brf"), "in.brl"],
         with_table_line(report(ANSI, "CR LF", 2, 1, 0, "1 bis 2", 18, quiet=True,
                                target="2 Zeilen, 10 Zeichen: passt nicht",
                                hint="Hinweis: 2 Zeilen haben mehr als 10 Zeichen: Seite 1, Zeile"
                                     " 1 (18 Zeichen) und 1 weitere.\n"
                                     'Hinweis: Das Zeichen "ü" (Seite 2, Zeile 1) steht nicht in'
                                     ' der Tabelle "en-us-brf".\n',
                                verdict=table_verdict("en-us-brf")),
                         "Tabelle en-us-brf: passt nicht\n"), 1, beeps=1,
         files={"in.brl": book("de-eurobrl6").replace(b"tisch", b"t\xfcsch")}, builds=POSIX),
    # With the book's table named, its characters are checked against it and
    # their dots against the target.
    Case("tables: the report through both tables", ["{o}i", t("de-de:de-eurobrl6"), "in.brl"],
         with_table_line(report(ANSI, "CR LF", 1, 1, 0, "2", 3,
                                ODD_PAGES_HINT + 'Hinweis: Das Zeichen "D" (Seite 1, Zeile 2)'
                                ' steht nicht in der Tabelle "de-eurobrl6".\n',
                                verdict=table_verdict("de-eurobrl6")),
                         "Tabelle de-eurobrl6: passt nicht\n"), 1, beeps=1,
         files={"in.brl": b"der\r\nDa\r\n\x0c"}, builds=POSIX),
]
