#!/usr/bin/env bash
# The 64-bit Windows form under wine64: runs every scenario in the native host and in the Windows
# host and compares their traces scenario by scenario, line by line; any difference fails and is
# shown. Also compares the gauges' text formatter's probe table of the two forms (and the native one
# with text_probe.expected first, wine or not), and checks every Windows module with the bitmaps the
# Windows host reads from its resources.
#   windows_form.sh <native build> <windows build> <wine prefix> <work dir> SCENARIO...
# Each form runs all scenarios in one host process (wine is slow to start); a scenario that stops
# its host with an error is followed by a new process for the rest. Both forms get the same
# --pictures argument, so the picture lines of the traces are the same text.
# Without wine64, or when it does not start, it says so in one line and exits with 0.
set -uo pipefail
native=$1 windows=$2 prefix=$(realpath -m "$3") work=$4
shift 4
scenarios=("$@")

probe=$(dirname "$0")/text_probe.expected
if ! "$native/host/textprobe" | cmp -s - "$probe"; then
  echo "wine comparison: the native text formatter's probe differs from $probe:"
  "$native/host/textprobe" | diff -u "$probe" - | sed -n '3,42p'
  exit 1
fi

wine=$(command -v wine64 || true)
[ -n "$wine" ] || { [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64; }
if [ -z "$wine" ]; then
  echo "wine comparison: skipped, wine64 is not installed"
  exit 0
fi
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
if [ ! -f "$prefix/system.reg" ] && ! "$wine" wineboot -i >/dev/null 2>&1; then
  echo "wine comparison: skipped, wine64 does not start (wineboot failed)"
  exit 0
fi
# One wine server for every run that follows, so that each starts in a fraction of a second.
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
"$wineserver" -p 2>/dev/null && trap '"$wineserver" -k 2>/dev/null' EXIT
if ! "$wine" "$windows/host/textprobe.exe" >/dev/null 2>&1; then
  echo "wine comparison: skipped, wine64 does not run the Windows host"
  exit 0
fi

rm -rf "$work"
mkdir -p "$work/native" "$work/windows"
pictures=$work/pictures

# Splits one host's output into <dir>/<scenario>.txt at its "== <scenario path>" lines, appending to
# the file of the scenario a line belongs to; prints the name of the last scenario that began.
split_trace() {
  local dir=$1
  awk -v dir="$dir" -v list="${scenarios[*]}" '
    BEGIN { n = split(list, paths, " "); for (i = 1; i <= n; ++i) header["== " paths[i]] = 1 }
    $0 in header {
      name = substr($0, 4); sub(/.*\//, "", name); sub(/\.scn$/, "", name); file = dir "/" name ".txt"
    }
    file { print >> file }
    END { print name }'
}

# run_form <dir> <command>...: every scenario, restarting after one that stops the host.
run_form() {
  local dir=$1
  shift
  local rest=("${scenarios[@]}")
  while [ ${#rest[@]} -gt 0 ]; do
    local status=0
    "$@" --pictures "$pictures" "${rest[@]}" >"$dir/out" 2>"$dir/err" || status=$?
    local last
    last=$(split_trace "$dir" <"$dir/out")
    [ -n "$last" ] || last=$(basename "${rest[0]}" .scn)
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
      tr -d '\r' <"$dir/err" >>"$dir/$last.txt"
      echo "(the host stopped with status $status)" >>"$dir/$last.txt"
    fi
    if [ "$status" -eq 0 ] || [ "$status" -eq 1 ]; then break; fi
    local next=()
    local seen=0
    for s in "${rest[@]}"; do
      [ "$seen" -eq 1 ] && next+=("$s")
      [ "$(basename "$s" .scn)" = "$last" ] && seen=1
    done
    rest=("${next[@]+"${next[@]}"}")
  done
  rm -f "$dir/out" "$dir/err"
}

failed=0
show_difference() {
  local what=$1 a=$2 b=$3
  if ! cmp -s "$a" "$b"; then
    echo "wine comparison: $what differs (native ---, Windows under wine +++):"
    diff -u "$a" "$b" | sed -n '3,42p'
    failed=1
  fi
}

"$native/host/textprobe" >"$work/native/textprobe.out"
"$wine" "$windows/host/textprobe.exe" >"$work/windows/textprobe.out"
show_difference "the text formatter's probe" "$work/native/textprobe.out" "$work/windows/textprobe.out"

run_form "$work/native" "$native/host/panelhost"
run_form "$work/windows" "$wine" "$windows/host/panelhost.exe"
compared=0
for s in "${scenarios[@]}"; do
  name=$(basename "$s" .scn)
  for form in native windows; do
    [ -f "$work/$form/$name.txt" ] || echo "(no trace)" >"$work/$form/$name.txt"
  done
  show_difference "scenario $name" "$work/native/$name.txt" "$work/windows/$name.txt"
  compared=$((compared + 1))
done
if [ "$failed" -eq 0 ]; then
  echo "wine comparison: $compared scenario traces and the text probe identical in the native and the Windows form"
fi

modules=()
for module in "$windows"/modules/*.gau "$windows"/test-modules/ryxfixture.gau "$windows"/test-modules/ryxbare.gau; do
  relative=${module#"$windows"/}
  [ -f "$native/$relative" ] && modules+=("${relative%.gau}")
done
if ! "$(dirname "$0")/../check_windows_modules.sh" --wine64 "$wine" "$native/host/panelhost" "$native" "$windows" \
     "${modules[@]}" >"$work/modules.txt"; then
  grep -v ': ok (' "$work/modules.txt"
  failed=1
else
  echo "wine comparison: $(tail -1 "$work/modules.txt"), each one's bitmaps read by the Windows host"
fi
exit $failed
