#!/usr/bin/env bash
# Measures the whole program against a plain copy of the same file and
# against the page-swapping one-liner a user would write instead.
#
#     bench/compare.sh [MiB] [LARGE_MiB]        (defaults 64 and 512)
#
# Builds Braille books (bench/make_input.py): MiB in code page 1252 with
# CR LF line ends, the same text in UTF-8 and UTF-16 (with their marks), in
# 1252 with LF line ends and in Unicode Braille without a mark, LARGE_MiB in
# 1252, a book of a million tiny pages and one of a single line of 100 MiB.
# Runs, in turn and in a rotating order, the program on each, its report
# (-i) on the MiB book and on the Unicode Braille one, and its first sheet
# alone (-b 1) on the MiB book, with pages of at most 26 lines (-z 26: the
# pages of the book have 26 lines, counted as the report counts them, the
# line end after each form feed included, so nothing is cut but every byte
# is looked at) and of at most 25 (-z 25: every page but the first is cut),
# the program into a pipe (a stream, which is sent
# the book from a private copy once that copy is found whole and unchanged)
# and over an existing output of the book's size, `dd bs=4M`
# and the mawk swap on the MiB book; and, 40 times in a row each, the program
# on a small book of 85 KiB (a real book's size) and `--version`, so that the
# cost of exchanging a real book stands beside the cost of starting at all.
# The MiB book cut into 25 chapters at page ends (12 of them of an odd page
# count, as a textbook delivered by chapter), all into one output with -o,
# against `cat` of the chapters into one file and one exchange of it; and the
# MiB book in 10 copies (-k 10) against 10 runs of the program on it, one
# after another.
# Prints the median wall time of each and its peak resident memory
# (/usr/bin/time -f %M), the ratios the goals name, and marks each goal; the
# rows of -o and -k are compared run by run (the median of each run's
# ratio), so that a busy moment of the machine falls on both of a pair.
# Last it checks every output of the program, byte for byte, against what it
# must be.
#
# Environment: SEITENTAUSCH the program (default build/bench/seitentausch,
# made by `cmake --workflow --preset bench`), RUNS the runs of each command
# (default 9), WORK the folder for the books and outputs (default a new
# folder under /tmp, removed at the end).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mib=${1:-64}
large_mib=${2:-512}
runs=${RUNS:-9}
program=${SEITENTAUSCH:-$here/../build/bench/seitentausch}

for tool in dd mawk python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$program" ] || { echo "compare.sh: no program at $program (cmake --workflow --preset bench)" >&2; exit 1; }

if [ -n "${WORK:-}" ]; then
  work=$WORK
  mkdir -p "$work"
else
  work=$(mktemp -d /tmp/seitentausch-bench.XXXXXX)
  trap 'rm -rf "$work"' EXIT
fi

echo "Building the books in $work ..."
"$here/make_input.py" "$mib" cp1252 "$work/book.brl" "$work/book.expected"
"$here/make_input.py" "$mib" utf-8 "$work/book-utf8.brl"
"$here/make_input.py" "$mib" utf-16-le "$work/book-utf16.brl"
"$here/make_input.py" "$mib" cp1252-lf "$work/book-lf.brl"
"$here/make_input.py" "$mib" unicode-braille "$work/book-braille.brl"
"$here/make_input.py" "$mib" brf "$work/book-brf.brl" "$work/book-brf.expected"
"$here/make_input.py" "$large_mib" cp1252 "$work/large.brl" "$work/large.expected"
"$here/make_input.py" 0.084 cp1252 "$work/small.brl" "$work/small.expected"
python3 - "$work" <<'PYTHON'
import sys
work = sys.argv[1]
# A million tiny pages, exchanged in pairs; and one line of 100 MiB, which
# comes back as it is.
pages = [b"%d\f" % n for n in range(1, 10**6 + 1)]
with open(work + "/pages.brl", "wb") as f:
    f.write(b"".join(pages))
with open(work + "/pages.expected", "wb") as f:
    f.write(b"".join(pages[i + 1] + pages[i] for i in range(0, len(pages), 2)))
line = (bytes(range(0x20, 0x100)) * (100 * 2**20 // 0xE0 + 1))[:100 * 2**20]
for name in ("line.brl", "line.expected"):
    with open(work + "/" + name, "wb") as f:
        f.write(line)
PYTHON
# The exchanged BRF book in the German table: each character through its dots
# in en-us-brf (small letters as capitals, `{|}~ as @[\]^) to the character
# de-eurobrl6 has for them, read from the tables' display lines.
python3 - "$work" <<'PYTHON'
import sys
work = sys.argv[1]
def cells(name):
    found = {}
    for line in open("/usr/share/liblouis/tables/%s.dis" % name, encoding="utf-8"):
        part = line.split()
        if len(part) >= 3 and part[0] == "display" and part[1] not in ("\\s",):
            found.setdefault(part[1].replace("\\\\", "\\"), part[2])
    return found
brf, german = cells("en-us-brf"), cells("de-eurobrl6")
by_dots = {}
for character, dots in german.items():
    by_dots.setdefault(dots, character)
table = {ord(c): ord(c) for c in " \r\n\f"}
for character, dots in brf.items():
    for read in {character, character.lower(), chr(ord(character) + 32) if character in "@[\\]^" else character}:
        table[ord(read)] = ord(by_dots[dots])
data = open(work + "/book-brf.expected", "rb").read().decode("ascii")
open(work + "/book-brf-german.expected", "wb").write(data.translate(table).encode("ascii"))
PYTHON

# The MiB book in 25 chapters, cut after the line end that follows a form
# feed, so that the chapters one after another are the book again (without
# its last page where its count is odd): each chapter of about a 25th of the
# pages, 12 of them of an odd count.
# What -o must make of them, by hand: each chapter exchanged as a book of its
# own, and each but the last of an odd count with the blank partner (one
# form feed) before its last page. And the book as a copy that another
# follows, for -k.
python3 - "$work" <<'PYTHON'
import sys
work = sys.argv[1]
book = open(work + "/book.brl", "rb").read()
# Every page of the book ends CR LF FF CR LF, the last too.
pages = [text + b"\f\r\n" for text in book.split(b"\f\r\n")[:-1]]
assert b"".join(pages) == book
def exchanged(pages, followed):
    # A page ends just after its form feed; the CR LF after it begins the
    # next page, and after the last one it is a bare line end, no page.
    cut = [text[:-2] if number == 0 else b"\r\n" + text[:-2] for number, text in enumerate(pages)]
    pieces = []
    for first in range(0, len(cut) - 1, 2):
        pieces += [cut[first + 1], cut[first]]
    if len(cut) % 2:
        pieces += [b"\f", cut[-1]] if followed else [cut[-1]]
    return b"".join(pieces)
used = pages[:len(pages) // 2 * 2]
count, size = 25, len(used) // 25 // 2 * 2 - 2
counts = [size + (1 if number % 2 == 0 else 0) for number in range(count - 1)]
counts.append(len(used) - sum(counts))
assert sum(c % 2 for c in counts) == 12, counts
start, joined = 0, []
for number, pages_of_chapter in enumerate(counts):
    chapter = used[start:start + pages_of_chapter]
    start += pages_of_chapter
    with open(work + "/chapter%02d.brl" % (number + 1), "wb") as f:
        f.write(b"".join(chapter))
    joined.append(exchanged(chapter, number + 1 < count))
with open(work + "/chapters.expected", "wb") as f:
    f.write(b"".join(joined))
with open(work + "/chapters-cat.expected", "wb") as f:
    f.write(exchanged(used, False))
with open(work + "/book-followed.expected", "wb") as f:
    f.write(exchanged(pages, True))
PYTHON

swap='BEGIN{RS="\f";ORS=""} {if(NR%2){p=$0 RS}else{printf "%s%s%s",$0,RS,p;p=""}} END{printf "%s",p}'

# The commands by name; each writes out.brl (the program's console text and
# dd's nothing go to /dev/null).
names=(program dd mawk program-utf8 program-utf16 program-lf program-large program-pages
  program-line program-info program-info-braille program-sheet program-lines program-cut program-pipe program-over program-small program-version
  program-brf program-brf-table program-info-brf program-info-brf-table
  program-chapters cat-exchange program-copies program-ten)
declare -A inputs=([program]=book [program-info]=book [program-info-braille]=book-braille [program-sheet]=book [program-lines]=book [program-cut]=book [program-pipe]=book [program-over]=book [program-utf8]=book-utf8 [program-utf16]=book-utf16
  [program-lf]=book-lf [program-large]=large [program-pages]=pages [program-line]=line
  [program-small]=small [program-brf]=book-brf [program-brf-table]=book-brf
  [program-info-brf]=book-brf [program-info-brf-table]=book-brf)
declare -A expected=([program-brf]=book-brf [program-brf-table]=book-brf-german [program]=book [program-lines]=book [program-pipe]=book [program-over]=book [program-utf8]=book [program-utf16]=book [program-lf]=book
  [program-large]=large [program-pages]=pages [program-line]=line [program-small]=small)
run_timed() {  # name: runs it under /usr/bin/time, which writes the peak memory
  local name=$1 measure=(/usr/bin/time -f %M -o "$work/memory")
  case $name in
    dd) "${measure[@]}" dd if="$work/book.brl" of="$work/out.brl" bs=4M status=none ;;
    mawk) "${measure[@]}" mawk "$swap" "$work/book.brl" >"$work/out.brl" ;;
    program-info) "${measure[@]}" "$program" -i "$work/book.brl" >/dev/null ;;
    program-info-braille) "${measure[@]}" "$program" -i "$work/book-braille.brl" >/dev/null ;;
    program-pipe) "${measure[@]}" "$program" "$work/book.brl" - 2>/dev/null | cat >"$work/out.brl" ;;
    program-sheet) "${measure[@]}" "$program" -b 1 "$work/book.brl" "$work/out.brl" >/dev/null ;;
    program-lines) "${measure[@]}" "$program" -z 26 "$work/book.brl" "$work/out.brl" >/dev/null ;;
    program-cut) "${measure[@]}" "$program" -z 25 "$work/book.brl" "$work/out.brl" >/dev/null ;;
    program-brf-table) "${measure[@]}" "$program" -t en-us-brf:de-eurobrl6 "$work/book-brf.brl" \
      "$work/out.brl" >/dev/null ;;
    program-info-brf) "${measure[@]}" "$program" -i "$work/book-brf.brl" >/dev/null ;;
    program-info-brf-table) "${measure[@]}" "$program" -i -t en-us-brf "$work/book-brf.brl" >/dev/null ;;
    # A small run is over in milliseconds: 40 of them make a time worth reading.
    program-small) "${measure[@]}" bash -c 'for _ in {1..40}; do "$0" "$1" "$2" >/dev/null; done' \
      "$program" "$work/small.brl" "$work/out.brl" ;;
    program-version) "${measure[@]}" bash -c 'for _ in {1..40}; do "$0" --version >/dev/null; done' \
      "$program" ;;
    program-chapters) "${measure[@]}" "$program" -o "$work/out.brl" "${chapters[@]}" >/dev/null ;;
    cat-exchange) "${measure[@]}" bash -c 'cat "${@:3}" >"$1" && "$0" "$1" "$2" >/dev/null' \
      "$program" "$work/joined.brl" "$work/out.brl" "${chapters[@]}" ;;
    program-copies) "${measure[@]}" "$program" -k 10 "$work/book.brl" "$work/out.brl" >/dev/null ;;
    program-ten) "${measure[@]}" bash -c 'for _ in {1..10}; do "$0" "$1" "$2" >/dev/null; done' \
      "$program" "$work/book.brl" "$work/out.brl" ;;
    *) "${measure[@]}" "$program" "$work/${inputs[$name]}.brl" "$work/out.brl" >/dev/null ;;
  esac
}

chapters=("$work"/chapter??.brl)

sync
cat "$work"/*.brl >/dev/null  # every book in the page cache before the first run

declare -A times memory
for ((run = 0; run < runs; run++)); do
  for ((i = 0; i < ${#names[@]}; i++)); do
    name=${names[$(((i + run) % ${#names[@]}))]}
    rm -f "$work/out.brl" "$work/joined.brl"
    # program-over saves over an existing output of the book's size.
    [ "$name" != program-over ] || cp "$work/book.brl" "$work/out.brl"
    sync  # no write-back of an earlier run's output slows this one down
    start=$EPOCHREALTIME
    run_timed "$name"
    end=$EPOCHREALTIME
    times[$name]+="$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') "
    memory[$name]+="$(cat "$work/memory") "
  done
done
rm -f "$work/out.brl" "$work/joined.brl"

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
size_mib() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.2f", b / 1048576 }'; }

declare -A med peak
for name in "${names[@]}"; do
  med[$name]=$(echo "${times[$name]}" | median)
  peak[$name]=$(echo "${memory[$name]}" | median)
done

echo
echo "Medians of $runs runs. The book: $(size_mib "$work/book.brl") MiB in 1252 with CR LF,"
echo "$(size_mib "$work/book-utf8.brl") MiB in UTF-8, $(size_mib "$work/book-utf16.brl") MiB in UTF-16,"
echo "$(size_mib "$work/book-lf.brl") MiB in 1252 with LF; large: $(size_mib "$work/large.brl") MiB;"
echo "pages: $(size_mib "$work/pages.brl") MiB of 10^6 pages; line: $(size_mib "$work/line.brl") MiB in one line."
echo
printf '%-15s %10s %14s   %s\n' command "seconds" "peak memory" "every run, in order"
for name in "${names[@]}"; do
  printf '%-15s %10.3f %11d KiB   %s\n' "$name" "${med[$name]}" "${peak[$name]}" "${times[$name]}"
done
echo

verdict() {  # value limit: "ok" when value <= limit
  awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l) ? "ok" : "MISSED" }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib_of() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
# Time per MiB of a book, against that of the 1252 book.
per_mib() {
  awk -v t="${med[$1]}" -v m="$(size_mib "$work/${inputs[$1]}.brl")" -v tb="${med[program]}" \
    -v mb="$(size_mib "$work/book.brl")" 'BEGIN { printf "%.2f", (t / m) / (tb / mb) }'
}

copy=$(ratio "${med[program]}" "${med[dd]}")
awk_ratio=$(ratio "${med[program]}" "${med[mawk]}")
most_memory=$(for name in "${names[@]}"; do
  case $name in dd | mawk) ;; *) echo "${peak[$name]}" ;; esac
done | sort -g | tail -1)
utf8=$(ratio "${med[program-utf8]}" "${med[program]}")
utf16=$(ratio "${med[program-utf16]}" "${med[program]}")
lf=$(ratio "${med[program-lf]}" "${med[program]}")
large=$(per_mib program-large)
line=$(per_mib program-line)
info=$(ratio "${med[program-info]}" "${med[program]}")
info_braille=$(ratio "${med[program-info-braille]}" "${med[program-info]}")
pipe=$(ratio "${med[program-pipe]}" "${med[program]}")
sheet=$(ratio "${med[program-sheet]}" "${med[program]}")
lines=$(ratio "${med[program-lines]}" "${med[program]}")
cut=$(ratio "${med[program-cut]}" "${med[program]}")
small=$(ratio "${med[program-small]}" "${med[program-version]}")
brf_table=$(ratio "${med[program-brf-table]}" "${med[program-brf]}")
info_brf_table=$(ratio "${med[program-info-brf-table]}" "${med[program-info-brf]}")

printf '%-48s %7s  (goal <= %s)  %s\n' \
  "program / dd copy" "$copy" 1.3 "$(verdict "$copy" 1.3)" \
  "program / mawk swap" "$awk_ratio" 0.33 "$(verdict "$awk_ratio" 0.33)" \
  "peak memory of every run of the program, MiB" "$(mib_of "$most_memory")" 24 \
  "$(verdict "$(mib_of "$most_memory")" 24)" \
  "UTF-8 / 1252 CR LF" "$utf8" 2.0 "$(verdict "$utf8" 2.0)" \
  "UTF-16 / 1252 CR LF" "$utf16" 2.0 "$(verdict "$utf16" 2.0)" \
  "1252 LF / 1252 CR LF" "$lf" 2.0 "$(verdict "$lf" 2.0)" \
  "time per MiB, large book / book" "$large" 1.5 "$(verdict "$large" 1.5)" \
  "10^6 tiny pages, seconds (linear: far below 1)" "${med[program-pages]}" 1.0 \
  "$(verdict "${med[program-pages]}" 1.0)" \
  "time per MiB, 100 MiB line / book" "$line" 1.5 "$(verdict "$line" 1.5)" \
  "report (-i) / exchange of the book" "$info" 0.6 "$(verdict "$info" 0.6)" \
  "first sheet (-b 1) / exchange of the book" "$sheet" 1.0 "$(verdict "$sheet" 1.0)" \
  "pages of 26 lines (-z 26) / exchange of the book" "$lines" 1.1 "$(verdict "$lines" 1.1)" \
  "small book (85 KiB) / --version, 40 runs each" "$small" 1.3 "$(verdict "$small" 1.3)" \
  "-t en-us-brf:de-eurobrl6 / exchange, BRF book" "$brf_table" 1.3 "$(verdict "$brf_table" 1.3)"
printf '%-48s %7s  (every character checked against the table)\n' "report: -i -t en-us-brf / -i, BRF book" "$info_brf_table"
over=$(ratio "${med[program-over]}" "${med[program]}")
printf '%-48s %7s  (the private copy a stream is sent from costs)\n' "into a pipe / into a file" "$pipe"
printf '%-48s %7s  (the same text, each cell three bytes)\n' "report: Unicode Braille / 1252" "$info_braille"
printf '%-48s %7s  (every page but the first cut in two)\n' "pages of 25 lines (-z 25) / exchange" "$cut"
printf '%-48s %7s  (the old output of the same size replaced)\n' "over an existing file / into a new file" "$over"
echo "peak memory by size: book $(mib_of "${peak[program]}") MiB, large $(mib_of "${peak[program-large]}") MiB"

# The median of the ratios of the two commands' times, run by run.
paired() {
  paste -d ' ' <(echo "${times[$1]}" | tr ' ' '\n' | grep .) <(echo "${times[$2]}" | tr ' ' '\n' | grep .) |
    awk '{ print $1 / $2 }' | median
}
chapters_ratio=$(printf '%.2f' "$(paired program-chapters cat-exchange)")
copies_ratio=$(printf '%.2f' "$(paired program-copies program-ten)")
# What each copy after the first costs, against a whole run of the program.
further_copy=$(awk -v k="${med[program-copies]}" -v one="${med[program]}" \
  'BEGIN { printf "%.2f", (k - one) / 9 / one }')
printf '%-48s %7s  (goal <= %s)  %s\n' \
  "-o, 25 chapters / cat of them, then exchange" "$chapters_ratio" 1.1 "$(verdict "$chapters_ratio" 1.1)" \
  "-k 10 / 10 runs of the program" "$copies_ratio" 1.1 "$(verdict "$copies_ratio" 1.1)"
printf '%-48s %7s  (read again and written; a run also loads)\n' "each further copy of -k 10 / one run" "$further_copy"
echo "peak memory: -o $(mib_of "${peak[program-chapters]}") MiB, -k 10 $(mib_of "${peak[program-copies]}") MiB," \
  "one run $(mib_of "${peak[program]}") MiB"

# Not one byte may differ: the UTF-8, UTF-16 and LF books hold the same text
# and come out in 1252 with CR LF like the first. The report writes no file.
failed=0
for name in "${names[@]}"; do
  case $name in dd | mawk | program-info | program-info-braille | program-info-brf | program-info-brf-table | program-sheet | program-cut | program-version | program-chapters | cat-exchange | program-copies | program-ten) continue ;; esac
  rm -f "$work/out.brl"
  [ "$name" != program-over ] || cp "$work/book.brl" "$work/out.brl"
  if [ "$name" = program-pipe ]; then
    "$program" "$work/${inputs[$name]}.brl" - 2>/dev/null | cat >"$work/out.brl"
  elif [ "$name" = program-lines ]; then
    "$program" -z 26 "$work/${inputs[$name]}.brl" "$work/out.brl" >/dev/null
  elif [ "$name" = program-brf-table ]; then
    "$program" -t en-us-brf:de-eurobrl6 "$work/${inputs[$name]}.brl" "$work/out.brl" >/dev/null
  else
    "$program" "$work/${inputs[$name]}.brl" "$work/out.brl" >/dev/null
  fi
  if ! cmp -s "$work/out.brl" "$work/${expected[$name]}.expected"; then
    echo "$name: the output differs from the exchanged book" >&2
    failed=1
  fi
done
rm -f "$work/out.brl"
if ! "$program" -i "$work/book.brl" >/dev/null || [ -e "$work/out.brl" ]; then
  echo "program-info: the report failed or wrote a file" >&2
  failed=1
fi
# The first sheet is the exchanged book up to its second form feed.
"$program" -b 1 "$work/book.brl" "$work/out.brl" >/dev/null
if ! python3 - "$work/book.expected" "$work/out.brl" <<'PYTHON'
import sys
expected = open(sys.argv[1], "rb").read()
cut = expected.index(b"\f", expected.index(b"\f") + 1) + 1
sys.exit(open(sys.argv[2], "rb").read() != expected[:cut])
PYTHON
then
  echo "program-sheet: the output is not the first sheet of the exchanged book" >&2
  failed=1
fi
rm -f "$work/out.brl"
# The chapters into one output, each exchanged as a book of its own and each
# from a new sheet; their bytes joined by cat, exchanged as one book.
"$program" -o "$work/out.brl" "${chapters[@]}" >/dev/null
if ! cmp -s "$work/out.brl" "$work/chapters.expected"; then
  echo "program-chapters: the output is not the chapters exchanged one after another" >&2
  failed=1
fi
cat "${chapters[@]}" >"$work/joined.brl"
"$program" "$work/joined.brl" "$work/out.brl" >/dev/null
if ! cmp -s "$work/out.brl" "$work/chapters-cat.expected"; then
  echo "cat-exchange: the output is not the joined chapters exchanged" >&2
  failed=1
fi
rm -f "$work/joined.brl"
# Ten copies: nine that another follows, then the book as one run writes it.
"$program" -k 10 "$work/book.brl" "$work/out.brl" >/dev/null
if ! python3 - "$work/book-followed.expected" "$work/book.expected" "$work/out.brl" <<'PYTHON'
import sys
followed = open(sys.argv[1], "rb").read()
last = open(sys.argv[2], "rb").read()
with open(sys.argv[3], "rb") as out:
    same = all(out.read(len(followed)) == followed for _ in range(9)) and out.read() == last
sys.exit(not same)
PYTHON
then
  echo "program-copies: the output is not ten copies of the exchanged book" >&2
  failed=1
fi
rm -f "$work/out.brl"
[ $failed = 0 ] && echo "Every output is the exchanged book, byte for byte."
exit $failed
