"""The program's console texts, written once for every build.

Each text is a Python str whose lines end with "\n". Placeholders: {exe} the
program's file name, {tag} the build tag, {version} the version of project()
in CMakeLists.txt, {o} the option prefix, {q} and {h} the two help options the
help screen names, {also} what the POSIX help screen says of the long help
option, {more} the help screen's lines of the further options, {l} the
option of the blank partner as the report's hint names it, {i} and {sb} the
options of the report and of the sheets as messages name them, {n} the
option of outputs beside their inputs as messages name it, {t} the table
option as an argument that its value follows in the same argument ("/T:", "-t"), {b} the sheet
option as an argument that the list follows in the same argument ("/B:",
"-b"), {f} the format option likewise ("/F:", "-f"), {w} the option that
exchanges a book exchanged already as its refusal names it ("/W",
"--wieder") and {sw} as the other messages name it ("/W", "-w"), {z} the
option of the lines per page as an argument that the number follows in the
same argument ("/Z:", "-z") and {zs} as the hints name it before its value
("/Z:", "-z "), {s} the option of the Braille pages as an argument that the
value follows in the same argument ("/S:", "-s") and {ss} as messages name
it ("/S", "-s"). {ausgabe} and {kopien} are the options of the one output
and of the copies as an argument that their value follows in the same
argument ("/O:", "-o"; "/K:", "-k"), {so} and {sk} the same options as
messages name them ("/O", "-o"; "/K", "-k"), {help} the help option that a
quiet refusal names ("/?", "--help"). `expand` fills them in for one
build and gives every line the console line end of that build (LF on POSIX,
CR LF on Windows); the runner then encodes the result in that build's code
page.
"""

import os
import re

BLOCK = (
    "\n"
    "{exe} V{version} ({tag})\n"
    "Copyright (C) Seitentausch-Projekt 2012-2019\n"
    "    E-Mail: seitentausch@example.org, Internet: https://example.org/seitentausch\n"
    "\n"
)

HELP = (
    "Dieses Programm tauscht ungerade mit gerade Brailleseiten.\n"
    "\n"
    "Syntax: {exe} <Indatei> <Outdatei> [{q}|{h}]\n"
    "\n"
    "Indatei     =  Einzulesende Brailledatei.\n"
    "Outdatei    =  Zu erstellende Brailledatei.\n"
    "{q} oder {h}  =  Zeigt diese Hilfe{also}.\n"
    "{more}"
    "\n"
    "Beispiel: {exe} test.brl test2.brl\n"
    "\n"
)

NAMES_TWO = "Es muss In- und Outdatei angegeben werden!\n"
NAME_ONE = "Es muss genau eine Indatei angegeben werden!\n"
SAME_NAME = "In- und Outdatei dürfen nicht denselben Namen haben!\n"


def unknown_option(option):
    return 'Der Parameter "%s" existiert nicht!\n' % option


def near_option(option):
    """The line after the refusal of an unknown option that names one near it."""
    return "Gemeint ist vielleicht %s.\n" % option


# The last line of a quiet run's refusal of misuse, which shows no help screen.
HELP_POINTER = "Hilfe: {exe} {help}\n"


def value_after_colon(example):
    """Windows: the line after the refusal of a value option typed without its colon."""
    return "Der Wert folgt nach dem Doppelpunkt: %s.\n" % example


def missing_input(name):
    return 'Die Indatei "%s" existiert nicht!\n' % name


def folder_input(name):
    return 'Die Indatei "%s" ist ein Ordner!\n' % name


def unreadable_input(name):
    """The check's refusal of an input in a folder that may not be looked into."""
    return 'Die Indatei "%s" ist nicht lesbar!\n' % name


# The reasons after a failed stage that the cases meet most.
NOT_DECODABLE = "Der Text ist in der Kodierung, die seine BOM nennt, ungültig."
NO_PAGE = "Die Indatei enthält keine Seite."


def missing_folder(folder):
    return 'Der Ordner "%s" existiert nicht.' % folder


def reason(text):
    """The line after a failed stage's message that tells why."""
    return "Grund: %s\n" % text


def empty_input(name):
    return 'Die Indatei "%s" ist leer!\n' % name


def empty_stream(name):
    """The load of a stream that delivered no byte: refused as an empty input."""
    return 'Lade Indatei "%s"...Fehler!\n' % name + empty_input(name)


def names(in_name, out_name):
    return 'Indatei: "%s"\nOutdatei: "%s"\n\n' % (in_name, out_name)


def load(in_name, ok=True, why=None):
    """The load's lines; a failed load's with `why`, the reason it gives."""
    if ok:
        return 'Lade Indatei "%s"...OK.\n' % in_name
    assert why is not None, "a failed load gives its reason"
    return ('Lade Indatei "%s"...Fehler!\n'
            'Die Indatei "%s" konnte nicht geladen werden!\n' % (in_name, in_name)) + reason(why)


def not_braille(in_name, format_name):
    """The load's refusal of a file that starts like a format no Braille text is."""
    return ('Lade Indatei "%s"...Fehler!\n'
            'Die Indatei "%s" ist keine Brailledatei, sondern %s!\n'
            % (in_name, in_name, format_name))


SWAP = "Wechsle Seiten...OK.\n"


def invalid_sheets(sheet_list):
    return 'Die Blattliste "%s" ist ungültig!\n' % sheet_list


def invalid_page_lines(typed):
    return 'Die Zeilenzahl "%s" ist ungültig!\n' % typed


def invalid_format(typed):
    return 'Das Format "%s" ist ungültig!\n' % typed


def format_mismatch(target, where):
    """The exchange's failure where the book does not fit the format `target`
    ("25 Zeilen, 40 Zeichen"), at `where` ("Seite 2: 3 Zeilen")."""
    return ("Wechsle Seiten...Fehler!\n"
            "Das Buch passt nicht ins Format %s (%s)!\n" % (target, where))


def clash(first, second):
    return 'Die Optionen "%s" und "%s" passen nicht zusammen!\n' % (first, second)


def too_few_sheets(sheets):
    """The exchange's failure where a chosen sheet is beyond the book."""
    return ("Wechsle Seiten...Fehler!\n"
            + ("Das Buch hat nur 1 Blatt!\n" if sheets == 1
               else "Das Buch hat nur %d Blätter!\n" % sheets))


def already_exchanged(in_name):
    """The exchange's refusal of a book whose Braille page numbers stand
    exchanged in pairs already."""
    return ("Wechsle Seiten...Fehler!\n"
            'Die Indatei "%s" ist schon getauscht: Ihre Brailleseitenzahlen stehen paarweise'
            " vertauscht!\n"
            "Mit {w} wird sie trotzdem getauscht.\n" % in_name)


def save(out_name, ok=True, beep=False, why=None):
    """The save's lines; a failed save's with `why`, the reason it gives;
    `beep`: a failure's beep where it falls in a log of both streams, right
    after the progress line's dots."""
    if ok:
        return 'Speichere Outdatei "%s"...OK.\n' % out_name
    assert why is not None, "a failed save gives its reason"
    return ('Speichere Outdatei "%s"...%sFehler!\n'
            'Die Outdatei "%s" konnte nicht gespeichert werden!\n'
            % (out_name, "\a" if beep else "", out_name)) + reason(why)


# The encoding the report names for a book without a mark.
ANSI = "ANSI (Codepage 1252)"


def exchanged(in_name, out_name):
    """One book's lines of a run that exchanges it, without the banner."""
    return names(in_name, out_name) + load(in_name) + SWAP + save(out_name)


def success(in_name="in.brl", out_name="out.brl", hints=""):
    """A run that exchanges one book; `hints`: the hints' lines after the
    save, if any, which an empty line and a beep precede."""
    return BLOCK + exchanged(in_name, out_name) + after_save(hints)


def after_save(hints):
    """The hints after an exchange, after an empty line; nothing without hints."""
    return "\n" + hints if hints else ""


ODD_PAGES_HINT = ("Hinweis: Ungerade Seitenzahl: Die letzte Seite bleibt beim Tausch ohne Partner"
                  " ({l} setzt eine Leerseite davor).\n")
def cut_advice(lines):
    """The end of the hints on pages too long: the option that cuts them."""
    return " ({zs}%d teilt sie nach %d Zeilen.)" % (lines, lines)


NO_FORM_FEED_HINT = "Hinweis: Kein Seitenvorschub: Es gibt nichts zu tauschen." + cut_advice(25) + "\n"


def long_pages_hint(first_page, lines, full_lines, others=0):
    """The hint for pages longer than the book's full pages."""
    more = ("" if others == 0 else " (und 1 weitere zu lange Seite)" if others == 1
            else " (und %d weitere zu lange Seiten)" % others)
    return ("Hinweis: Seite %d hat %d Zeilen%s, die vollen Seiten %d: Der Drucker bricht sie um,"
            " und die Seiten danach landen auf der falschen Blattseite.%s\n"
            % (first_page, lines, more, full_lines, cut_advice(full_lines)))


def unpaired_surrogate_hint(page, line, others=0):
    """The hint for halves of UTF-16 surrogate pairs alone."""
    more = ("" if others == 0 else " (und 1 weiteres)" if others == 1
            else " (und %d weitere)" % others)
    return ("Hinweis: Seite %d, Zeile %d enthält ein ungültiges UTF-16-Zeichen%s; %s als U+FFFD"
            " geschrieben.\n" % (page, line, more, "es wird" if others == 0 else "sie werden"))


NO_PAGE_NUMBERS = "Brailleseitenzahlen: keine erkannt\n"


def merge_hint(pages, broken=""):
    """The hint for a book whose last page no form feed ends; `broken`: the
    format that the page the two make breaks, as "3 Zeilen, 40 Zeichen"."""
    return ("Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch verschmelzen die"
            " Seiten %d und %d zu einer Seite%s.\n"
            % (pages - 1, pages, " und sprengen so das Format " + broken if broken else ""))


# The report's verdicts on a book whose exchange they stop.
EXCHANGED_VERDICT = "Nicht prägen – schon getauscht."


def format_verdict(typed):
    """The verdict on a book that does not fit the format `typed` ("25x40")."""
    return "Nicht prägen – passt nicht ins Format %s." % typed


def table_verdict(table):
    """The verdict on a book with a character that does not fit the table."""
    return "Nicht prägen – passt nicht zur Tabelle %s." % table


def embossable(hint):
    """The verdict on a book the exchange takes, by the hints' lines shown."""
    count = hint.count("Hinweis: ")
    if count == 0:
        return "bereit zum Prägen."
    return "prägbar, mit %d %s." % (count, "Hinweis" if count == 1 else "Hinweisen")


def report(encoding, line_ends, pages, sheets, blank_pages, lines, longest, hint="",
           in_name="in.brl", end_mark=False, quiet=False, target="", numbers=NO_PAGE_NUMBERS,
           cut="", verdict=""):
    """A run that loads the input and reports on it; `hint` is the hints' lines, if any;
    `end_mark`: the text ends with an end-of-file mark; `quiet`: only the book's name, the
    report's own lines and its hints; `target`: the format's line after "Zielformat ", if
    any; `numbers`: the lines about the Braille page numbers; `cut`: what the line
    "Seitenlänge" says, if any; `verdict`: what the first line says after "Ergebnis: ",
    where the exchange would refuse the book (else it is embossable, with the hints)."""
    text = ("Ergebnis: %s\n" % (verdict or embossable(hint))
            + "Kodierung: %s\n" % encoding
            + "Zeilenenden: %s\n" % line_ends
            + "Seiten: %d\n" % pages
            + "Blätter (doppelseitig): %d\n" % sheets
            + "Leere Seiten: %d\n" % blank_pages
            + "Zeilen je Seite: %s\n" % lines
            + ("Seitenlänge: %s\n" % cut if cut else "")
            + "Zeichen je Zeile: höchstens %d\n" % longest)
    if target:
        text += "Zielformat %s\n" % target
    if end_mark:
        text += "Dateiende-Zeichen: ja\n"
    text += numbers
    if hint:
        text += "\n" + hint
    if quiet:
        return 'Indatei: "%s"\n' % in_name + text
    return BLOCK + 'Indatei: "%s"\n\n' % in_name + load(in_name) + "\n" + text


# The console's line end in each build; files keep CR LF in both.
LINE_END = {"posix": "\n", "windows": "\r\n"}

POSIX_HELP_ALSO = " (auch --help)"
POSIX_HELP_MORE = (
    "-i          =  Zeigt nur, was in der Indatei steht (auch --info).\n"
    "-l          =  Leerseite vor eine ungerade letzte Seite (auch --leerseite).\n"
    "-w          =  Tauscht auch ein schon getauschtes Buch (auch --wieder).\n"
    "-b LISTE    =  Nur diese Blätter, z. B. 1,4-6 (auch --blaetter=LISTE).\n"
    "-s LISTE    =  Nur die Blätter mit diesen Brailleseiten, z. B. 37,p1-p4 (auch --seiten=LISTE).\n"
    "-f ZxS      =  Format prüfen: höchstens Z Zeilen zu S Zeichen (auch --format=ZxS).\n"
    "-z Z        =  Seiten nach Z Zeilen teilen (auch --zeilen=Z).\n"
    "-t TABELLE  =  In diese Brailletabelle umsetzen, z. B. de-eurobrl6 (auch --tabelle=TABELLE).\n"
    "-q          =  Leise: Nur Fehler werden gemeldet (auch --leise).\n"
    "-n          =  Outdatei neben die Indatei: NAME_getauscht (auch --neben).\n"
    "-o AUSGABE  =  Alle Dateien nacheinander in eine Outdatei (auch --ausgabe=AUSGABE).\n"
    "-k N        =  N Kopien, jede ab einem neuen Blatt (auch --kopien=N).\n"
    "-           =  Als Dateiname: Standardeingabe oder Standardausgabe.\n"
    "--version   =  Zeigt die Version.\n"
    "--          =  Beendet die Optionen: Alles danach ist ein Dateiname.\n"
)

WINDOWS_HELP_MORE = (
    "/I          =  Zeigt nur, was in der Indatei steht.\n"
    "/L          =  Leerseite vor eine ungerade letzte Seite.\n"
    "/W          =  Tauscht auch ein schon getauschtes Buch.\n"
    "/B:LISTE    =  Nur diese Blätter, z. B. 1,4-6.\n"
    "/S:LISTE    =  Nur die Blätter mit diesen Brailleseiten, z. B. 37,p1-p4.\n"
    "/F:ZxS      =  Format prüfen: höchstens Z Zeilen zu S Zeichen.\n"
    "/Z:Z        =  Seiten nach Z Zeilen teilen.\n"
    "/T:TABELLE  =  In diese Brailletabelle umsetzen, z. B. de-eurobrl6.\n"
    "/Q          =  Leise: Nur Fehler werden gemeldet.\n"
    "/N          =  Outdatei neben die Indatei: NAME_getauscht.\n"
    "/O:AUSGABE  =  Alle Dateien nacheinander in eine Outdatei.\n"
    "/K:N        =  N Kopien, jede ab einem neuen Blatt.\n"
    "/E          =  Legt \"Seiten tauschen\" und \"Buch prüfen\" unter \"Senden an\" an.\n"
)


def project_version():
    """The version that project() in CMakeLists.txt gives the program."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CMakeLists.txt")
    with open(path, encoding="utf-8") as f:
        return re.search(r"project\(\s*\S+\s+VERSION\s+([0-9.]+)", f.read()).group(1)


VERSION = project_version()
# What --version writes (POSIX only).
VERSION_LINE = "seitentausch {version}\n"


# The options of the one output and of the copies, in each build.
JOINED_OPTIONS = {
    "posix": dict(ausgabe="-o", kopien="-k", so="-o", sk="-k"),
    "windows": dict(ausgabe="/O:", kopien="/K:", so="/O", sk="/K"),
}


def expand(text, flavour):
    """Fills in the placeholders for one build ("posix" or "windows")."""
    if flavour == "windows":
        values = dict(exe="seitentausch.exe", tag="Win64", o="/", q="/?", h="/H", sep="\\",
                      also="", more=WINDOWS_HELP_MORE, l="/L", i="/I", sb="/B", b="/B:",
                      f="/F:", n="/N", w="/W", sw="/W", z="/Z:", zs="/Z:", t="/T:",
                      s="/S:", ss="/S", help="/?")
    else:
        values = dict(exe="seitentausch", tag="Linux", o="-", q="-?", h="-h", sep="/",
                      also=POSIX_HELP_ALSO, more=POSIX_HELP_MORE, l="-l", i="-i", sb="-b",
                      b="-b", f="-f", n="-n", w="--wieder", sw="-w", z="-z", zs="-z ", t="-t",
                      s="-s", ss="-s", help="--help")
    values.update(JOINED_OPTIONS[flavour])
    values["version"] = VERSION
    for key, value in values.items():
        text = text.replace("{%s}" % key, value)
    return text.replace("\n", LINE_END[flavour])
