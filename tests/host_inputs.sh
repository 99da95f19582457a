#!/usr/bin/env bash
# Runs every bad or awkward input of tests/host-inputs/ through the host and checks what it says.
#   tests/host_inputs.sh build/native/host/panelhost
#   tests/host_inputs.sh wine build/windows/host/panelhost.exe
# Each case is a scenario whose first comment lines give what the host must do:
#   # exit N              its exit status
#   # message: TEXT       a line of its output (stdout or stderr) holding TEXT; one or more
#   # arguments: ARGS...  what the host is given instead of the case's own file name
# The host runs in a scratch copy of the folder, where the files a case needs and git cannot hold
# (a FIFO, a module cut short, CR LF line ends, a NUL byte) are made first; paths stay relative,
# so that every form of the host is given, and must print, the same text.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: tests/host_inputs.sh HOST-COMMAND..." >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
host=()
for word in "$@"; do
  if [ -e "$word" ]; then host+=("$(cd "$(dirname "$word")" && pwd)/$(basename "$word")"); else host+=("$word"); fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$here/host-inputs/." "$work/"
cd "$work" || exit 2

# The host's own module folder, as its help names it.
modules=$("${host[@]}" --help 2>/dev/null | tr -d '\r' | sed -n 's/^  --modules DIR .*(\(.*\) unless given)$/\1/p')
if [ ! -f "$modules/ryxvsi.gau" ]; then
  echo "host_inputs: no ryxvsi.gau in the host's module folder '$modules'" >&2
  exit 2
fi

# The files made here.
mkdir -p cut fifo renamed folder.cfg folder.scn
head -c 30000 "$modules/ryxvsi.gau" > cut/ryxvsi.gau
cp "$modules/ryxvsi.gau" renamed/ryxother.gau
mkfifo fifo/ryxvsi.gau fifo.cfg
printf 'run 5\0garbage\n' >> nul-in-number.scn
printf 'run 1\r\r\n' >> carriage-return.scn
printf 'fly\001\n' >> control-character.scn
printf '\xEF\xBB\xBF# a byte-order mark first\nload ryxvsi\n' > byte-order-mark.scn
for file in crlf.scn crlf.cfg; do sed 's/$/\r/' "$file" > "$file.tmp" && mv "$file.tmp" "$file"; done

failed=0
cases=0
for scenario in *.scn sub/*.scn; do
  [ -f "$scenario" ] || continue
  want_exit=$(sed -n 's/^# exit \([0-9]*\)\r\{0,1\}$/\1/p' "$scenario" | head -1)
  [ -n "$want_exit" ] || continue
  cases=$((cases + 1))
  mapfile -t messages < <(sed -n 's/^# message: \(.*\)$/\1/p' "$scenario" | tr -d '\r')
  arguments=$(sed -n 's/^# arguments: \(.*\)$/\1/p' "$scenario" | tr -d '\r')
  # shellcheck disable=SC2206  # the arguments are words, as written
  if [ -n "$arguments" ]; then args=($arguments); else args=("$scenario"); fi
  timeout 60 "${host[@]}" "${args[@]}" >output.txt 2>&1 </dev/null
  status=$?
  output=$(tr -d '\r' <output.txt)
  problems=()
  [ "$status" = "$want_exit" ] || problems+=("exit $status, expected $want_exit")
  for message in "${messages[@]}"; do
    grep -qF -- "$message" <<<"$output" || problems+=("no line holds: $message")
  done
  if [ ${#problems[@]} -gt 0 ]; then
    failed=$((failed + 1))
    echo "FAILED $scenario: $(IFS=';'; echo "${problems[*]}")"
    sed 's/^/    /' <<<"$output" | head -20
  fi
done
# ---- The cases of made/: files made here, and the host's standard output where "# output:" says ----
# (/dev/full, or closed; the log otherwise); the standard error goes to the log.
printf '\xEF\xBB\xBFryxcaws1 line "X" // a byte-order mark first\n' > made/byte-order-mark.txt
printf 'token-text 839 "R\rB\033[2J"\nrun 1\nprint text ryxfmc waypoint\nexpect text ryxfmc waypoint "RB"\n' >> made/gauge-text-control.scn
for scenario in made/*.scn; do
  want_exit=$(sed -n 's/^# exit \([0-9]*\)$/\1/p' "$scenario" | head -1)
  [ -n "$want_exit" ] || continue
  cases=$((cases + 1))
  mapfile -t messages < <(sed -n 's/^# message: \(.*\)$/\1/p' "$scenario")
  arguments=$(sed -n 's/^# arguments: \(.*\)$/\1/p' "$scenario")
  output=$(sed -n 's/^# output: \(.*\)$/\1/p' "$scenario")
  # shellcheck disable=SC2206  # the arguments are words, as written
  if [ -n "$arguments" ]; then args=($arguments); else args=("$scenario"); fi
  case "$output" in
    closed) timeout 60 "${host[@]}" "${args[@]}" 2>output.txt </dev/null >&- ;;
    ?*) timeout 60 "${host[@]}" "${args[@]}" 2>output.txt </dev/null >"$output" ;;
    *) timeout 60 "${host[@]}" "${args[@]}" >output.txt 2>&1 </dev/null ;;
  esac
  status=$?
  problems=()
  [ "$status" = "$want_exit" ] || problems+=("exit $status, expected $want_exit")
  for message in "${messages[@]}"; do
    tr -d '\r' <output.txt | grep -qF -- "$message" || problems+=("no line holds: $message")
  done
  if [ ${#problems[@]} -gt 0 ]; then
    failed=$((failed + 1))
    echo "FAILED $scenario: $(IFS=';'; echo "${problems[*]}")"
    sed 's/^/    /' output.txt | head -20
  fi
done

echo "host_inputs: $((cases - failed)) of $cases cases as expected"
[ "$failed" -eq 0 ] && [ "$cases" -gt 0 ]
