#!/usr/bin/env python3
"""Runs one fuzz target for a bounded time and tells what it did.

    run_fuzz_target.py TARGET --seeds DIR --work DIR [--seconds N]

The target first runs every seed and every input an earlier run found, then
fuzzes for N seconds. New inputs go to WORK/corpus, an input that fails goes
to WORK/failures; the seed folder is only read. The fuzzer's own output is
shown only when it fails.
"""

import argparse
import os
import re
import subprocess
import sys


def count(pattern, text):
    found = re.findall(pattern, text)
    return int(found[-1]) if found else None


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("target")
    parser.add_argument("--seeds", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--seconds", type=int, default=60)
    options = parser.parse_args()

    name = os.path.basename(options.target)
    corpus = os.path.join(options.work, "corpus")
    failures = os.path.join(options.work, "failures")
    os.makedirs(corpus, exist_ok=True)
    os.makedirs(failures, exist_ok=True)
    seeds = len(os.listdir(options.seeds))

    command = [options.target, "-max_total_time=%d" % options.seconds, "-timeout=10",
               "-rss_limit_mb=2048", "-print_final_stats=1",
               "-artifact_prefix=%s%s" % (failures, os.sep), corpus, options.seeds]
    try:
        result = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, timeout=options.seconds + 240)
    except subprocess.TimeoutExpired as expired:
        output = (expired.output or b"").decode("utf-8", "replace")
        print(output[-6000:])
        print("%s: no end after %d seconds" % (name, options.seconds + 240))
        return 1
    output = result.stdout.decode("utf-8", "replace")

    if result.returncode != 0:
        print("\n".join(output.splitlines()[-80:]))
        print("%s: FAILED with status %d; inputs that fail: %s"
              % (name, result.returncode, ", ".join(sorted(os.listdir(failures))) or "none"))
        return 1
    runs = count(r"stat::number_of_executed_units: (\d+)", output)
    seconds = count(r"Done \d+ runs in (\d+) second", output)
    print("%s: %s executions in %s s from %d seeds, corpus now %d inputs, no failure"
          % (name, runs, seconds, seeds, len(os.listdir(corpus))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
