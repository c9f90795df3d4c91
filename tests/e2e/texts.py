"""The program's console texts, written once for every build.

Each text is a Python str whose lines end with "\n". Placeholders: {exe} the
program's file name, {tag} the build tag, {o} the option prefix, {q} and {h}
the two help options the help screen names. `expand` fills them in for one
build and gives every line the console line end of that build (LF on POSIX,
CR LF on Windows); the runner then encodes the result in that build's code
page.
"""

BLOCK = (
    "\n"
    "{exe} V1.01 ({tag})\n"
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
    "{q} oder {h}  =  Zeigt diese Hilfe.\n"
    "\n"
    "Beispiel: {exe} test.brl test2.brl\n"
    "\n"
)

NAMES_TWO = "Es muss In- und Outdatei angegeben werden!\n"
SAME_NAME = "In- und Outdatei dürfen nicht denselben Namen haben!\n"


def unknown_option(option):
    return 'Der Parameter "%s" existiert nicht!\n' % option


def missing_input(name):
    return 'Die Indatei "%s" existiert nicht!\n' % name


def empty_input(name):
    return 'Die Indatei "%s" ist leer!\n' % name


def names(in_name, out_name):
    return 'Indatei: "%s"\nOutdatei: "%s"\n\n' % (in_name, out_name)


def load(in_name, ok=True):
    if ok:
        return 'Lade Indatei "%s"...OK.\n' % in_name
    return ('Lade Indatei "%s"...Fehler!\n'
            'Die Indatei "%s" konnte nicht geladen werden!\n' % (in_name, in_name))


SWAP = "Wechsle Seiten...OK.\n"


def save(out_name, ok=True):
    if ok:
        return 'Speichere Outdatei "%s"...OK.\n' % out_name
    return ('Speichere Outdatei "%s"...Fehler!\n'
            'Die Outdatei "%s" konnte nicht gespeichert werden!\n' % (out_name, out_name))


def success(in_name="in.brl", out_name="out.brl"):
    return BLOCK + names(in_name, out_name) + load(in_name) + SWAP + save(out_name)


# The console's line end in each build; files keep CR LF in both.
LINE_END = {"posix": "\n", "windows": "\r\n"}


def expand(text, flavour):
    """Fills in the placeholders for one build ("posix" or "windows")."""
    if flavour == "windows":
        values = dict(exe="seitentausch.exe", tag="Win64", o="/", q="/?", h="/H", sep="\\")
    else:
        values = dict(exe="seitentausch", tag="Linux", o="-", q="-?", h="-h", sep="/")
    for key, value in values.items():
        text = text.replace("{%s}" % key, value)
    return text.replace("\n", LINE_END[flavour])
