"""What every fault case shares: a fresh folder, a run of the program with a
time limit, and the checks of what the run left behind.

A case writes its files through `Scene.write`; afterwards the runner checks
that every one of them still holds its bytes (unless the case itself moved
it away, see `Scene.moved`). So no case can pass while the program changed
an input file.
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from texts import expand  # noqa: E402

FLAVOUR = "posix"
CRLF = b"\r\n"
FF = b"\x0c"
BEEP = b"\x07"


class Skip(Exception):
    """The machine forbids the set-up of a case; the message says why."""


def transcript(text):
    """The bytes of a console text from texts.py as the POSIX build writes it."""
    return expand(text, FLAVOUR).encode("utf-8", "surrogateescape")


@dataclass
class Run:
    status: int      # the exit status; negative when a signal ended the program
    stdout: bytes    # empty when standard output went elsewhere than a pipe
    stderr: bytes
    seconds: float


class Scene:
    """A fresh folder that others may enter (runs as nobody need that), the
    files of one case in it, and the program to run there."""

    def __init__(self, program):
        self.program = program
        self.folder = tempfile.mkdtemp(prefix="seitentausch-faults-")
        os.chmod(self.folder, 0o755)
        self.originals = {}  # name -> bytes it must hold after the run
        self.runs = 0

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, data, mode=0o644):
        """A file the program must never change."""
        path = self.path(name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        os.chmod(path, mode)
        self.originals[name] = data
        return path

    def moved(self, name, new_name):
        """The case moved a file away itself; it must arrive intact there."""
        self.originals[new_name] = self.originals.pop(name)

    def folder_of(self, name, mode=0o755):
        path = self.path(name)
        os.makedirs(path, exist_ok=True)
        os.chmod(path, mode)
        return path

    def start(self, args, *, prefix=(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
              stderr=subprocess.PIPE, env=None, program=None, pass_fds=(), preexec_fn=None):
        """Starts the program in the folder, behind `prefix` (strace, setpriv)."""
        command = list(prefix) + [program or self.program] + list(args)
        environment = dict(os.environ)
        environment.update(env or {})
        process = subprocess.Popen(command, cwd=self.folder, env=environment,
                                   stdin=stdin, stdout=stdout,
                                   stderr=stderr, pass_fds=pass_fds,
                                   preexec_fn=preexec_fn)
        process.started = time.monotonic()
        return process

    def finish(self, process, timeout=120):
        """Waits for the end of the run; a run that outlives `timeout` is killed
        and reported as a hang."""
        try:
            out, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            raise AssertionError("the program did not end within %d seconds" % timeout)
        self.runs += 1
        return Run(process.returncode, out or b"", err, time.monotonic() - process.started)

    def run(self, args, timeout=120, **options):
        return self.finish(self.start(args, **options), timeout)

    def close(self):
        # Folders a case made read-only must be writable again to go.
        for root, folders, _ in os.walk(self.folder):
            for name in folders:
                path = os.path.join(root, name)
                if not os.path.islink(path):
                    os.chmod(path, 0o755)
        shutil.rmtree(self.folder, ignore_errors=True)


class Expect:
    """Collects what a case found wrong instead of stopping at the first."""

    def __init__(self):
        self.problems = []

    def that(self, condition, problem):
        if not condition:
            self.problems.append(problem)
        return condition

    def ended_cleanly(self, run, status, beeps):
        """The exit status, no signal, and nothing on standard error but the
        beeps (a sanitizer's report, an abort message or a crash show there)."""
        self.that(run.status >= 0, "ended by signal %d" % -run.status)
        self.that(run.status == status, "exit status %d, expected %d" % (run.status, status))
        self.that(run.stderr == BEEP * beeps, "standard error %r, expected %d beeps"
                  % (run.stderr[-2000:], beeps))

    def stdout(self, run, text):
        expected = transcript(text)
        self.that(run.stdout == expected, "standard output\n  expected %r\n  got      %r"
                  % (expected, run.stdout))

    def absent(self, scene, name):
        self.that(not os.path.lexists(scene.path(name)), "%s exists, but must not" % name)

    def holds(self, scene, name, data):
        path = scene.path(name)
        if not self.that(os.path.isfile(path) and not os.path.islink(path),
                         "%s is missing or not a plain file" % name):
            return
        with open(path, "rb") as f:
            got = f.read()
        if got != data:
            at = next((i for i, (a, b) in enumerate(zip(got, data)) if a != b),
                      min(len(got), len(data)))
            self.problems.append("%s holds %d bytes, expected %d; from byte %d on %r, expected %r"
                                 % (name, len(got), len(data), at, got[at:at + 40],
                                    data[at:at + 40]))

    def failed_save_left(self, scene, name, exchanged):
        """What a failed save may leave: no file, or the start of what the save
        writes, the exchanged text."""
        path = scene.path(name)
        if not os.path.lexists(path):
            return
        with open(path, "rb") as f:
            got = f.read()
        self.that(exchanged.startswith(got),
                  "%s holds %d bytes %r..., which a failed save cannot leave"
                  % (name, len(got), got[:60]))

    def originals_intact(self, scene):
        for name, data in scene.originals.items():
            self.holds(scene, name, data)


def mode_of(path):
    return stat.S_IMODE(os.stat(path).st_mode)
