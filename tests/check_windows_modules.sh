#!/usr/bin/env bash
# Checks every Windows gauge module: a 32-bit PE DLL that exports exactly Linkage and
# ImportTable and imports only KERNEL32, USER32 and msvcrt.
#   check_windows_modules.sh <module dir> <gauge or path without .gau>...
set -uo pipefail
dir=$1
shift
objdump=i686-w64-mingw32-objdump
failed=0
checked=0
for gauge in "$@"; do
  file="$dir/$gauge.gau"
  case "$gauge" in /*) file="$gauge.gau"; gauge=$(basename "$gauge") ;; esac
  if [ ! -f "$file" ]; then
    echo "$gauge: no Windows module at $file"
    failed=1
    continue
  fi
  info=$($objdump -p "$file")
  problems=()
  grep -q '^Magic[[:space:]]*010b' <<<"$info" || problems+=("not a PE32 (32-bit) image")
  $objdump -f "$file" | grep -q 'architecture: i386' || problems+=("not built for i386")
  grep -qE '^[[:space:]]+DLL$' <<<"$info" || problems+=("not a DLL")
  exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{on=1; next} on && /^[ \t]*\[/{print $NF} on && /^$/{on=0}' <<<"$info" | sort | tr '\n' ' ')
  [ "$exports" = "ImportTable Linkage " ] || problems+=("exports [$exports] instead of exactly Linkage and ImportTable")
  imports=$(grep -E '^[[:space:]]*DLL Name:' <<<"$info" | awk '{print toupper($3)}' | sort -u)
  for dll in $imports; do
    case "$dll" in
      KERNEL32.DLL|USER32.DLL|MSVCRT.DLL) ;;
      *) problems+=("imports $dll") ;;
    esac
  done
  if [ ${#problems[@]} -gt 0 ]; then
    failed=1
    for p in "${problems[@]}"; do echo "$gauge: $p"; done
  else
    echo "$gauge: ok (imports: $(echo $imports | tr '\n' ' '))"
  fi
  checked=$((checked + 1))
done
[ "$#" -gt 0 ] || { echo "no gauge modules to check"; }
echo "$checked Windows modules checked"
exit $failed
