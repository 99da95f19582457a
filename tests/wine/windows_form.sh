#!/usr/bin/env bash
# A Windows form under wine: runs every scenario in the native host and in the Windows host and
# compares their traces scenario by scenario, line by line; any difference fails and is shown. Also
# compares the gauges' text formatter's probe table of the two forms (and the native one with
# text_probe.expected first, wine or not), and checks every Windows module with the bitmaps the
# Windows host reads from its resources.
#   windows_form.sh 32|64 <native build> <windows build> <wine prefix> <work dir> SCENARIO...
# 32 is the form the simulator loads, run by wine32; 64 its 64-bit twin, run by wine64.
# Each form runs all scenarios in one host process (wine is slow to start); a scenario that stops
# its host with an error is followed by a new process for the rest. Both forms get the same
# --pictures argument, so the picture lines of the traces are the same text. Only the hosts'
# standard output is compared: wine writes its own messages to standard error.
# Where the form's wine is missing or does not start, it says so in one line and exits with 3.
set -uo pipefail
bits=$1 native=$2 windows=$3 prefix=$(realpath -m "$4") work=$5
shift 5
scenarios=("$@")
here=$(dirname "$0")

probe=$here/text_probe.expected
if ! "$native/host/textprobe" | cmp -s - "$probe"; then
  echo "wine comparison: the native text formatter's probe differs from $probe:"
  "$native/host/textprobe" | diff -u "$probe" - | sed -n '3,42p'
  exit 1
fi

# Debian's loaders: wine32 installs /usr/lib/wine/wine, wine64 /usr/lib/wine/wine64.
if [ "$bits" = 32 ]; then
  name=wine32 wine=/usr/lib/wine/wine
else
  name=wine64 wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
fi
skip() {
  echo "wine comparison ($bits-bit): skipped, $*"
  exit 3
}
if [ "$bits" = 32 ] && ! "$here/kernel_runs_i386.sh"; then
  skip "wine32 cannot run: this machine's kernel runs no 32-bit x86 programs"
fi
[ -x "$wine" ] || skip "$name is not installed"
if ! started=$("$wine" --version 2>&1); then
  skip "$name does not start: $(tail -1 <<<"$started")"
fi
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
if [ ! -f "$prefix/system.reg" ] && ! "$wine" wineboot -i >/dev/null 2>&1; then
  skip "$name does not start (wineboot failed)"
fi
# One wine server for every run that follows, so that each starts in a fraction of a second.
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
"$wineserver" -p 2>/dev/null && trap '"$wineserver" -k 2>/dev/null' EXIT
if ! "$wine" "$windows/host/textprobe.exe" >/dev/null 2>&1; then
  skip "$name does not run the Windows host"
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
    echo "wine comparison: $what differs (native ---, $bits-bit Windows under wine +++):"
    diff -u "$a" "$b" | sed -n '3,42p'
    failed=1
  fi
}

"$native/host/textprobe" >"$work/native/textprobe.out"
"$wine" "$windows/host/textprobe.exe" >"$work/windows/textprobe.out" 2>/dev/null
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
  echo "wine comparison: $compared scenario traces and the text probe identical in the native and the $bits-bit Windows form"
fi

modules=()
for module in "$windows"/modules/*.gau "$windows"/test-modules/ryxfixture.gau "$windows"/test-modules/ryxbare.gau; do
  relative=${module#"$windows"/}
  [ -f "$native/$relative" ] && modules+=("${relative%.gau}")
done
if ! "$here/../check_windows_modules.sh" --form "$bits" --wine "$wine" "$native/host/panelhost" "$native" \
     "$windows" "${modules[@]}" >"$work/modules.txt"; then
  grep -v ': ok (' "$work/modules.txt"
  failed=1
else
  echo "wine comparison: $(tail -1 "$work/modules.txt"), each one's bitmaps read by the $bits-bit Windows host"
fi

# The hostile inputs of tests/host-inputs/ through the Windows host, as ctest runs them natively.
if ! "$here/../host_inputs.sh" "$wine" "$windows/host/panelhost.exe" >"$work/host_inputs.txt" 2>&1; then
  grep -v '^host_inputs: ' "$work/host_inputs.txt" | head -40
  echo "wine comparison: $(tail -1 "$work/host_inputs.txt") in the $bits-bit Windows form"
  failed=1
else
  echo "wine comparison: $(tail -1 "$work/host_inputs.txt") in the $bits-bit Windows form"
fi

# A module whose global constructor throws, which has its own C++ runtime in the Windows form: the
# 64-bit system loader catches the exception and fails the load, named, the trace kept and the host
# ending as for any module that does not load.
if [ "$bits" = 64 ]; then
  mkdir -p "$work/constructor"
  printf 'echo before\nload ryxthrows_constructor\necho after\n' >"$work/constructor/s.scn"
  status=0
  forms=$(realpath "$windows")
  (cd "$work/constructor" && "$wine" "$forms/host/panelhost.exe" --modules "$forms/test-modules" --pictures . s.scn \
     >out 2>err) || status=$?
  said=$(tr -d '\r' <"$work/constructor/err")
  want="cannot load: error 541541187 (a C++ exception out of the module's global constructors)"
  if [ "$status" -ne 2 ] || [ "$(tr -d '\r' <"$work/constructor/out")" != $'== s.scn\nbefore' ] || [[ "$said" != *"ryxthrows_constructor.gau: $want" ]]; then
    echo "wine comparison: a module whose global constructor throws: status $status, said: $said"
    failed=1
  else
    echo "wine comparison: a module whose global constructor throws fails its load, named, in the $bits-bit Windows form"
  fi
fi

exit $failed
