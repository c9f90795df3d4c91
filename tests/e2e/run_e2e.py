#!/usr/bin/env python3
"""Runs the built program on small files and compares, byte for byte,
standard output, the exit status, the beeps and every file afterwards.

    run_e2e.py PROGRAM [--flavour posix|windows] [--emulator wine] [-k WORD]

The Windows build runs under an emulator (wine) and writes its console text
in code page 1252; the POSIX build writes UTF-8.
"""

import argparse
import os
import resource
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cases import CASES  # noqa: E402
from texts import expand  # noqa: E402

ENCODING = {"posix": "utf-8", "windows": "cp1252"}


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


def run(case, program, flavour, emulator):
    """Returns a list of the differences found; empty when the case passes."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="seitentausch-e2e-") as folder:
        prepare(case, folder, flavour)
        before = {name: data for name, data in case.files.items() if name not in case.after}
        args = [expand(arg, flavour) for arg in case.args]
        env = dict(os.environ, WINEDEBUG="-all")

        def limit_memory():
            if case.memory_limit:
                resource.setrlimit(resource.RLIMIT_AS, (case.memory_limit, case.memory_limit))

        result = subprocess.run(emulator + [program] + args, cwd=folder, env=env,
                                preexec_fn=limit_memory,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=120)
        expected = expand(case.stdout, flavour).encode(ENCODING[flavour], "surrogateescape")
        if result.stdout != expected:
            problems.append("standard output\n  expected %r\n  got      %r"
                            % (expected, result.stdout))
        if result.returncode != case.status:
            problems.append("exit status %d, expected %d" % (result.returncode, case.status))
        if flavour == "posix" and result.stderr.count(b"\x07") != case.beeps:
            problems.append("%d beeps, expected %d (standard error %r)"
                            % (result.stderr.count(b"\x07"), case.beeps, result.stderr))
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
    parser.add_argument("program")
    parser.add_argument("--flavour", choices=sorted(ENCODING), default="posix")
    parser.add_argument("--emulator", default="", help="command that runs the program, e.g. wine")
    parser.add_argument("-k", dest="word", default="", help="run only cases whose name holds WORD")
    options = parser.parse_args()

    program = os.path.abspath(options.program)
    emulator = options.emulator.split() if options.emulator else []
    # A sanitized program reserves far more address space than it uses.
    sanitized = bool(os.environ.get("SEITENTAUSCH_SANITIZED"))
    passed = failed = skipped = 0
    for case in CASES:
        if options.word not in case.name:
            continue
        if options.flavour not in case.builds or (case.memory_limit and sanitized):
            skipped += 1
            continue
        problems = run(case, program, options.flavour, emulator)
        if problems:
            failed += 1
            print("FAIL %s" % case.name)
            for problem in problems:
                print("  " + problem.replace("\n", "\n  "))
        else:
            passed += 1
            print("ok   %s" % case.name)
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
