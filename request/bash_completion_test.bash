# The bash completion in plain bash (bash --norc, without the helpers of the
# bash-completion package): sources the script the build wrote, completes
# command lines as bash splits them and compares what it offers.
#   bash bash_completion_test.bash SCRIPT
set -u

script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Two table folders for the table path: a name in both is offered once; a
# file of another ending, a folder named like a table and a name that the
# program never looks up not at all.
mkdir -p "$scratch/tabellen" "$scratch/mehr/de-testordner.dis" "$scratch/buecher/bunt"
touch "$scratch/tabellen/de-test.dis" "$scratch/tabellen/de-test.txt" \
  "$scratch/tabellen/de-test alt.dis" "$scratch/tabellen/.de-test.dis" \
  "$scratch/mehr/de-test.dis" "$scratch/mehr/de-testzwei.dis"
touch "$scratch/buecher/buch.brl" "$scratch/buecher/-x.brl"
export LOUIS_TABLEPATH="$scratch/tabellen,,$scratch/mehr"
cd "$scratch/buecher" || exit 1

source "$script" || exit 1
function=$(complete -p seitentausch | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[[ -n $function ]] || { echo "the script completes no seitentausch: $(complete -p)"; exit 1; }

# compopt works only while bash completes; here it notes what was asked.
compopt() { asked+=("$*"); }

failures=0
# check LINE EXPECTED WORD...: completes LINE, whose words as bash splits
# them at COMP_WORDBREAKS are WORD..., the last one at the cursor; EXPECTED
# is the sorted offers, then "|" and what compopt was asked.
check() {
  local line=$1 expected=$2
  shift 2
  local -a asked=()
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  "$function"
  local offers
  offers=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
  local got="$offers|${asked[*]}"
  if [[ $got != "$expected" ]]; then
    echo "FAIL: \"$line\": got \"$got\", expected \"$expected\""
    failures=$((failures + 1))
  fi
}

# Options: a long one that takes a value comes with its "=" and no blank.
check 'seitentausch --au' '--ausgabe=|-o nospace' seitentausch --au
check 'seitentausch --le' '--leerseite --leise|' seitentausch --le
check 'seitentausch -i --v' '--version|' seitentausch -i --v
check 'seitentausch -x' '|' seitentausch -x
# Tables from the table path, then the installed folder; after the colon of
# SOURCE:TARGET, whether or not COMP_WORDBREAKS parts the word there.
check 'seitentausch -t de-tes' 'de-test de-testzwei|' seitentausch -t de-tes
check 'seitentausch -t .de' '|' seitentausch -t .de
check 'seitentausch -T en-us-b' 'en-us-brf|' seitentausch -T en-us-b
check 'seitentausch -t en-us-brf:de-tes' 'de-test de-testzwei|' \
  seitentausch -t en-us-brf : de-tes
check 'seitentausch -t de-test:en-us-b' 'en-us-brf|' seitentausch -t de-test : en-us-b
check 'seitentausch -t en-us-brf:de-testz' 'en-us-brf:de-testzwei|' \
  seitentausch -t en-us-brf:de-testz
check 'seitentausch --tabelle=de-testz' 'de-testzwei|' seitentausch --tabelle = de-testz
check 'seitentausch -tde-testz' '-tde-testzwei|' seitentausch -tde-testz
# Files: the books, the output after -o, and everything after "--"; a value
# written alone is taken whatever it is (-o -t names the output "-t").
check 'seitentausch bu' 'buch.brl bunt|-o filenames -o default' seitentausch bu
check 'seitentausch -o ' '-x.brl buch.brl bunt|-o filenames -o default' seitentausch -o ''
check 'seitentausch --ausgabe=b' 'buch.brl bunt|-o filenames -o default' \
  seitentausch --ausgabe = b
check 'seitentausch -o -t bu' 'buch.brl bunt|-o filenames -o default' seitentausch -o -t bu
check 'seitentausch -- -' '-x.brl|-o filenames -o default' seitentausch -- -
# Numbers and lists: nothing.
check 'seitentausch -b ' '|' seitentausch -b ''
check 'seitentausch buch.brl --kopien=' '|' seitentausch buch.brl --kopien =

if ((failures)); then
  echo "$failures of the completions failed"
  exit 1
fi
echo "every completion as expected"
