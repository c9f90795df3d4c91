"""The set-ups that take more than files: a small disk that fills up, another
user, the program held at one system call or made to fail it, a terminal.
Each raises Skip, with the reason, where the machine forbids it."""

import contextlib
import os
import pwd
import select
import shutil
import stat
import subprocess
import time
import tty

from harness import Skip


def need_root(what):
    if os.geteuid() != 0:
        raise Skip("%s needs root" % what)


@contextlib.contextmanager
def small_disk(scene, name, size):
    """A tmpfs of `size` mounted at the folder `name` for the length of the block."""
    need_root("mounting a tmpfs")
    path = scene.folder_of(name)
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%s,mode=0755" % size,
                             "seitentausch-faults", path], capture_output=True, timeout=30)
    if result.returncode != 0:
        raise Skip("the machine forbids mounting a tmpfs: %s"
                   % result.stderr.decode("utf-8", "replace").strip())
    try:
        yield path
    finally:
        if subprocess.run(["umount", path], capture_output=True, timeout=30).returncode != 0:
            subprocess.run(["umount", "-l", path], capture_output=True, timeout=30)


@contextlib.contextmanager
def read_only_disk(scene, name, files):
    """A small tmpfs at the folder `name` that holds `files` (names in it and
    their bytes) and is then mounted read-only, for the length of the block."""
    with small_disk(scene, name, "1m") as path:
        for file_name, data in files.items():
            with open(os.path.join(path, file_name), "wb") as f:
                f.write(data)
        result = subprocess.run(["mount", "-o", "remount,ro", path], capture_output=True,
                                timeout=30)
        if result.returncode != 0:
            raise Skip("the machine forbids mounting a tmpfs read-only: %s"
                       % result.stderr.decode("utf-8", "replace").strip())
        yield path


def as_nobody(scene):
    """The options of Scene.run that run the program as the user nobody: the
    setpriv prefix and a copy of the program that nobody may run."""
    need_root("running as nobody")
    if shutil.which("setpriv") is None:
        raise Skip("setpriv (util-linux) is not installed")
    try:
        nobody = pwd.getpwnam("nobody")
    except KeyError:
        raise Skip("there is no user nobody")
    folder = os.path.dirname(scene.folder)
    while True:
        if not os.stat(folder).st_mode & stat.S_IXOTH:
            raise Skip("nobody cannot enter %s, where the test folders are" % folder)
        if folder == os.path.dirname(folder):
            break
        folder = os.path.dirname(folder)
    if os.statvfs(scene.folder).f_flag & os.ST_NOEXEC:
        raise Skip("the test folders are on a file system that runs no programs (noexec)")
    program = os.path.join(scene.folder_of("bin"), os.path.basename(scene.program))
    shutil.copy(scene.program, program)
    os.chmod(program, 0o755)
    prefix = ["setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid,
              "--clear-groups", "--"]
    return dict(prefix=prefix, program=program)


_strace_works = None


def need_strace():
    global _strace_works
    if shutil.which("strace") is None:
        raise Skip("strace is not installed")
    if _strace_works is None:
        result = subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True,
                                timeout=30)
        _strace_works = result.returncode == 0
    if not _strace_works:
        raise Skip("the machine forbids tracing a process (ptrace)")


def traced_environment():
    """A traced program cannot look for leaks: the leak check traces the
    process itself, and a process has one tracer only."""
    options = os.environ.get("ASAN_OPTIONS", "")
    return {"ASAN_OPTIONS": (options + ":" if options else "") + "detect_leaks=0"}


def run_failing(scene, args, syscall, path, error, first, only=False, **options):
    """Runs the program with every call of `syscall` on `path` (a name as the
    program passes it, or the absolute name of an open file; None for every
    call, whatever file it is made on) failing with
    `error`, from the call numbered `first` on (with `only`, that call alone);
    the call itself is then not made. With `first` None nothing fails. The
    run tells in `calls` how many such calls the program made and in `met`
    whether any failed."""
    need_strace()
    trace = scene.path("strace.log")
    prefix = ["strace", "--quiet=all", "-o", trace] + only_on(path) + ["-e", "trace=" + syscall]
    if first is not None:
        prefix += ["-e", "inject=%s:error=%s:when=%d%s" % (syscall, error, first,
                                                           "" if only else "+")]
    run = scene.run(args, prefix=prefix + ["--"], env=traced_environment(), **options)
    with open(trace, "rb") as f:
        lines = f.read().splitlines()
    os.remove(trace)
    run.calls = sum(line.startswith(syscall.encode() + b"(") for line in lines)
    run.met = any(line.endswith(b"(INJECTED)") for line in lines)
    return run


def only_on(path):
    """The options of strace that trace the calls on `path` alone; all for None."""
    return [] if path is None else ["-P", path]


def run_holding_open(scene, args, name, while_held, hold_seconds=3, timeout=120, **options):
    """Runs the program and holds its first open of `name` for `hold_seconds`
    before the system sees it; `while_held` runs in that time. Returns the run
    and whether the open was reached at all."""
    return run_holding_call(scene, args, name, "openat", b'openat(AT_FDCWD, "%s"'
                            % os.fsencode(name), while_held, hold_seconds, timeout, **options)


def run_holding_call(scene, args, path, syscall, shown, while_held, hold_seconds=3,
                     timeout=120, **options):
    """Runs the program and holds its first call of `syscall` on `path` (a name
    as the program passes it, or the absolute name of an open file; None for
    its first call on any file) for
    `hold_seconds` before the system sees it; `while_held` runs in that time,
    once the trace shows `shown`. Returns the run and whether the call was
    reached at all."""
    need_strace()
    read_end, write_end = os.pipe()
    try:
        prefix = ["strace", "--quiet=all", "-o", "/dev/fd/%d" % write_end] + only_on(path) + [
                  "-e", "trace=" + syscall,
                  "-e", "inject=%s:delay_enter=%ds:when=1" % (syscall, hold_seconds), "--"]
        process = scene.start(args, prefix=prefix, env=traced_environment(),
                              pass_fds=(write_end,), **options)
        os.close(write_end)
        write_end = None
        held = _wait_for(read_end, shown, timeout)
        if held:
            while_held()
        return scene.finish(process, timeout), held
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


def _wait_for(descriptor, text, timeout):
    """Reads the trace until it shows `text`; False at its end or after `timeout`."""
    seen = b""
    deadline = time.monotonic() + timeout
    while text not in seen:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([descriptor], [], [], left)[0]:
            return False
        chunk = os.read(descriptor, 4096)
        if not chunk:
            return False
        seen += chunk
    return True


@contextlib.contextmanager
def terminal():
    """A pseudo-terminal without line-end translation: (master, slave, name)."""
    master, slave = os.openpty()
    try:
        tty.setraw(slave)
        yield master, slave, os.ttyname(slave)
    finally:
        for descriptor in (master, slave):
            try:
                os.close(descriptor)
            except OSError:
                pass
