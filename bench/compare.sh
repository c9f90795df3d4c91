#!/usr/bin/env bash
# Measures the whole program against a plain copy of the same file and
# against the page-swapping one-liner a user would write instead.
#
#     bench/compare.sh [MiB]        (default 64)
#
# Builds Braille books of MiB and MiB/8 in code page 1252 and of MiB in
# UTF-8 and UTF-16 (bench/make_input.py), then runs, in turn and in a
# rotating order, the program on each, `dd bs=4M` and the mawk swap on the
# 1252 book. Prints the median wall time of each, the ratios the goals name
# and the peak resident memory (/usr/bin/time -f %M), and marks each goal.
# Last it checks every output of the program, byte for byte, against the
# exchanged book that make_input.py writes beside it.
#
# Environment: SEITENTAUSCH the program (default build/bench/seitentausch,
# made by `cmake --workflow --preset bench`), RUNS the runs of each command
# (default 9), WORK the folder for the books and outputs (default a new
# folder under /tmp, removed at the end).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mib=${1:-64}
runs=${RUNS:-9}
program=${SEITENTAUSCH:-$here/../build/bench/seitentausch}
small_mib=$(awk -v m="$mib" 'BEGIN { print m / 8 }')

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
"$here/make_input.py" "$small_mib" cp1252 "$work/small.brl" "$work/small.expected"
"$here/make_input.py" "$mib" utf-8 "$work/book-utf8.brl"
"$here/make_input.py" "$mib" utf-16-le "$work/book-utf16.brl"

swap='BEGIN{RS="\f";ORS=""} {if(NR%2){p=$0 RS}else{printf "%s%s%s",$0,RS,p;p=""}} END{printf "%s",p}'

# The commands by name; each writes out.brl (the program's console text and
# dd's nothing go to /dev/null).
names=(program dd mawk program-small program-utf8 program-utf16)
declare -A inputs=([program]=book.brl [program-small]=small.brl [program-utf8]=book-utf8.brl
  [program-utf16]=book-utf16.brl)
run_timed() {  # name: runs it under /usr/bin/time, which writes the peak memory
  local name=$1 measure=(/usr/bin/time -f %M -o "$work/memory")
  case $name in
    dd) "${measure[@]}" dd if="$work/book.brl" of="$work/out.brl" bs=4M status=none ;;
    mawk) "${measure[@]}" mawk "$swap" "$work/book.brl" >"$work/out.brl" ;;
    *) "${measure[@]}" "$program" "$work/${inputs[$name]}" "$work/out.brl" >/dev/null ;;
  esac
}

sync
cat "$work"/*.brl >/dev/null  # every book in the page cache before the first run

declare -A times memory
for ((run = 0; run < runs; run++)); do
  for ((i = 0; i < ${#names[@]}; i++)); do
    name=${names[$(((i + run) % ${#names[@]}))]}
    rm -f "$work/out.brl"
    start=$EPOCHREALTIME
    run_timed "$name"
    end=$EPOCHREALTIME
    times[$name]+="$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') "
    memory[$name]+="$(cat "$work/memory") "
  done
done
rm -f "$work/out.brl"

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
size_mib() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.2f", b / 1048576 }'; }

declare -A med peak
for name in "${names[@]}"; do
  med[$name]=$(echo "${times[$name]}" | median)
  peak[$name]=$(echo "${memory[$name]}" | median)
done

book_mib=$(size_mib "$work/book.brl")
small_size=$(size_mib "$work/small.brl")
echo
echo "Medians of $runs runs; the books: $book_mib MiB and $small_size MiB in 1252,"
echo "$(size_mib "$work/book-utf8.brl") MiB in UTF-8, $(size_mib "$work/book-utf16.brl") MiB in UTF-16."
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

echo "The goals are those for a book of 64 MiB; a larger one need only come through."
copy=$(ratio "${med[program]}" "${med[dd]}")
awk_ratio=$(ratio "${med[program]}" "${med[mawk]}")
memory_ratio=$(awk -v k="${peak[program]}" -v m="$book_mib" 'BEGIN { printf "%.2f", k / 1024 / m }')
per_mib=$(awk -v t="${med[program]}" -v m="$book_mib" -v ts="${med[program-small]}" -v ms="$small_size" \
  'BEGIN { printf "%.2f", (t / m) / (ts / ms) }')
utf8=$(ratio "${med[program-utf8]}" "${med[program]}")
utf16=$(ratio "${med[program-utf16]}" "${med[program]}")

printf '%-44s %6s  (goal <= %s)  %s\n' \
  "program / dd copy" "$copy" 3.0 "$(verdict "$copy" 3.0)" \
  "program / mawk swap" "$awk_ratio" 1.0 "$(verdict "$awk_ratio" 1.0)" \
  "peak memory / input size" "$memory_ratio" 2.5 "$(verdict "$memory_ratio" 2.5)" \
  "time per MiB, $book_mib MiB / $small_size MiB" "$per_mib" 1.5 "$(verdict "$per_mib" 1.5)" \
  "UTF-8 / 1252" "$utf8" 2.0 "$(verdict "$utf8" 2.0)" \
  "UTF-16 / 1252" "$utf16" 2.0 "$(verdict "$utf16" 2.0)"

# Not one byte may differ: the UTF-8 and UTF-16 books hold the same text and
# come out in 1252 like the first.
failed=0
for name in program program-small program-utf8 program-utf16; do
  expected=$work/book.expected
  [ "$name" = program-small ] && expected=$work/small.expected
  rm -f "$work/out.brl"
  "$program" "$work/${inputs[$name]}" "$work/out.brl" >/dev/null
  if ! cmp -s "$work/out.brl" "$expected"; then
    echo "$name: the output differs from the exchanged book" >&2
    failed=1
  fi
done
rm -f "$work/out.brl"
[ $failed = 0 ] && echo "Every output is the exchanged book, byte for byte."
exit $failed
