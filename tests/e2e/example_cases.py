"""The bundled examples as end-to-end cases.

Every examples/NAME.brl must have its exchanged result beside it as
examples/NAME.getauscht.brl. Each pair becomes one case: the program turns
NAME.brl into out.brl, which must then hold exactly the result file's bytes.
"""

import glob
import os

from cases import Case  # cases.py imports this module at its end, after Case exists.
from texts import ANSI, report, success

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
RESULT_SUFFIX = ".getauscht.brl"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def example_cases(folder=EXAMPLES):
    sources = sorted(path for path in glob.glob(os.path.join(folder, "*.brl"))
                     if not path.endswith(RESULT_SUFFIX))
    results = set(glob.glob(os.path.join(folder, "*" + RESULT_SUFFIX)))
    if not sources:
        raise RuntimeError("no examples found in %s" % folder)
    cases = []
    for source in sources:
        name = os.path.basename(source)
        result = source[:-len(".brl")] + RESULT_SUFFIX
        if result not in results:
            raise RuntimeError("the example %s has no result file %s"
                               % (name, os.path.basename(result)))
        results.discard(result)
        cases.append(Case("example " + name, [name, "out.brl"], success(name, "out.brl"), 0,
                          files={name: read(source)}, after={"out.brl": read(result)}))
    if results:
        raise RuntimeError("result files without their example: %s"
                           % ", ".join(sorted(os.path.basename(r) for r in results)))
    return cases


# The report on the first example, as the README shows it.
EXAMPLE_REPORT = Case("report on the example beispiel.brl", ["{o}i", "beispiel.brl"],
                      report(ANSI, "CR LF", 4, 2, 0, "12 bis 25", 40, in_name="beispiel.brl",
                             numbers="Brailleseitenzahlen: 1 bis 4, oben rechts, fortlaufend\n"),
                      0,
                      files={"beispiel.brl": read(os.path.join(EXAMPLES, "beispiel.brl"))})

EXAMPLE_CASES = example_cases() + [EXAMPLE_REPORT]
