"""The sheets chosen by their Braille page numbers (-s) as end-to-end cases.

Each page of the books below shows its number at the right end of its last
line, as a transcriber's program writes it: "#" and the digit letters a to j
(1 to 9, 0), "p" before it on a preliminary page. A number asked for brings
its whole sheet (sheet k: pages 2k-1 and 2k), which comes out as page 2k,
then page 2k-1, exactly as -b with that sheet's number writes it.
"""

# cases.py imports this module at its end.
from cases import FIVE, POSIX, Case, refused_misuse
from texts import BLOCK, SWAP, clash, load, names, save, success

SUB_DIGITS = "jabcdefghi"


def page(label, book=""):
    """The bytes of the page numbered `label` ("3", "p2") of the book `book`."""
    kind = label[0] if label[0] in "pt" else ""
    digits = label[len(kind):]
    sign = kind + "#" + "".join(SUB_DIGITS[int(digit)] for digit in digits)
    return ("%sSeite %s\r\nText    %s\r\n\x0c" % (book, label, sign)).encode()


def pages(labels, book=""):
    """The pages of `labels` ("p2 p1 2 1") one after the other."""
    return b"".join(page(label, book) for label in labels.split())


# Two preliminary pages, then 1 to 6: eight pages, four sheets.
BOOK = pages("p1 p2 1 2 3 4 5 6")


def refused(message, in_name="in.brl", out_name="out.brl"):
    """A run whose exchange stage refuses the numbers asked for."""
    return (BLOCK + names(in_name, out_name) + load(in_name) + "Wechsle Seiten...Fehler!\n"
            + message + "\n")


def joined(out_name, in_names):
    """A run of several books into one output that succeeds."""
    return (BLOCK + 'Outdatei: "%s"\n\n' % out_name
            + "".join('Indatei: "%s"\n' % name + load(name) for name in in_names)
            + SWAP + save(out_name))


PAGE_NUMBER_CASES = [
    *[Case("Braille pages %s" % numbers, ["{s}" + numbers, "in.brl", "out.brl"], success(), 0,
           files={"in.brl": BOOK}, after={"out.brl": pages(result)})
      for numbers, result in [
          ("3", "4 3"),
          ("p2", "p2 p1"),
          ("2-3,p1", "p2 p1 2 1 4 3"),
          ("p1-p2,6,5", "p2 p1 6 5"),
      ]],
    Case("Braille pages: the long option", ["--seiten=1", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": BOOK}, after={"out.brl": pages("2 1")}, builds=POSIX),
    Case("Braille pages: a number the book does not have", ["{s}5-7", "in.brl", "out.brl"],
         refused('Die Brailleseite "7" gibt es in diesem Buch nicht!'), 1, beeps=1,
         files={"in.brl": BOOK, "out.brl": b"keep me"}),
    Case("Braille pages: a preliminary page the book does not have",
         ["{s}p1-3", "in.brl", "out.brl"],
         refused('Die Brailleseite "p3" gibt es in diesem Buch nicht!'), 1, beeps=1,
         files={"in.brl": BOOK}, after={"out.brl": None}),
    Case("Braille pages: a book whose numbers are not recognised", ["{s}1", "in.brl", "out.brl"],
         refused("In diesem Buch sind keine Brailleseitenzahlen erkannt: {sb} wählt Blätter"
                 " nach ihrer Stelle."), 1, beeps=1,
         files={"in.brl": FIVE}, after={"out.brl": None}),
    refused_misuse("Braille pages do not go with sheets", ["{s}1", "{b}1", "in.brl", "out.brl"],
                   clash("{ss}", "{sb}"), files={"in.brl": BOOK}, after={"out.brl": None}),
    Case("Braille pages in two copies", ["{s}3", "{kopien}2", "in.brl", "out.brl"], success(), 0,
         files={"in.brl": BOOK}, after={"out.brl": pages("4 3 4 3")}),
    # Each book is numbered from 1: a number of both brings a sheet of each.
    Case("Braille pages of two books into one output",
         ["{ausgabe}out.brl", "{s}2,5", "a.brl", "b.brl"], joined("out.brl", ["a.brl", "b.brl"]), 0,
         files={"a.brl": pages("p1 p2 1 2 3 4", "A"), "b.brl": pages("1 2 3 4 5", "B")},
         after={"out.brl": pages("2 1", "A") + pages("2 1 5", "B")}),
]
