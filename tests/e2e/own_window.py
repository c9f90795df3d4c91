"""Runs of the Windows build in a console window of its own, as Explorer
starts it: a double-click, books dropped on the program, "Senden an".

    own_window.py PROGRAM.exe --emulator wine

Wine gives a program started on a terminal a console that no other process
shares, which is what a window of its own is; the cases run the program on a
pseudo-terminal, answer "Weiter mit der Eingabetaste." with Enter, and
compare what the screen shows (without the terminal's control sequences),
the exit status and the files with what is written here by hand. Exits 77
(skipped) where there is no emulator to run the program with.
"""

import argparse
import fcntl
import os
import pty
import re
import select
import shutil
import struct
import sys
import tempfile
import termios
import time
from dataclasses import dataclass, field

from texts import BLOCK, EXCHANGED_VERDICT, ODD_PAGES_HINT, exchanged, expand, report

SKIP = 77
ENTER_QUESTION = "Weiter mit der Eingabetaste.\n"


@dataclass
class Case:
    name: str
    args: list
    screen: str  # before the question for Enter
    status: int
    files: dict = field(default_factory=dict)
    after: dict = field(default_factory=dict)  # None: the file must not exist


def without_banner(text):
    return text[len(BLOCK):]


BOOK = b"A\r\n\x0cB\r\n\x0c"
BOOK_SWAPPED = b"B\r\n\x0cA\r\n\x0c"
OTHER = b"1\x0c2\x0c3"
OTHER_SWAPPED = b"2\x0c1\x0c3"
# Eight pages whose Braille page numbers (#a is 1) stand exchanged in pairs.
EXCHANGED = b"".join(b"text\r\n  #%s\r\n\x0c" % digit.encode() for digit in "badcfehg")

DESKTOP_HELP = (
    "So arbeiten Sie vom Desktop aus:\n"
    "Ziehen Sie ein Buch oder mehrere auf das Programm. Jedes Buch wird getauscht\n"
    "und neben sich gespeichert: Aus \"buch.brl\" wird \"buch_getauscht.brl\".\n"
    "Oder richten Sie einmal \"Senden an\" ein: Drücken Sie Windows+R und geben Sie\n"
    "\"{path}\" /E ein.\n"
    "Dann tauschen oder prüfen Sie Bücher im Explorer über \"Senden an\".\n"
    "Alle Optionen zeigt \"{exe} /?\" in der Eingabeaufforderung.\n"
    "\n"
)

CASES = [
    Case("one book dropped on the program: exchanged beside itself", ["buch.brl"],
         BLOCK + exchanged("buch.brl", "buch_getauscht.brl"), 0, files={"buch.brl": BOOK},
         after={"buch_getauscht.brl": BOOK_SWAPPED}),
    Case("two books dropped: each beside itself, the second never an output",
         ["titelei.brl", "buch.brl"],
         BLOCK + exchanged("titelei.brl", "titelei_getauscht.brl") + "\n"
         + exchanged("buch.brl", "buch_getauscht.brl"), 0,
         files={"titelei.brl": OTHER, "buch.brl": BOOK},
         after={"titelei_getauscht.brl": OTHER_SWAPPED, "buch_getauscht.brl": BOOK_SWAPPED}),
    Case("a double-click: how to use the program from the desktop", [], BLOCK + DESKTOP_HELP, 0),
    Case("\"Buch prüfen\" with two books and a missing one: each reported, the worst status",
         ["/I", "buch.brl", "fehlt.brl", "titelei.brl"],
         report("ANSI (Codepage 1252)", "CR LF", 2, 1, 0, "1", 1, in_name="buch.brl") + "\n"
         + 'Die Indatei "fehlt.brl" existiert nicht!\n' + "\n"
         + without_banner(report("ANSI (Codepage 1252)", "keine", 3, 2, 0, "1", 1,
                                 ODD_PAGES_HINT, in_name="titelei.brl")),
         2, files={"buch.brl": BOOK, "titelei.brl": OTHER}),
    # Quiet, each report names its book before its verdict. The window's
    # code page (an OEM one) has no en dash: the console shows its nearest,
    # "-", as for every character of its text that the code page lacks.
    Case("\"Buch prüfen\", quiet, with two books: each named before its verdict",
         ["/Q", "/I", "titelei.brl", "buch.brl"],
         report("ANSI (Codepage 1252)", "keine", 3, 2, 0, "1", 1, ODD_PAGES_HINT,
                in_name="titelei.brl", quiet=True)
         + report("ANSI (Codepage 1252)", "CR LF", 8, 4, 0, "2", 4,
                  "Hinweis: Die Seiten stehen paarweise vertauscht (2 1 4 3 ...): Die Datei ist"
                  " schon getauscht.\n", in_name="buch.brl", quiet=True,
                  verdict=EXCHANGED_VERDICT.replace("–", "-"),
                  numbers="Brailleseitenzahlen: 1 bis 8, unten rechts\n"),
         1, files={"titelei.brl": OTHER, "buch.brl": EXCHANGED}),
]


def screen_of(raw):
    """What a terminal shows of `raw`: cursor moves forward as blanks, every
    other control sequence, CR and the beep left out."""
    text = raw.decode("utf-8", "replace")
    text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or "1"), text)
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)
    return text.replace("\r", "").replace("\a", "")


def run_on_terminal(command, folder, timeout=120):
    """Runs `command` in `folder` on a pseudo-terminal, answering the
    question for Enter; returns what it wrote and its exit status."""
    pid, terminal = pty.fork()
    if pid == 0:
        # Wide enough that no line of the program wraps.
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
        os.chdir(folder)
        os.environ["WINEDEBUG"] = "-all"
        os.execvp(command[0], command)
    written = b""
    answered = False
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 0.5)
        if not ready:
            continue
        try:
            data = os.read(terminal, 4096)
        except OSError:  # the program has ended and closed the terminal
            break
        if not data:
            break
        written += data
        if not answered and ENTER_QUESTION.strip() in screen_of(written):
            time.sleep(0.3)  # the program flushes the console's input first
            os.write(terminal, b"\r")
            answered = True
    else:
        os.kill(pid, 9)
    _, status = os.waitpid(pid, 0)
    os.close(terminal)
    return written, os.waitstatus_to_exitcode(status)


def run(case, program, emulator):
    problems = []
    folder = tempfile.mkdtemp(prefix="st-window-")
    try:
        for name, data in case.files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        written, status = run_on_terminal(emulator + [program] + case.args, folder)
        exe = os.path.basename(program)
        path = "Z:" + os.path.abspath(program).replace("/", "\\")
        expected = expand(case.screen + ENTER_QUESTION, "windows").replace("\r\n", "\n")
        expected = expected.replace("{path}", path).replace("{exe}", exe)
        shown = screen_of(written).rstrip("\n") + "\n"
        if shown.lstrip("\n") != expected.lstrip("\n"):
            problems.append("screen\n    expected %r\n    got      %r" % (expected, shown))
        if status != case.status:
            problems.append("exit status %d, expected %d" % (status, case.status))
        for name, data in {**case.files, **case.after}.items():
            path = os.path.join(folder, name)
            if data is None:
                if os.path.exists(path):
                    problems.append("%s exists" % name)
            elif not os.path.exists(path):
                problems.append("%s is missing" % name)
            else:
                with open(path, "rb") as f:
                    if f.read() != data:
                        problems.append("%s holds other bytes" % name)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--emulator", default="")
    options = parser.parse_args()
    emulator = [word for word in options.emulator.split() if word]
    if not emulator or shutil.which(emulator[0]) is None:
        print("no emulator to run the Windows program with")
        return SKIP
    failed = 0
    for case in CASES:
        problems = run(case, os.path.abspath(options.program), emulator)
        print("%s %s" % ("FAIL" if problems else "ok  ", case.name))
        for problem in problems:
            print("  " + problem)
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
