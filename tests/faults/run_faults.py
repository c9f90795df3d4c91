#!/usr/bin/env python3
"""Runs the built program under faults and hostile input: a full disk, no
rights, broken standard output, special files, files changed under the
program, failing system calls and very large files.

    run_faults.py PROGRAM [-k WORD] [--case NAME] [--report FILE]
    run_faults.py --list

--list prints the name of each case, one a line; CMake makes each a CTest
test of its own, which runs it with --case NAME and exits with SKIPPED when
the case is skipped.

Most cases need root (a tmpfs, the user nobody) and strace; a case whose
set-up the machine forbids is skipped with the reason. Every case checks the
transcript, the exit status, that nothing but beeps reached standard error,
that every input is byte for byte as before, and that the output is
complete, absent, or what a failed save leaves.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Expect, Scene, Skip  # noqa: E402
from fault_cases import CASES  # noqa: E402

SKIPPED = 77  # the exit status of a lone case that was skipped (CTest's SKIP_RETURN_CODE)


def run_case(function, program):
    """Returns (problems, note, runs of the program); raises Skip."""
    scene = Scene(program)
    expect = Expect()
    note = None
    try:
        try:
            note = function(scene, expect)
        except AssertionError as error:
            expect.problems.append(str(error))
        expect.originals_intact(scene)
        return expect.problems, note, scene.runs
    finally:
        scene.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", nargs="?")
    parser.add_argument("-k", dest="word", default="", help="run only cases whose name holds WORD")
    parser.add_argument("--case", help="run only the case of this exact name")
    parser.add_argument("--list", action="store_true",
                        help="print the names of the cases and run nothing")
    parser.add_argument("--report", help="also write the report to this file")
    options = parser.parse_args()
    if options.list:
        for name, _ in CASES:
            sys.stdout.buffer.write(name.encode("utf-8") + b"\n")
        return 0
    if not options.program:
        parser.error("the program is missing")
    if options.case is not None and options.case not in [name for name, _ in CASES]:
        parser.error("no case is named %r" % options.case)
    program = os.path.abspath(options.program)

    lines = []

    def say(line):
        print(line, flush=True)
        lines.append(line)

    passed = failed = skipped = runs = 0
    started = time.monotonic()
    for name, function in CASES:
        if options.word not in name or options.case not in (None, name):
            continue
        try:
            problems, note, case_runs = run_case(function, program)
        except Skip as reason:
            skipped += 1
            say("skip %s: %s" % (name, reason))
            continue
        runs += case_runs
        if problems:
            failed += 1
            say("FAIL %s" % name)
            for problem in problems:
                say("  " + problem.replace("\n", "\n  "))
        else:
            passed += 1
            say("ok   %s (%d run%s%s)" % (name, case_runs, "" if case_runs == 1 else "s",
                                         ", " + note if note else ""))
    # A lone case's report is its one line; CTest counts the cases.
    summary = say if options.case is None else print
    summary("%d passed, %d failed, %d skipped; %d runs of the program in %.0f s%s"
            % (passed, failed, skipped, runs, time.monotonic() - started,
               "; every input file intact" if not failed else ""))
    if options.report:
        with open(options.report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
    if options.case is not None and skipped:
        return SKIPPED
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
