"""The program's console texts, written once for every build.

Each text is a Python str with CR LF line ends. Placeholders: {exe} the
program's file name, {tag} the build tag, {o} the option prefix, {q} and {h}
the two help options the help screen names. `expand` fills them in for one
build; the runner then encodes the result in that build's code page.
"""

BLOCK = (
    "\r\n"
    "{exe} V1.01 ({tag})\r\n"
    "Copyright (C) Seitentausch-Projekt 2012-2019\r\n"
    "    E-Mail: seitentausch@example.org, Internet: https://example.org/seitentausch\r\n"
    "\r\n"
)

HELP = (
    "Dieses Programm tauscht ungerade mit gerade Brailleseiten.\r\n"
    "\r\n"
    "Syntax: {exe} <Indatei> <Outdatei> [{q}|{h}]\r\n"
    "\r\n"
    "Indatei     =  Einzulesende Brailledatei.\r\n"
    "Outdatei    =  Zu erstellende Brailledatei.\r\n"
    "{q} oder {h}  =  Zeigt diese Hilfe.\r\n"
    "\r\n"
    "Beispiel: {exe} test.brl test2.brl\r\n"
    "\r\n"
)

NAMES_TWO = "Es muss In- und Outdatei angegeben werden!\r\n"
SAME_NAME = "In- und Outdatei dürfen nicht denselben Namen haben!\r\n"


def unknown_option(option):
    return 'Der Parameter "%s" existiert nicht!\r\n' % option


def missing_input(name):
    return 'Die Indatei "%s" existiert nicht!\r\n' % name


def empty_input(name):
    return 'Die Indatei "%s" ist leer!\r\n' % name


def names(in_name, out_name):
    return 'Indatei: "%s"\r\nOutdatei: "%s"\r\n\r\n' % (in_name, out_name)


def load(in_name, ok=True):
    if ok:
        return 'Lade Indatei "%s"...OK.\r\n' % in_name
    return ('Lade Indatei "%s"...Fehler!\r\n'
            'Die Indatei "%s" konnte nicht geladen werden!\r\n' % (in_name, in_name))


SWAP = "Wechsle Seiten...OK.\r\n"


def save(out_name, ok=True):
    if ok:
        return 'Speichere Outdatei "%s"...OK.\r\n' % out_name
    return ('Speichere Outdatei "%s"...Fehler!\r\n'
            'Die Outdatei "%s" konnte nicht gespeichert werden!\r\n' % (out_name, out_name))


def success(in_name="in.brl", out_name="out.brl"):
    return BLOCK + names(in_name, out_name) + load(in_name) + SWAP + save(out_name)


def expand(text, flavour):
    """Fills in the placeholders for one build ("posix" or "windows")."""
    if flavour == "windows":
        values = dict(exe="seitentausch.exe", tag="Win64", o="/", q="/?", h="/H", sep="\\")
    else:
        values = dict(exe="seitentausch", tag="Linux", o="-", q="-?", h="-h", sep="/")
    for key, value in values.items():
        text = text.replace("{%s}" % key, value)
    return text
