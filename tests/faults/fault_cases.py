"""The fault cases: hostile input, faults of the system and broken output.

Each case is a function of a Scene (its own folder) and an Expect (the
problems it finds); it may return a short note for the report. Besides what
a case checks itself, the runner checks afterwards that every file the case
wrote still holds its bytes.
"""

import os
import signal
import stat
import subprocess
import threading

from harness import CRLF, FF, Skip, mode_of, transcript
import mmap
import time

from setups import (as_nobody, need_root, read_only_disk, run_failing, run_holding_call,
                    run_holding_open, small_disk, terminal)
from texts import (BLOCK, NO_FORM_FEED_HINT, SWAP, empty_stream, folder_input, load, missing_input,
                   names, save, success, unreadable_input)
import fcntl
import resource

CASES = []


def case(name):
    def register(function):
        CASES.append((name, function))
        return function
    return register


IN = "in.brl"
OUT = "out.brl"
MIB = 1 << 20

# The reasons after a failed stage, as the cases meet them: each from the
# error the case makes the system give (EIO on a read is Windows' read fault
# 30, on a write or a close its write fault 29) or from what the run finds.
FULL = "Der Datenträger ist voll."
READ_FAULT = "Systemfehler 30"
WRITE_FAULT = "Systemfehler 29"
INPUT_DENIED = "Der Zugriff auf die Indatei wurde verweigert."
READ_ONLY = "Die Datei ist schreibgeschützt und kann nicht freigegeben werden."
CHANGED = "Die Indatei hat sich während des Laufs geändert."
OUTPUT_IS_INPUT = "Die Outdatei ist zugleich eine Indatei."
OUTPUT_IS_CONSOLE = "Dorthin schreibt dieser Lauf seine Meldungen."
LOCKED = 'Ein anderer Lauf schreibt gerade in "%s".' % OUT


def pages(count, lines=3):
    """Pages of a few lines each, with the characters of 1252 that are not ASCII."""
    return [b"".join(b"Seite %d, Zeile %d: \xe4\xf6\xfc\xdf \x80\x81\r\n" % (n, k)
                     for k in range(lines)) + FF for n in range(1, count + 1)]


def book(page_list):
    """The bytes of a file of these pages and of their exchange. Each page ends
    with a form feed, so the exchange has no line end after its last line."""
    exchanged = []
    for i in range(0, len(page_list), 2):
        exchanged += page_list[i + 1:i + 2] + [page_list[i]]
    return b"".join(page_list), b"".join(exchanged)


DATA, EXCHANGED = book(pages(40))


def until_save(in_name=IN, out_name=OUT):
    return BLOCK + names(in_name, out_name) + load(in_name) + SWAP


def failed_run(expect, run, beeps=(1, 2), statuses=(1, 3)):
    """A run cut short by a fault: a status that tells it, no signal, and
    nothing on standard error but the beeps."""
    expect.that(run.status >= 0, "ended by signal %d" % -run.status)
    expect.that(run.status in statuses, "exit status %d, expected one of %s"
                % (run.status, statuses))
    expect.that(run.stderr in [b"\x07" * n for n in beeps], "standard error %r"
                % run.stderr[-2000:])


def output_absent_or_complete(scene, expect, name=OUT, exchanged=EXCHANGED):
    if os.path.lexists(scene.path(name)):
        expect.holds(scene, name, exchanged)


def remove(scene, name):
    if os.path.lexists(scene.path(name)):
        os.remove(scene.path(name))


def sweep(scene, expect, run_from, on_failure, exchanged=EXCHANGED, stdout_seen=True):
    """Makes one kind of system call fail, from its first call on, from its
    second, from the one in the middle, from its last but one and from its
    last, or from every one where there are no more than eight. `run_from(n)`
    makes the run with the calls failing from the n-th on, or with none
    failing for n None; that run must succeed in full. Returns the number of
    calls."""
    remove(scene, OUT)
    run = run_from(None)
    expect.ended_cleanly(run, 0, beeps=0)
    if stdout_seen:
        expect.stdout(run, success())
    expect.holds(scene, OUT, exchanged)
    calls = run.calls
    expect.that(calls > 0, "the program made no such call")
    firsts = range(1, calls + 1) if calls <= 8 else [1, 2, calls // 2, calls - 1, calls]
    for first in firsts:
        remove(scene, OUT)
        run = run_from(first)
        expect.that(run.met, "no call failed from call %d of %d on" % (first, calls))
        on_failure(run, first)
    return calls


# ------------------------------------------------------------------ disk full

@case("disk full: the output on a small tmpfs")
def _(scene, expect):
    data, exchanged = book(pages(4000))
    scene.write(IN, data)
    out = "voll/out.brl"
    with small_disk(scene, "voll", "64k"):
        run = scene.run([IN, out])
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save(IN, out) + save(out, ok=False, why=FULL))
        # The new file that took what the disk held is gone with the save.
        expect.absent(scene, out)
        expect.that(os.listdir(scene.path("voll")) == [], "the save left %s behind"
                    % os.listdir(scene.path("voll")))


@case("disk full: an existing output on a small tmpfs keeps the old book")
def _(scene, expect):
    data, _ = book(pages(4000))
    scene.write(IN, data)
    out = "voll/out.brl"
    with small_disk(scene, "voll", "64k"):
        scene.write(out, b"das alte Buch\r\n\x0c", mode=0o640)
        run = scene.run([IN, out])
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save(IN, out) + save(out, ok=False, why=FULL))
        expect.that(mode_of(scene.path(out)) == 0o640, "the output's rights were changed")
        expect.that(os.listdir(scene.path("voll")) == ["out.brl"], "the save left %s behind"
                    % os.listdir(scene.path("voll")))
        expect.holds(scene, out, scene.originals.pop(out))  # before the disk goes


def device_as_output(title, device):
    """A device named as the output: the save fails, and the device stays as it was."""
    @case(title)
    def _(scene, expect):
        scene.write(IN, DATA)
        before = os.stat(device)
        run = scene.run([IN, device], timeout=30)
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save(IN, device) + save(device, ok=False, why=FULL))
        after = os.stat(device)
        expect.that((after.st_mode, after.st_rdev) == (before.st_mode, before.st_rdev),
                    "%s was changed" % device)


device_as_output("disk full: /dev/full as the output", "/dev/full")


# ------------------------------------------------------------------ rights

@case("no rights: the output in a read-only folder")
def _(scene, expect):
    nobody = as_nobody(scene)
    scene.write(IN, DATA)
    scene.folder_of("nur_lesen", 0o555)
    out = "nur_lesen/out.brl"
    run = scene.run([IN, out], **nobody)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save(IN, out)
                  + save(out, ok=False, why='Keine Schreibrechte im Ordner "nur_lesen".'))
    expect.absent(scene, out)


@case("no rights: an unreadable input")
def _(scene, expect):
    nobody = as_nobody(scene)
    scene.write(IN, DATA, mode=0o600)
    scene.folder_of("frei", 0o777)
    out = "frei/out.brl"
    run = scene.run([IN, out], **nobody)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, BLOCK + names(IN, out) + load(IN, ok=False, why=INPUT_DENIED))
    expect.absent(scene, out)


@case("no rights: another user's output file stays as it was")
def _(scene, expect):
    nobody = as_nobody(scene)
    scene.write(IN, DATA)
    scene.folder_of("frei", 0o777)
    out = "frei/out.brl"
    scene.write(out, b"Das Buch eines anderen\r\n", mode=0o644)
    run = scene.run([IN, out], **nobody)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save(IN, out) + save(out, ok=False, why=READ_ONLY))
    expect.that(mode_of(scene.path(out)) == 0o644, "the output file's rights were changed")


# ------------------------------------------------------------------ reasons

@case("reasons: a read-only mount protects a new name and an existing output alike")
def _(scene, expect):
    scene.write(IN, DATA)
    old = b"das alte Buch\r\n\x0c"
    with read_only_disk(scene, "nur_lesen", {"alt.brl": old}) as path:
        for out in ["nur_lesen/neu.brl", "nur_lesen/alt.brl"]:
            run = scene.run([IN, out])
            expect.ended_cleanly(run, 1, beeps=1)
            expect.stdout(run, until_save(IN, out)
                          + save(out, ok=False, why="Das Laufwerk ist schreibgeschützt."))
        expect.that(sorted(os.listdir(path)) == ["alt.brl"], "the save left %s" % os.listdir(path))
        with open(os.path.join(path, "alt.brl"), "rb") as f:
            expect.that(f.read() == old, "the old output was changed")


@case("reasons: a book beyond the largest file the process may write is too large")
def _(scene, expect):
    data, _ = book(pages(4000))
    scene.write(IN, data)

    def limit_file_size():
        # SIGXFSZ stays ignored, as the program sets it: the write fails with EFBIG.
        resource.setrlimit(resource.RLIMIT_FSIZE, (64 * 1024, resource.RLIM_INFINITY))

    run = scene.run([IN, OUT], preexec_fn=limit_file_size)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save()
                  + save(OUT, ok=False, why="Die Datei wird größer, als das System erlaubt."))
    expect.absent(scene, OUT)


@case("reasons: an output whose lock another run holds")
def _(scene, expect):
    scene.write(IN, DATA)
    old = b"das Buch des anderen Laufs\r\n"
    with open(scene.path(OUT), "wb") as f:
        f.write(old)
    with open(scene.path(OUT), "rb") as holder:
        fcntl.flock(holder, fcntl.LOCK_EX)
        run = scene.run([IN, OUT])
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save() + save(OUT, ok=False, why=LOCKED))
    expect.holds(scene, OUT, old)


@case("reasons: a device without its hardware is not connected")
def _(scene, expect):
    need_root("making a device file")
    scene.write(IN, DATA)
    device = scene.path("lp0")
    # A character device of a major number for local use, which no driver
    # of the machine takes: its open fails with ENXIO.
    try:
        os.mknod(device, 0o666 | stat.S_IFCHR, os.makedev(240, 0))
    except OSError as error:
        raise Skip("the machine forbids making a device file: %s" % error)
    run = scene.run([IN, "lp0"])
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save(IN, "lp0")
                  + save("lp0", ok=False, why='Das Gerät "lp0" ist nicht angeschlossen.'))
    expect.that(stat.S_ISCHR(os.stat(device).st_mode), "the device was replaced")


@case("reasons: a book in a folder that may not be looked into is refused as not readable")
def _(scene, expect):
    nobody = as_nobody(scene)
    scene.write("geheim/in.brl", DATA)
    os.chmod(scene.path("geheim"), 0o700)
    scene.folder_of("frei", 0o777)
    run = scene.run(["geheim/in.brl", "frei/out.brl"], **nobody)
    expect.ended_cleanly(run, 2, beeps=1)
    expect.stdout(run, BLOCK + unreadable_input("geheim/in.brl"))
    expect.absent(scene, "frei/out.brl")


# ------------------------------------------------------------------ standard output

# The banner fills the 128-byte buffer of a redirected standard output; that
# write fails, and the failure report then waits in the emptied buffer until
# the program ends. Its write fails there too: the report never got out (3).

@case("standard output on /dev/full")
def _(scene, expect):
    scene.write(IN, DATA)
    with open("/dev/full", "wb") as full:
        run = scene.run([IN, OUT], stdout=full)
    expect.ended_cleanly(run, 3, beeps=1)
    expect.absent(scene, OUT)


@case("standard output on /dev/full: the version line")
def _(scene, expect):
    # Scripts read the line; when it cannot be written, the run has failed.
    with open("/dev/full", "wb") as full:
        run = scene.run(["--version"], stdout=full)
    expect.ended_cleanly(run, 3, beeps=1)


@case("standard output on a pipe whose reader has gone")
def _(scene, expect):
    scene.write(IN, DATA)
    reader, writer = os.pipe()
    os.close(reader)
    try:
        run = scene.run([IN, OUT], stdout=writer)
    finally:
        os.close(writer)
    expect.ended_cleanly(run, 3, beeps=1)
    expect.absent(scene, OUT)


@case("standard output on a terminal that has gone")
def _(scene, expect):
    scene.write(IN, DATA)
    with terminal() as (master, slave, _):
        os.close(master)
        run = scene.run([IN, OUT], stdout=slave)
    # Whether the system still calls it a terminal (the report fails at
    # once) or not (the report fails when the program ends), the report
    # never got out.
    expect.ended_cleanly(run, 3, beeps=1)
    expect.absent(scene, OUT)


@case("standard output closed")
def _(scene, expect):
    scene.write(IN, DATA)
    run = scene.run([IN, OUT], stdout=subprocess.DEVNULL, preexec_fn=lambda: os.close(1))
    expect.ended_cleanly(run, 3, beeps=1)
    expect.absent(scene, OUT)


@case("standard error closed: the beeps go nowhere, and into no file")
def _(scene, expect):
    scene.write(IN, DATA)

    def close_standard_error():
        # A file the program opens may now get the number of standard error.
        os.close(2)

    run = scene.run([IN, OUT], preexec_fn=close_standard_error)
    expect.ended_cleanly(run, 0, beeps=0)
    expect.stdout(run, success())
    expect.holds(scene, OUT, EXCHANGED)
    run = scene.run([IN, "/dev/full"], preexec_fn=close_standard_error)
    expect.ended_cleanly(run, 1, beeps=0)
    expect.stdout(run, until_save(IN, "/dev/full") + save("/dev/full", ok=False, why=FULL))


@case("standard output to a file fails from its n-th write on")
def _(scene, expect):
    scene.write(IN, DATA)
    log = scene.path("stdout.txt")
    whole = transcript(success())

    def run_from(first):
        with open(log, "wb") as f:
            run = run_failing(scene, [IN, OUT], "write", log, "ENOSPC", first, stdout=f)
        with open(log, "rb") as f:
            run.stdout = f.read()
        return run

    def on_failure(run, first):
        expect.that(whole.startswith(run.stdout) and len(run.stdout) < len(whole),
                    "failing from write %d on, standard output %r is not the start of a run's"
                    % (first, run.stdout))
        if run.status == 0:
            # Only the last write, when the program ends, failed; that one is
            # let go, and the exchange itself went through.
            expect.ended_cleanly(run, 0, beeps=0)
            expect.holds(scene, OUT, EXCHANGED)
            return
        # The report waits in the buffer that the failed write emptied, and
        # its write at the end fails as well: it never got out.
        failed_run(expect, run, statuses=(3,))
        output_absent_or_complete(scene, expect)

    return "%d calls" % sweep(scene, expect, run_from, on_failure)


@case("standard output on a terminal fails from its n-th write on")
def _(scene, expect):
    scene.write(IN, DATA)
    with terminal() as (_, slave, name):
        def run_from(first):
            return run_failing(scene, [IN, OUT], "write", name, "EIO", first, stdout=slave)

        def on_failure(run, first):
            # A terminal takes each text at once, so the report fails too.
            failed_run(expect, run, statuses=(3,))
            output_absent_or_complete(scene, expect)

        return "%d calls" % sweep(scene, expect, run_from, on_failure, stdout_seen=False)


@case("standard output on a terminal fails at the save's \"OK.\" alone: the book is saved")
def _(scene, expect):
    scene.write(IN, DATA)
    with terminal() as (master, slave, name):
        def run_from(first):
            run = run_failing(scene, [IN, OUT], "write", name, "EIO", first, only=True,
                              stdout=slave)
            os.set_blocking(master, False)
            run.stdout = b""
            try:
                while chunk := os.read(master, 1 << 16):
                    run.stdout += chunk
            except BlockingIOError:
                pass
            return run

        clean = run_from(None)
        expect.ended_cleanly(clean, 0, beeps=0)
        expect.stdout(clean, success())
        # A terminal takes each text at once: the run's last write is the
        # save's "OK.", and the save is done when it is written.
        remove(scene, OUT)
        run = run_from(clean.calls)
        expect.that(run.met, "the last write never failed")
        expect.holds(scene, OUT, EXCHANGED)
        # A failure of the console, reported as the run reports one, and no
        # failed save.
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save() + 'Speichere Outdatei "out.brl"...\n'
                      "EInOutError: E/A-Fehler 29\n")


# ------------------------------------------------------------------ failing file calls

def failing_file_call(scene, syscall, name, error):
    """`run_from` for a sweep over the calls of `syscall` on the file `name`."""
    path = scene.path(name)
    return lambda first: run_failing(scene, [IN, OUT], syscall, path, error, first)


@case("reading the input fails at its n-th read")
def _(scene, expect):
    data, exchanged = book(pages(30000))  # read in several pieces
    scene.write(IN, data)

    def on_failure(run, first):
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, BLOCK + names(IN, OUT) + load(IN, ok=False, why=READ_FAULT))
        expect.absent(scene, OUT)

    calls = sweep(scene, expect, failing_file_call(scene, "read", IN, "EIO"), on_failure,
                  exchanged)
    return "%d calls" % calls


def failed_save(scene, expect, exchanged, why, in_place=False):
    """A failed save that gives the reason `why`: a named output that is
    replaced is left as it was (the sweeps remove it before each run:
    absent); one written in place is left with at most the start of the
    book."""
    def on_failure(run, first):
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save() + save(OUT, ok=False, why=why))
        if in_place:
            expect.that(os.path.isfile(scene.path(OUT)), "the failed save left no file")
            expect.failed_save_left(scene, OUT, exchanged)
        else:
            expect.absent(scene, OUT)
            left = [name for name in os.listdir(scene.folder) if name.startswith(".")]
            expect.that(not left, "the failed save left %s behind" % left)
    return on_failure


SECOND_NAME = "zweiter Name.brl"


def failing_call_in_place(scene, syscall, error):
    """`run_from` for a sweep over the calls of `syscall` on the output, made
    anew before each run as a file of two names, which the save writes in
    place."""
    path = scene.path(OUT)

    def run_from(first):
        remove(scene, SECOND_NAME)
        with open(path, "wb"):
            pass
        os.link(path, scene.path(SECOND_NAME))
        return run_failing(scene, [IN, OUT], syscall, path, error, first)
    return run_from


@case("reading the input again for the save fails at its n-th read")
def _(scene, expect):
    data, exchanged = book(pages(30000))  # read again in several windows
    scene.write(IN, data)
    calls = sweep(scene, expect, failing_file_call(scene, "pread64", IN, "EIO"),
                  failed_save(scene, expect, exchanged, READ_FAULT), exchanged)
    return "%d calls" % calls


@case("writing the output fails at its n-th write")
def _(scene, expect):
    data, exchanged = book(pages(30000))
    scene.write(IN, data)
    # The book's writes are its only writev calls: the console writes with write.
    calls = sweep(scene, expect,
                  lambda first: run_failing(scene, [IN, OUT], "writev", None, "ENOSPC", first),
                  failed_save(scene, expect, exchanged, FULL), exchanged)
    return "%d calls" % calls


@case("writing a hard-linked output in place fails at its n-th write")
def _(scene, expect):
    data, exchanged = book(pages(30000))
    scene.write(IN, data)
    calls = sweep(scene, expect, failing_call_in_place(scene, "writev", "ENOSPC"),
                  failed_save(scene, expect, exchanged, FULL, in_place=True), exchanged)
    return "%d calls" % calls


@case("writing the new file fails at its n-th write: the existing output keeps the old book")
def _(scene, expect):
    data, exchanged = book(pages(30000))
    scene.write(IN, data)
    old = b"das alte Buch\r\n\x0c"
    clean = run_failing(scene, [IN, OUT], "writev", None, "ENOSPC", None)
    calls = clean.calls
    for first in [1, 2, calls // 2, calls]:
        scene.write(OUT, old, mode=0o604)
        run = run_failing(scene, [IN, OUT], "writev", None, "ENOSPC", first)
        expect.that(run.met, "no call failed from call %d of %d on" % (first, calls))
        failed_run(expect, run, beeps=(1,), statuses=(1,))
        expect.that(mode_of(scene.path(OUT)) == 0o604, "the output's rights were changed")
        left = [name for name in os.listdir(scene.folder) if name.startswith(".")]
        expect.that(not left, "the failed save left %s behind" % left)
    return "%d calls" % calls


@case("emptying the output fails")
def _(scene, expect):
    # Only an output written in place is emptied: here one of two names.
    scene.write(IN, DATA)
    with open(scene.path(OUT), "wb") as f:
        f.write(b"old contents")
    os.link(scene.path(OUT), scene.path(SECOND_NAME))
    run = failing_file_call(scene, "ftruncate", OUT, "EIO")(1)
    expect.that(run.met, "the output was never emptied")
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save() + save(OUT, ok=False, why=WRITE_FAULT))
    expect.holds(scene, OUT, b"old contents")
    remove(scene, OUT)
    calls = sweep(scene, expect, failing_call_in_place(scene, "ftruncate", "EIO"),
                  failed_save(scene, expect, EXCHANGED, WRITE_FAULT, in_place=True))
    expect.that(calls == 1, "the output was emptied %d times, expected once" % calls)


@case("closing the output fails")
def _(scene, expect):
    scene.write(IN, DATA)
    run = failing_file_call(scene, "close", OUT, "EIO")(1)
    expect.that(run.met, "the output was never closed")
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save() + save(OUT, ok=False, why=WRITE_FAULT))
    # Every byte was written and in place before the close: the save fails
    # all the same.
    expect.holds(scene, OUT, EXCHANGED)


# ------------------------------------------------------------------ special files

def special_input(name, make, message):
    @case("special file as input: %s" % name)
    def _(scene, expect):
        path = make(scene)
        run = scene.run([path, OUT], timeout=30)
        expect.ended_cleanly(run, 2, beeps=1)
        expect.stdout(run, BLOCK + message(path))
        expect.absent(scene, OUT)


def empty_stream_input(name):
    """A stream that delivers no byte is known to be empty only once the load has read it."""
    return names(name, OUT) + empty_stream(name)


special_input("/dev/null, a device without a byte", lambda scene: "/dev/null", empty_stream_input)
special_input("a folder", lambda scene: os.path.basename(scene.folder_of("ordner")),
              folder_input)


@case("special file as input: a FIFO whose writer comes late and sends nothing")
def _(scene, expect):
    os.mkfifo(scene.path("fifo"))
    process = scene.start(["fifo", OUT])
    time.sleep(0.5)  # the program waits for a writer, as every reader of a FIFO does
    os.close(os.open(scene.path("fifo"), os.O_WRONLY))
    run = scene.finish(process, timeout=30)
    expect.ended_cleanly(run, 2, beeps=1)
    expect.stdout(run, BLOCK + empty_stream_input("fifo"))
    expect.absent(scene, OUT)


@case("special file as input: /dev/zero fills the temporary folder: a failed load, nothing left")
def _(scene, expect):
    with small_disk(scene, "tmp", "64k") as folder:
        run = scene.run(["/dev/zero", OUT], timeout=60, env={"TMPDIR": folder})
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, BLOCK + names("/dev/zero", OUT) + load("/dev/zero", ok=False, why=FULL))
        left = os.listdir(folder)
        expect.that(not left, "the copy left %s behind" % left)
    expect.absent(scene, OUT)


@case("special file as output: /dev/null takes the book as a stream")
def _(scene, expect):
    scene.write(IN, DATA)
    before = os.stat("/dev/null")
    run = scene.run([IN, "/dev/null"], timeout=30)
    expect.ended_cleanly(run, 0, beeps=0)
    expect.stdout(run, until_save(IN, "/dev/null") + save("/dev/null"))
    after = os.stat("/dev/null")
    expect.that((after.st_mode, after.st_rdev) == (before.st_mode, before.st_rdev),
                "/dev/null was changed")


@case("special file as output: a FIFO's reader receives exactly the book")
def _(scene, expect):
    data, exchanged = book(pages(4000))  # more than a pipe holds
    scene.write(IN, data)
    os.mkfifo(scene.path("fifo"), 0o600)
    # The reader is there before the program opens the FIFO.
    reader = os.open(scene.path("fifo"), os.O_RDONLY | os.O_NONBLOCK)
    try:
        process = scene.start([IN, "fifo"])
        received = b""
        while True:
            try:
                chunk = os.read(reader, 1 << 16)
            except BlockingIOError:
                chunk = None
            if chunk:
                received += chunk
            elif process.poll() is not None and chunk == b"":
                break  # no writer, and the program has ended
            else:
                time.sleep(0.001)
        run = scene.finish(process, timeout=60)
    finally:
        os.close(reader)
    expect.ended_cleanly(run, 0, beeps=0)
    expect.stdout(run, until_save(IN, "fifo") + save("fifo"))
    expect.that(received == exchanged, "the reader received %d bytes, expected the %d of the book"
                % (len(received), len(exchanged)))
    expect.that(stat.S_ISFIFO(os.lstat(scene.path("fifo")).st_mode), "the FIFO was replaced")
    expect.that(mode_of(scene.path("fifo")) == 0o600, "the FIFO's rights were changed")


@case("special file as output: a FIFO without a reader")
def _(scene, expect):
    data, _ = book(pages(4000))  # more than a pipe holds
    scene.write(IN, data)
    os.mkfifo(scene.path("fifo"))
    run = scene.run([IN, "fifo"], timeout=30)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save(IN, "fifo")
                  + save("fifo", ok=False, why='Niemand liest aus "fifo".'))
    expect.that(stat.S_ISFIFO(os.lstat(scene.path("fifo")).st_mode), "the FIFO was replaced")


# ------------------------------------------------------------------ standard streams

@case("standard input copied to a full temporary folder: a failed load that leaves nothing")
def _(scene, expect):
    data, _ = book(pages(4000))  # more than the small disk holds
    scene.write(IN, data)
    with small_disk(scene, "tmp", "64k") as folder:
        with open(scene.path(IN), "rb") as source:
            feeder = subprocess.Popen(["cat"], stdin=source, stdout=subprocess.PIPE)
            try:
                run = scene.finish(scene.start(["-", OUT], stdin=feeder.stdout,
                                               env={"TMPDIR": folder}))
            finally:
                feeder.stdout.close()
                feeder.kill()
                feeder.wait()
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, BLOCK + names("-", OUT) + load("-", ok=False, why=FULL))
        left = os.listdir(folder)
        expect.that(not left, "the copy left %s behind" % left)
    expect.absent(scene, OUT)


@case("the book into a pipe with a full temporary folder: a failed save, the pipe gets nothing")
def _(scene, expect):
    data, _ = book(pages(4000))  # more than the small disk holds
    scene.write(IN, data)
    with small_disk(scene, "tmp", "64k") as folder:
        run = scene.run([IN, "-"], env={"TMPDIR": folder})
        left = os.listdir(folder)
    expect.that(run.status == 1, "exit status %d, expected 1" % run.status)
    expect.that(run.stdout == b"", "the pipe received %d bytes" % len(run.stdout))
    expect.that(run.stderr == transcript(until_save(IN, "-")
                                         + save("-", ok=False, beep=True, why=FULL)),
                "standard error %r" % run.stderr[-300:])
    expect.that(not left, "the copy left %s behind" % left)


@case("standard output breaks while the book goes there: a failed save, told on standard error")
def _(scene, expect):
    data, _ = book(pages(4000))
    scene.write(IN, data)
    with open("/dev/full", "wb") as full:
        run = scene.finish(scene.start([IN, "-"], stdout=full))
    expect.that(run.status == 1, "exit status %d, expected 1" % run.status)
    expect.that(run.stderr == transcript(until_save(IN, "-")
                                         + save("-", ok=False, beep=True, why=FULL)),
                "standard error %r" % run.stderr[-300:])


@case("standard output and standard error broken: a clean exit with status 3")
def _(scene, expect):
    scene.write(IN, DATA)
    with open("/dev/full", "wb") as full:
        run = scene.finish(scene.start([IN, "-"], stdout=full, stderr=full))
    expect.that(run.status == 3, "exit status %d, expected 3" % run.status)


# ------------------------------------------------------------------ standard error onto the book

def console_kept_off(title, args, out_to, err_to, book_at, made=False):
    """Standard error (and standard output) opened onto the book, the input or
    the book's pipe: neither takes a byte of the console's, the book is exact,
    and the exit status is that of the same run with both streams on pipes.
    `out_to`, `err_to`: (file, mode) or None for a pipe; `err_to` "2>&1" for
    standard output's own. `book_at`: the output's file, "pipe" for standard
    output's pipe, None where the run makes no book. `made`: the book is made
    though the run fails (a later book of `-n` is refused)."""
    @case("standard error onto the book or the input: " + title)
    def _(scene, expect):
        scene.write(IN, DATA)
        plain = scene.run(args)
        if book_at not in (None, "pipe"):
            remove(scene, book_at)
        opened = {}

        def stream(to):
            if to is None:
                return subprocess.PIPE
            name, mode = to
            if name not in opened:
                opened[name] = open(scene.path(name), mode)
            return opened[name]

        out = stream(out_to)
        err = subprocess.STDOUT if err_to == "2>&1" else stream(err_to)
        try:
            run = scene.run(args, stdout=out, stderr=err)
        finally:
            for f in opened.values():
                f.close()
        expect.that(run.status == plain.status, "exit status %d, without the redirection %d"
                    % (run.status, plain.status))
        exchanged = EXCHANGED if plain.status == 0 or made else b""
        if book_at == "pipe":
            expect.that(run.stdout == exchanged, "the pipe received %d bytes %r..., expected %d"
                        % (len(run.stdout), run.stdout[:60], len(exchanged)))
        elif book_at is not None:
            expect.holds(scene, book_at, exchanged)
        else:
            expect.absent(scene, OUT)
            if out_to is None:
                expect.that(run.stdout == plain.stdout, "standard output %r" % run.stdout[-300:])
        if err_to is None:
            expect.that(run.stderr == plain.stderr, "standard error %r" % run.stderr[-300:])
        # The runner checks that the input still holds its bytes.


console_kept_off("> out.brl 2>&1", [IN, OUT], (OUT, "wb"), "2>&1", OUT)
console_kept_off(">> in.brl 2>&1", [IN, OUT], (IN, "ab"), "2>&1", OUT)
console_kept_off("2>> in.brl", [IN, OUT], None, (IN, "ab"), OUT)
console_kept_off("- > out.brl 2>&1", [IN, "-"], (OUT, "wb"), "2>&1", OUT)
console_kept_off("- 2>&1 into a pipe", [IN, "-"], None, "2>&1", "pipe")
console_kept_off("- > out.brl 2>> in.brl", [IN, "-"], (OUT, "wb"), (IN, "ab"), OUT)
console_kept_off("a refusal's beep, -b 99 2>> in.brl", ["-b", "99", IN, OUT], None, (IN, "ab"),
                 None)
console_kept_off("a refusal, -b 99 - 2>&1 into a pipe", ["-b", "99", IN, "-"], None, "2>&1", "pipe")
console_kept_off("-q - 2>&1 into a pipe", ["-q", IN, "-"], None, "2>&1", "pipe")
console_kept_off("-i >> in.brl 2>&1", ["-i", IN], (IN, "ab"), "2>&1", None)
console_kept_off("-n >> in.brl 2>&1", ["-n", IN], (IN, "ab"), "2>&1", "in_getauscht.brl")
console_kept_off("-n, a later book refused, 2>> the first one's output beside",
                 ["-n", IN, "fehlt.brl"], None, ("in_getauscht.brl", "ab"), "in_getauscht.brl",
                 made=True)


# ------------------------------------------------------------------ races

@case("the input removed between the check and the load")
def _(scene, expect):
    scene.write(IN, DATA)

    def take_away():
        os.rename(scene.path(IN), scene.path("weg.brl"))
        scene.moved(IN, "weg.brl")

    run, held = run_holding_open(scene, [IN, OUT], IN, take_away)
    expect.that(held, "the load never opened %s" % IN)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, BLOCK + names(IN, OUT)
                  + load(IN, ok=False, why="Die Indatei existiert nicht mehr."))
    expect.absent(scene, OUT)


@case("the input replaced by a folder between the check and the load")
def _(scene, expect):
    scene.write(IN, DATA)

    def replace():
        os.rename(scene.path(IN), scene.path("weg.brl"))
        scene.moved(IN, "weg.brl")
        os.mkdir(scene.path(IN))

    run, held = run_holding_open(scene, [IN, OUT], IN, replace)
    expect.that(held, "the load never opened %s" % IN)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, BLOCK + names(IN, OUT) + load(IN, ok=False, why=INPUT_DENIED))
    expect.that(os.path.isdir(scene.path(IN)) and not os.listdir(scene.path(IN)),
                "the folder that replaced the input was changed")
    expect.absent(scene, OUT)


@case("the output's folder removed before the save")
def _(scene, expect):
    scene.write(IN, DATA)
    scene.folder_of("ziel")
    out = "ziel/out.brl"

    run, held = run_holding_open(scene, [IN, out], out, lambda: os.rmdir(scene.path("ziel")))
    expect.that(held, "the save never opened %s" % out)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save(IN, out)
                  + save(out, ok=False, why='Der Ordner "ziel" existiert nicht.'))
    expect.absent(scene, "ziel")


@case("the input changed between the load and the save")
def _(scene, expect):
    scene.write(IN, DATA)
    changed = DATA.replace(b"Seite 1,", b"Seite X,") + b"mehr"

    def change():
        scene.write(IN, changed)

    run, held = run_holding_open(scene, [IN, OUT], OUT, change)
    expect.that(held, "the save never opened %s" % OUT)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save() + save(OUT, ok=False, why=CHANGED))
    expect.holds(scene, IN, changed)
    # Never a mixed book: the output stays as it was, missing.
    expect.absent(scene, OUT)


def output_turned_into_input(title, options):
    """The output name made a link to the input after the argument check: the
    save refuses it, also where it reads the book from a copy of its cut pages."""
    @case("the output turned into a link to the input before the save" + title)
    def _(scene, expect):
        scene.write(IN, DATA)

        def link():
            os.symlink(IN, scene.path(OUT))

        run, held = run_holding_open(scene, options + [IN, OUT], OUT, link)
        expect.that(held, "the save never opened %s" % OUT)
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save() + save(OUT, ok=False, why=OUTPUT_IS_INPUT))
        expect.holds(scene, IN, DATA)


output_turned_into_input("", [])
output_turned_into_input(", its pages cut", ["-z", "2"])


def output_turned_onto_standard_output(title, target, to_file):
    """The output name made a link onto the program's own standard output
    after the argument check: the save refuses it, and standard output, where
    the console's text goes, receives that text alone and no byte of the book."""
    @case("the output turned onto standard output before the save: " + title)
    def _(scene, expect):
        scene.write(IN, DATA)
        log = scene.path("log.txt")

        def link():
            os.symlink(target, scene.path(OUT))

        if to_file:
            with open(log, "wb") as f:
                run, held = run_holding_open(scene, [IN, OUT], OUT, link, stdout=f)
            with open(log, "rb") as f:
                run.stdout = f.read()
        else:
            run, held = run_holding_open(scene, [IN, OUT], OUT, link)
        expect.that(held, "the save never opened %s" % OUT)
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save() + save(OUT, ok=False, why=OUTPUT_IS_CONSOLE))


output_turned_onto_standard_output("a link to the file standard output writes", "log.txt", True)
output_turned_onto_standard_output("/dev/stdout on a file", "/dev/stdout", True)
output_turned_onto_standard_output("/proc/self/fd/1 on a pipe", "/proc/self/fd/1", False)


def run_holding_first_write(scene, args, while_held):
    """Runs the program and holds the save's first write of the book (the
    console writes with write, not writev), when it has read its first
    window of the input and made the new file for the output."""
    return run_holding_call(scene, args, None, "writev", b"writev(", while_held)


@case("the input appended to during the save")
def _(scene, expect):
    scene.write(IN, DATA)
    appended = DATA + b"Seite 41\r\n\x0c"

    def append():
        with open(scene.path(IN), "ab") as f:
            f.write(appended[len(DATA):])
        scene.originals[IN] = appended

    run, held = run_holding_first_write(scene, [IN, OUT], append)
    expect.that(held, "the save never wrote %s" % OUT)
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save() + save(OUT, ok=False, why=CHANGED))
    # The pages the load found are all there, but the book is no longer
    # the one it found: the output stays as it was, missing.
    expect.absent(scene, OUT)


def changed_behind_the_clock(title, change, options=()):
    """The input rewritten in place while the save runs, far behind the
    window it has read, with its old time put back: the size and the time of
    the file are as the load found them, and only its pages tell. `options`:
    those of the run, such as a cut of the pages that leaves them as they
    are, so that the save reads them from the file itself."""
    @case("the input changed during the save, its time put back: " + title)
    def _(scene, expect):
        data, _ = book(pages(30000))  # several windows
        scene.write(IN, data)
        changed = change(data)
        expect.that(len(changed) == len(data) and changed != data, "the change is not one")
        at = next(i for i, (a, b) in enumerate(zip(data, changed)) if a != b)
        expect.that(at > MIB, "the change lies in the first window")

        def rewrite():
            before = os.stat(scene.path(IN))
            with open(scene.path(IN), "r+b") as f:
                f.seek(at)
                f.write(changed[at:at + 1])
            os.utime(scene.path(IN), ns=(before.st_atime_ns, before.st_mtime_ns))
            scene.originals[IN] = changed

        run, held = run_holding_first_write(scene, list(options) + [IN, OUT], rewrite)
        expect.that(held, "the save never wrote %s" % OUT)
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save() + save(OUT, ok=False, why=CHANGED))
        # No book of two versions is left under the output's name.
        expect.absent(scene, OUT)


def far_byte(data, old, new):
    at = data.index(old, len(data) - MIB)
    return data[:at] + new + data[at + len(old):]


changed_behind_the_clock("one character", lambda data: far_byte(data, b"Seite", b"Seitx"))
changed_behind_the_clock("a lone LF in a book of CR LF", lambda data: far_byte(data, b"\r\n", b"x\n"))
changed_behind_the_clock("one character, its pages cut where longer than 4 lines",
                         lambda data: far_byte(data, b"Seite", b"Seitx"), ["-z", "4"])


@case("the input changed during the save through a shared mapping whose page is dirty already")
def _(scene, expect):
    data, _ = book(pages(30000))
    scene.write(IN, data)
    at = data.index(b"Seite", len(data) - MIB)
    with open(scene.path(IN), "r+b") as f, mmap.mmap(f.fileno(), 0) as mapping:
        # The first write to the page makes it dirty and moves the file's time;
        # the second, to the page that is dirty already, moves nothing.
        mapping[at] = ord("s")
        scene.originals[IN] = bytes(mapping)

        def write_through_mapping():
            before = os.stat(scene.path(IN)).st_mtime_ns
            mapping[at + 1] = ord("E")
            scene.originals[IN] = bytes(mapping)
            write_through_mapping.time_moved = os.stat(scene.path(IN)).st_mtime_ns != before

        write_through_mapping.time_moved = None
        run, held = run_holding_first_write(scene, [IN, OUT], write_through_mapping)
        expect.that(held, "the save never wrote %s" % OUT)
        expect.ended_cleanly(run, 1, beeps=1)
        expect.stdout(run, until_save() + save(OUT, ok=False, why=CHANGED))
        expect.absent(scene, OUT)
    return "the file's time %s" % ("moved" if write_through_mapping.time_moved else "stood still")


@case("two runs write one output at once: the second fails and changes nothing")
def _(scene, expect):
    data, exchanged = book(pages(30000))
    scene.write(IN, data)
    scene.write("klein.brl", DATA)
    second = []

    def run_second():
        second.append(scene.run(["klein.brl", OUT]))

    first, held = run_holding_first_write(scene, [IN, OUT], run_second)
    expect.that(held, "the first run never wrote %s" % OUT)
    expect.ended_cleanly(first, 0, beeps=0)
    expect.stdout(first, success())
    if second:
        expect.ended_cleanly(second[0], 1, beeps=1)
        expect.stdout(second[0], until_save("klein.brl", OUT) + save(OUT, ok=False, why=LOCKED))
    expect.holds(scene, OUT, exchanged)


@case("an output name that reaches the open input: refused, the input's rights unchanged")
def _(scene, expect):
    scene.write(IN, DATA, mode=0o444)
    # The program's first open file is the input, on descriptor 3.
    out = "/proc/self/fd/3"
    run = scene.run([IN, out])
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save(IN, out) + save(out, ok=False, why=OUTPUT_IS_INPUT))
    expect.that(mode_of(scene.path(IN)) == 0o444, "the input's rights were changed to %o"
                % mode_of(scene.path(IN)))


# ------------------------------------------------------------------ sizes

def timed(run):
    return "%.1f s" % run.seconds


@case("size: a line of 100 MiB without a line end")
def _(scene, expect):
    # Every byte of 1252 but the line ends and the form feed.
    line = (bytes(range(0x20, 0x100)) * (100 * MIB // 0xE0 + 1))[:100 * MIB]
    scene.write(IN, line)
    run = scene.run([IN, OUT], timeout=900)
    # No form feed: the exchange says that it had nothing to exchange.
    expect.ended_cleanly(run, 0, beeps=1)
    expect.stdout(run, success(hints=NO_FORM_FEED_HINT))
    expect.holds(scene, OUT, line)
    return timed(run)


@case("size: a line of 100 MiB of UTF-8 that 1252 cannot hold")
def _(scene, expect):
    unit = "Braille \u2803\u2817\u2801\u280a\u2807\u2807\u2811 \u00e4\u20ac \U0001d11e ".encode()
    data = b"\xef\xbb\xbf" + unit * (100 * MIB // len(unit))
    scene.write(IN, data)
    run = scene.run([IN, OUT], timeout=900)
    expect.ended_cleanly(run, 0, beeps=1)
    expect.stdout(run, success(hints=NO_FORM_FEED_HINT))
    # Saved as UTF-8 with its mark again, since 1252 lacks characters of it.
    expect.holds(scene, OUT, data)
    return timed(run)


@case("size: a million tiny pages")
def _(scene, expect):
    data, exchanged = book([b"%d" % n + FF for n in range(1, 10**6 + 1)])
    scene.write(IN, data)
    run = scene.run([IN, OUT], timeout=900)
    expect.ended_cleanly(run, 0, beeps=0)
    expect.stdout(run, success())
    expect.holds(scene, OUT, exchanged)
    return timed(run)


# ------------------------------------------------------------------ the output: check, then change

@case("a second process swaps the output between a read-only file and a link to the input")
def _(scene, expect):
    scene.write(IN, DATA, mode=0o444)
    stop = threading.Event()

    def swap():
        # Each rename puts a whole new name in place at once.
        while not stop.is_set():
            with open(scene.path("ro.tmp"), "wb") as f:
                f.write(b"old")
            os.chmod(scene.path("ro.tmp"), 0o444)
            os.replace(scene.path("ro.tmp"), scene.path(OUT))
            os.symlink(IN, scene.path("link.tmp"))
            os.replace(scene.path("link.tmp"), scene.path(OUT))

    racer = threading.Thread(target=swap)
    racer.start()
    saved = 0
    try:
        for _ in range(300):
            run = scene.run([IN, OUT])
            # Refused by the check (2), failed (1) or saved (0), whatever the
            # name reached at each step.
            expect.that(run.status in (0, 1, 2), "exit status %d" % run.status)
            if run.status == 0:
                saved += 1
            expect.that(mode_of(scene.path(IN)) == 0o444,
                        "the input's rights were changed to %o" % mode_of(scene.path(IN)))
            if expect.problems:
                break
    finally:
        stop.set()
        racer.join()
    # The runner checks that the input still holds its bytes.
    return "%d of 300 runs saved" % saved


def onto_standard_output(title, args, opening, before=b""):
    """An output name that reaches the program's own standard output: the book
    alone reaches the file, whole, and the console's text goes to standard
    error."""
    @case("an output name that reaches standard output: " + title)
    def _(scene, expect):
        scene.write(IN, DATA)
        scene.write(OUT, before)
        del scene.originals[OUT]  # it is to change
        out = args[1]
        with open(scene.path(OUT), opening) as target:
            run = scene.run(args, stdout=target)
        expect.that(run.status == 0, "exit status %d, expected 0" % run.status)
        expect.that(run.stderr == transcript(success(IN, out)),
                    "standard error %r" % run.stderr[-300:])
        expect.holds(scene, OUT, EXCHANGED)


onto_standard_output("> out.brl", [IN, OUT], "wb")
onto_standard_output(">> out.brl", [IN, OUT], "ab", before=b"alte Zeilen\r\n")
onto_standard_output("/dev/stdout > out.brl", [IN, "/dev/stdout"], "wb")
onto_standard_output("/dev/fd/1 >> out.brl", [IN, "/dev/fd/1"], "ab", before=b"alt\r\n")
onto_standard_output("/proc/self/fd/1 > out.brl", [IN, "/proc/self/fd/1"], "wb")


@case("an output name that reaches standard output: /dev/stdout into a pipe")
def _(scene, expect):
    scene.write(IN, DATA)
    run = scene.run([IN, "/dev/stdout"])
    expect.that(run.status == 0, "exit status %d, expected 0" % run.status)
    expect.that(run.stdout == EXCHANGED, "the pipe received %d bytes %r..., expected the book"
                % (len(run.stdout), run.stdout[:60]))
    expect.that(run.stderr == transcript(success(IN, "/dev/stdout")),
                "standard error %r" % run.stderr[-300:])


def change_behind_the_clock(scene, data):
    """Rewrites one byte far into the input in place and puts its time back:
    only the pages tell the change."""
    at = data.index(b"Seite", len(data) - MIB)
    before = os.stat(scene.path(IN))
    with open(scene.path(IN), "r+b") as f:
        f.seek(at)
        f.write(b"s")
    os.utime(scene.path(IN), ns=(before.st_atime_ns, before.st_mtime_ns))
    scene.originals[IN] = data[:at] + b"s" + data[at + 1:]


def standard_output_file_changed(title, opening, before):
    @case("the input changed during the save into standard output on a file (%s): "
          "the file is cut back" % title)
    def _(scene, expect):
        data, _ = book(pages(30000))  # several windows
        scene.write(IN, data)
        scene.write(OUT, before)
        with open(scene.path(OUT), opening) as target:
            run, held = run_holding_call(scene, [IN, "-"], scene.path(OUT), "writev", b"writev(",
                                         lambda: change_behind_the_clock(scene, data),
                                         stdout=target)
        expect.that(held, "the save never wrote %s" % OUT)
        expect.that(run.status == 1, "exit status %d, expected 1" % run.status)
        expect.that(run.stderr == transcript(until_save(IN, "-")
                                             + save("-", ok=False, beep=True, why=CHANGED)),
                    "standard error %r" % run.stderr[-300:])
        expect.holds(scene, OUT, before)


standard_output_file_changed(">", "wb", b"")
standard_output_file_changed(">>", "ab", b"Protokoll bis hier\n")


@case("the input changed before the save into a FIFO: the reader receives nothing")
def _(scene, expect):
    data, _ = book(pages(30000))
    scene.write(IN, data)
    os.mkfifo(scene.path("fifo"), 0o600)
    reader = os.open(scene.path("fifo"), os.O_RDONLY | os.O_NONBLOCK)
    received = []

    def drain():
        while True:
            try:
                chunk = os.read(reader, 1 << 16)
            except BlockingIOError:
                time.sleep(0.001)
                continue
            if not chunk and drain.done:
                return
            received.append(chunk)

    drain.done = False
    draining = threading.Thread(target=drain)
    draining.start()
    try:
        run, held = run_holding_open(scene, [IN, "fifo"], "fifo",
                                     lambda: change_behind_the_clock(scene, data))
    finally:
        drain.done = True
        draining.join()
        os.close(reader)
    expect.that(held, "the save never opened the FIFO")
    expect.ended_cleanly(run, 1, beeps=1)
    expect.stdout(run, until_save(IN, "fifo") + save("fifo", ok=False, why=CHANGED))
    got = b"".join(received)
    expect.that(got == b"", "the reader received %d bytes of a changed book" % len(got))


@case("standard output closed, the book to standard output from a pipe: a failed save")
def _(scene, expect):
    scene.write(IN, DATA)
    with open(scene.path(IN), "rb") as source:
        feeder = subprocess.Popen(["cat"], stdin=source, stdout=subprocess.PIPE)
        try:
            run = scene.finish(scene.start(["-", "-"], stdin=feeder.stdout,
                                           preexec_fn=lambda: os.close(1)))
        finally:
            feeder.stdout.close()
            feeder.wait()
    expect.that(run.status == 1, "exit status %d, expected 1" % run.status)
    expect.that(run.stderr == transcript(until_save("-", "-")
                                         + save("-", ok=False, beep=True, why=WRITE_FAULT)),
                "standard error %r" % run.stderr[-300:])


def writes_in_folder(process, scene, at_least):
    """True once the program holds a file open in the scene's folder, other
    than the input, of at least `at_least` bytes: the new file of the save
    (unnamed or not) or the output itself."""
    folder = os.path.realpath(scene.folder) + "/"
    try:
        descriptors = os.listdir("/proc/%d/fd" % process.pid)
    except OSError:
        return False
    for descriptor in descriptors:
        path = "/proc/%d/fd/%s" % (process.pid, descriptor)
        try:
            target = os.readlink(path)
            if (target.startswith(folder) and target != folder + IN
                    and os.stat(path).st_size >= at_least):
                return True
        except OSError:
            continue
    return False


def interrupted_save(signal_number, title):
    @case("%s during the save of a large book: no part of it is left" % title)
    def _(scene, expect):
        data, _ = book(pages(1500000))  # a few hundred MiB
        scene.write(IN, data)
        process = scene.start([IN, OUT])
        signalled = False
        while process.poll() is None:
            if writes_in_folder(process, scene, MIB):
                process.send_signal(signal_number)
                signalled = True
                break
            time.sleep(0.001)
        run = scene.finish(process, timeout=300)
        if not signalled:
            return "the save ended before the signal"
        expect.that(run.status == -signal_number, "exit status %d, expected the signal %d"
                    % (run.status, signal_number))
        expect.absent(scene, OUT)
        expect.that(os.listdir(scene.folder) == [IN], "the save left %s behind"
                    % [name for name in os.listdir(scene.folder) if name != IN])
        return "%d MiB" % (len(data) // MIB)


interrupted_save(signal.SIGTERM, "SIGTERM")
interrupted_save(signal.SIGINT, "SIGINT")
interrupted_save(signal.SIGHUP, "SIGHUP")


# ------------------------------------------------------------------ signals at random points

# Every signal that ends a process and can be caught, and SIGKILL, which
# cannot: a power cut or the out-of-memory killer leaves what it leaves.
ENDING_SIGNALS = [signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGUSR1,
                  signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM, signal.SIGPROF,
                  signal.SIGXCPU, signal.SIGXFSZ, signal.SIGKILL]
RUNS_PER_SIGNAL = 2
OLD_BOOK = b"das alte Buch\r\n\x0c"
LOG_BEFORE = b"Protokoll bis hier\n"


def large_book():
    """A book of 64 MiB and more, and its exchange."""
    return book(pages(2000) * 380)


def no_core_files():
    # SIGQUIT, SIGXCPU and SIGXFSZ would leave a core file in the folder.
    import resource
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def leftovers(scene):
    return sorted(name for name in os.listdir(scene.folder)
                  if name not in (IN, OUT, SECOND_NAME))


def signalled_at_random(kind, prepare, args, stdout_to, old, cut_to=None):
    """Every ending signal at random points of a large save into one kind of
    output. `prepare` makes the output as it is before each run; `old` is
    what it then holds (None: nothing there). An output that is replaced
    holds `old` after any signal, SIGKILL included (which may leave a new
    file of this program's, that the next run removes). One written in place
    (`cut_to` not None) is cut back to `cut_to` by a catchable signal that
    comes once the save has begun (a named file is emptied first, standard
    output is written from where it stands), and SIGKILL, which nothing can
    catch, leaves `cut_to` followed by at most the start of the book. A run
    that saved the book before the signal came leaves it whole."""
    in_place = cut_to is not None
    @case("every ending signal at random points of a large save into %s" % kind)
    def _(scene, expect):
        import random
        data, exchanged = large_book()
        scene.write(IN, data)
        whole = (old or b"") + exchanged if stdout_to == "ab" else exchanged

        def start():
            prepare(scene)
            if stdout_to is None:
                return scene.start(args, preexec_fn=no_core_files)
            with open(scene.path(OUT), stdout_to) as target:
                return scene.start(args, stdout=target, preexec_fn=no_core_files)

        def output():
            if not os.path.lexists(scene.path(OUT)):
                return None
            with open(scene.path(OUT), "rb") as f:
                return f.read()

        clean = scene.finish(start())
        expect.that(clean.status == 0, "a run without a signal ended with %d" % clean.status)
        expect.that(output() == whole, "a run without a signal left no whole book")
        seconds = clean.seconds
        ended_by_signal = saved = 0
        for signal_number in ENDING_SIGNALS:
            for _ in range(RUNS_PER_SIGNAL):
                process = start()
                time.sleep(random.uniform(0, 1.2 * seconds))
                if process.poll() is None:
                    process.send_signal(signal_number)
                run = scene.finish(process)
                name = signal.Signals(signal_number).name
                got = output()
                if run.status == 0:
                    saved += 1
                    expect.that(got == whole, "%s after the end: no whole book" % name)
                    continue
                ended_by_signal += 1
                expect.that(run.status == -signal_number, "%s: exit status %d"
                            % (name, run.status))
                # A signal after the save, as the program ends, finds the book whole.
                if got in (old, whole) or (in_place and got == cut_to):
                    continue
                cut = (in_place and signal_number == signal.SIGKILL and got is not None
                       and got.startswith(cut_to) and exchanged.startswith(got[len(cut_to):]))
                expect.that(cut, "%s: the output holds %s bytes %r..., expected %s"
                            % (name, "no" if got is None else len(got),
                               (got or b"")[:40], "nothing" if old is None else repr(old)))
                if signal_number != signal.SIGKILL or in_place:
                    expect.that(not leftovers(scene), "%s left %s" % (name, leftovers(scene)))
                if expect.problems:
                    return
        # A run after them all removes what SIGKILL left.
        final = scene.finish(start())
        expect.that(final.status == 0 and output() == whole, "the last run saved no whole book")
        expect.that(not leftovers(scene), "after the last run %s are left" % leftovers(scene))
        return "%d runs ended by a signal, %d saved the book first" % (ended_by_signal, saved)


def as_new_name(scene):
    remove(scene, OUT)


def as_existing_file(scene):
    with open(scene.path(OUT), "wb") as f:
        f.write(OLD_BOOK)


def as_hard_linked_file(scene):
    as_existing_file(scene)
    remove(scene, SECOND_NAME)
    os.link(scene.path(OUT), scene.path(SECOND_NAME))


def as_log(scene):
    with open(scene.path(OUT), "wb") as f:
        f.write(LOG_BEFORE)


signalled_at_random("a new name", as_new_name, [IN, OUT], None, None)
signalled_at_random("an existing file", as_existing_file, [IN, OUT], None, OLD_BOOK)
signalled_at_random("a hard-linked file", as_hard_linked_file, [IN, OUT], None, OLD_BOOK,
                    cut_to=b"")
signalled_at_random("standard output on a file (- > f)", as_new_name, [IN, "-"], "wb", b"",
                    cut_to=b"")
signalled_at_random("standard output appended to a file (- >> f)", as_log, [IN, "-"], "ab",
                    LOG_BEFORE, cut_to=LOG_BEFORE)


# ------------------------------------------------------------------ what an earlier run left

@case("a new file that an earlier run left is removed, and nothing else")
def _(scene, expect):
    scene.write(IN, DATA)
    scene.write(OUT, OLD_BOOK)
    del scene.originals[OUT]  # it is to change
    stale = ".out.brl.seitentausch-0123456789abcdef"
    with open(scene.path(stale), "wb") as f:
        f.write(EXCHANGED[:1000])
    # Names like it that are no new file of this output's, and a link under
    # such a name: each stays, with its bytes.
    for name in [".out.brl.seitentausch-0123456789ABCDEF", ".out.brl.seitentausch-12345",
                 "out.brl.seitentausch-0123456789abcdef",
                 ".anders.brl.seitentausch-0123456789abcdef", "ziel.brl"]:
        scene.write(name, b"nicht von uns")
    link = ".out.brl.seitentausch-fedcba9876543210"
    os.symlink("ziel.brl", scene.path(link))
    run = scene.run([IN, OUT])
    expect.ended_cleanly(run, 0, beeps=0)
    expect.stdout(run, success())
    expect.holds(scene, OUT, EXCHANGED)
    expect.absent(scene, stale)
    expect.that(os.path.islink(scene.path(link)), "the link %s was removed" % link)


# ------------------------------------------------------------------ streams

@case("the input changed at random points of a save into a pipe: nothing or the whole book")
def _(scene, expect):
    import random
    data, exchanged = book(pages(30000))  # several windows
    at = data.index(b"Seite", len(data) - MIB)  # where change_behind_the_clock changes it
    _, changed_exchanged = book([page + FF for page in
                                 (data[:at] + b"s" + data[at + 1:]).split(FF)[:-1]])
    scene.write(IN, data)
    seconds = scene.run([IN, "-"]).seconds
    counts = {"nothing": 0, "the book": 0, "the changed book": 0}
    for _ in range(30):
        scene.write(IN, data)
        timer = threading.Timer(random.uniform(0, 1.2 * seconds),
                                lambda: change_behind_the_clock(scene, data))
        timer.start()
        run = scene.run([IN, "-"])
        timer.join()
        if run.status == 0:
            got = "the book" if run.stdout == exchanged else (
                "the changed book" if run.stdout == changed_exchanged else None)
        else:
            expect.that(run.status == 1, "exit status %d" % run.status)
            got = "nothing" if run.stdout == b"" else None
        if not expect.that(got is not None, "the pipe received %d bytes %r..., status %d"
                           % (len(run.stdout), run.stdout[:40], run.status)):
            break
        counts[got] += 1
    return ", ".join("%s %d" % item for item in counts.items())


# ------------------------------------------------------------------ written in place

@case("no rights: an existing output in a read-only folder is written in place")
def _(scene, expect):
    nobody = as_nobody(scene)
    scene.write(IN, DATA)
    scene.folder_of("nur_lesen")
    out = "nur_lesen/out.brl"
    scene.write(out, OLD_BOOK, mode=0o666)
    del scene.originals[out]  # it is to change
    os.chmod(scene.path("nur_lesen"), 0o555)
    run = scene.run([IN, out], **nobody)
    expect.ended_cleanly(run, 0, beeps=0)
    expect.stdout(run, success(IN, out))
    expect.holds(scene, out, EXCHANGED)
    expect.that(os.listdir(scene.path("nur_lesen")) == ["out.brl"], "the folder changed")
