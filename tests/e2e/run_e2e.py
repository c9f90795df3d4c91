#!/usr/bin/env python3
"""Runs the built program on small files and compares, byte for byte,
standard output, the exit status, the beeps and every file afterwards.

    run_e2e.py PROGRAM [--flavour posix|windows] [--emulator wine] [-k WORD]
               [--case NAME] [--hold-open HOLD_OPEN.EXE]
    run_e2e.py --list [--flavour posix|windows]

--list prints the name of each case of the flavour, one a line; CMake makes
each a CTest test of its own, which runs it with --case NAME. A lone case
that cannot run here (see below) exits with SKIPPED.

The Windows build runs under an emulator (wine) and writes its console text
in code page 1252; the POSIX build writes UTF-8. Cases where another program
holds a file open need the Windows helper hold_open.exe (run through the same
emulator); without --hold-open they are skipped.
"""

import argparse
import contextlib
import os
import resource
import select
import shutil
import stat
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cases import CASES  # noqa: E402
from texts import expand  # noqa: E402

ENCODING = {"posix": "utf-8", "windows": "cp1252"}
TIMEOUT = 120  # seconds for any one program, the first start of Wine included
SKIPPED = 77  # the exit status of a lone case that cannot run here (CTest's SKIP_RETURN_CODE)


class HelperFailed(Exception):
    """A helper that was to hold a file open did not get ready."""


def prepare(case, folder, flavour):
    for name in case.folders:
        os.makedirs(os.path.join(folder, name), exist_ok=True)
    for name, data in case.files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    for name, target in case.links.items():
        os.symlink(target, os.path.join(folder, name))
    for name, target in case.hard_links.items():
        os.link(os.path.join(folder, target), os.path.join(folder, name))
    for name in case.read_only:
        os.chmod(os.path.join(folder, name), stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)


def read_line(pipe, timeout):
    """The first line that `pipe` gives, without its line end; None when the
    pipe ends or `timeout` seconds pass before a whole line came."""
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([pipe], [], [], left)[0]:
            return None
        chunk = os.read(pipe.fileno(), 256)
        if not chunk:
            return None
        data += chunk
    return data.split(b"\n")[0].rstrip(b"\r")


def release(helper):
    """Ends a helper by closing its standard input; returns its standard error."""
    try:
        return helper.communicate(timeout=TIMEOUT)[1]
    except subprocess.TimeoutExpired:
        helper.kill()
        return helper.communicate()[1]


@contextlib.contextmanager
def held_open(names, hold_open, emulator, folder, env):
    """Keeps each named file open in a helper of its own while the body runs;
    raises HelperFailed when a helper does not get ready."""
    helpers = []
    try:
        for name in names:
            helper = subprocess.Popen(emulator + [hold_open, name], cwd=folder, env=env,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE)
            helpers.append(helper)
            if read_line(helper.stdout, TIMEOUT) != b"ready":
                raise HelperFailed("%s could not be held open: %r"
                                   % (name, release(helpers.pop())))
        yield
    finally:
        for helper in helpers:
            release(helper)


class Writers:
    """Writers that send bytes through pipes and FIFOs while the program runs, each in a
    thread of its own, so that a book larger than a pipe holds goes through."""

    def __init__(self):
        self.threads = []
        self.fifos = []

    def send(self, descriptor, data, delay=0.0):
        """Writes `data` to the descriptor after `delay` seconds, then closes it."""
        def work():
            time.sleep(delay)
            try:
                view = memoryview(data)
                while view:
                    view = view[os.write(descriptor, view):]
            except OSError:
                pass  # the reader has gone
            finally:
                os.close(descriptor)
        self.start(work)

    def send_through_fifo(self, path, data):
        """Makes a FIFO at `path` whose writer waits for a reader and sends it `data`."""
        os.mkfifo(path)
        self.fifos.append(path)
        self.start(lambda: self.send(os.open(path, os.O_WRONLY), data))

    def start(self, work):
        thread = threading.Thread(target=work, daemon=True)
        thread.start()
        self.threads.append(thread)

    def finish(self):
        # A FIFO that the program never opened still holds its writer waiting: a reader of
        # its own lets it go.
        for path in self.fifos:
            with contextlib.suppress(OSError):
                os.close(os.open(path, os.O_RDONLY | os.O_NONBLOCK))
        for thread in self.threads:
            thread.join(timeout=TIMEOUT)


def command(case, program, args, flavour, emulator):
    """The program and its arguments; behind the build's own shell where the
    case has it redirect standard streams (cmd under the emulator: its
    redirections are the system's own handles)."""
    if not case.shell:
        return emulator + [program] + args
    if flavour == "windows":
        # The emulator passes quotes on escaped, which cmd does not take: the
        # program's path and the case's names hold no space.
        line = " ".join(["Z:" + program.replace("/", "\\")] + args + [case.shell])
        return emulator + ["cmd.exe", "/c", line]
    return ["sh", "-c", 'exec "$0" "$@" ' + case.shell, program] + args


def run(case, program, flavour, emulator, hold_open):
    """Returns a list of the differences found; empty when the case passes."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="seitentausch-e2e-") as folder:
        prepare(case, folder, flavour)
        if case.program_folder:
            copy = os.path.join(folder, case.program_folder)
            os.makedirs(copy)
            program = shutil.copy(program, copy)
        before = {name: data for name, data in case.files.items() if name not in case.after}
        args = [expand(arg, flavour) for arg in case.args]
        env = dict(os.environ, WINEDEBUG="-all",
                   **{name: value.replace("{folder}", folder) for name, value in case.env.items()})

        def limit_memory():
            if case.memory_limit:
                resource.setrlimit(resource.RLIMIT_AS, (case.memory_limit, case.memory_limit))

        # A log of both streams (> log 2>&1): standard error joins standard output.
        stderr = subprocess.STDOUT if case.merged else subprocess.PIPE
        streams = {"stdin": subprocess.DEVNULL, "stdout": subprocess.PIPE}
        writers = Writers()
        pipe_name = "{pipe}"
        with contextlib.ExitStack() as files:
            files.callback(writers.finish)
            if isinstance(case.stdin, bytes) and case.stdin_nonblocking:
                reader, writer = os.pipe()
                files.callback(os.close, reader)
                os.set_blocking(reader, False)
                streams["stdin"] = reader
                writers.send(writer, case.stdin, delay=0.3)
            elif isinstance(case.stdin, bytes):
                streams = {"input": case.stdin, "stdout": subprocess.PIPE}
            elif case.stdin is not None:
                redirected = os.open(os.path.join(folder, case.stdin), os.O_RDONLY)
                files.callback(os.close, redirected)
                os.lseek(redirected, case.stdin_offset, os.SEEK_SET)
                streams["stdin"] = redirected
            if case.pipe_by_name is not None:
                reader, writer = os.pipe()
                files.callback(os.close, reader)
                writers.send(writer, case.pipe_by_name)
                streams["pass_fds"] = (reader,)
                pipe_name = "/dev/fd/%d" % reader
                args = [arg.replace("{pipe}", pipe_name) for arg in args]
            for name, data in case.fifos.items():
                writers.send_through_fifo(os.path.join(folder, name), data)
            if case.stdout_to:
                streams["stdout"] = files.enter_context(
                    open(os.path.join(folder, case.stdout_to), "ab"))
            try:
                with held_open(case.held_open, hold_open, emulator, folder, env):
                    result = subprocess.run(command(case, program, args, flavour, emulator),
                                            cwd=folder, env=env,
                                            preexec_fn=limit_memory, stderr=stderr,
                                            timeout=TIMEOUT, **streams)
            except HelperFailed as failure:
                return [str(failure)]
        expected = expand(case.stdout.replace("{pipe}", pipe_name), flavour).encode(
            ENCODING[flavour], "surrogateescape")
        # Where the book goes to standard output, the program speaks on standard error.
        to_stderr = case.book is not None or bool(case.stdout_to)
        said = result.stderr if to_stderr else result.stdout
        if said != expected:
            problems.append("%s\n  expected %r\n  got      %r"
                            % ("standard error" if to_stderr else "standard output", expected, said))
        if case.book is not None and result.stdout != case.book:
            problems.append("standard output holds\n  %r\n  expected the book %r"
                            % (result.stdout[:200], case.book[:200]))
        if result.returncode != case.status:
            problems.append("exit status %d, expected %d" % (result.returncode, case.status))
        errors = result.stdout if case.merged else result.stderr
        if flavour == "posix" and errors.count(b"\x07") != case.beeps:
            problems.append("%d beeps, expected %d (standard error %r)"
                            % (errors.count(b"\x07"), case.beeps, errors))
        for name, data in list(case.after.items()) + list(before.items()):
            path = os.path.join(folder, name)
            if data is None:
                if os.path.lexists(path):
                    problems.append("%s exists, but must not" % name)
                continue
            if not os.path.isfile(path):
                problems.append("%s is missing" % name)
                continue
            with open(path, "rb") as f:
                got = f.read()
            if got != data:
                problems.append("%s holds\n  %r\n  expected %r" % (name, got[:200], data[:200]))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", nargs="?")
    parser.add_argument("--flavour", choices=sorted(ENCODING), default="posix")
    parser.add_argument("--emulator", default="", help="command that runs the program, e.g. wine")
    parser.add_argument("-k", dest="word", default="", help="run only cases whose name holds WORD")
    parser.add_argument("--case", help="run only the case of this exact name")
    parser.add_argument("--list", action="store_true",
                        help="print the names of the flavour's cases and run nothing")
    parser.add_argument("--hold-open", default="",
                        help="hold_open.exe, which holds a file open for the cases that need it")
    options = parser.parse_args()
    if options.list:
        for case in CASES:
            if options.flavour in case.builds:
                sys.stdout.buffer.write(case.name.encode("utf-8") + b"\n")
        return 0
    if not options.program:
        parser.error("the program is missing")
    if options.case is not None and options.case not in [case.name for case in CASES]:
        parser.error("no case is named %r" % options.case)

    program = os.path.abspath(options.program)
    hold_open = os.path.abspath(options.hold_open) if options.hold_open else ""
    emulator = options.emulator.split() if options.emulator else []
    # A sanitized program reserves far more address space than it uses.
    sanitized = bool(os.environ.get("SEITENTAUSCH_SANITIZED"))
    passed = failed = skipped = 0
    for case in CASES:
        if options.word not in case.name or options.case not in (None, case.name):
            continue
        if (options.flavour not in case.builds or (case.memory_limit and sanitized)
                or (case.held_open and not hold_open)):
            skipped += 1
            continue
        problems = run(case, program, options.flavour, emulator, hold_open)
        if problems:
            failed += 1
            print("FAIL %s" % case.name)
            for problem in problems:
                print("  " + problem.replace("\n", "\n  "))
        else:
            passed += 1
            print("ok   %s" % case.name)
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    if options.case is not None and skipped:
        return SKIPPED
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
