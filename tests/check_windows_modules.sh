#!/usr/bin/env bash
# Checks every Windows gauge module: a 32-bit PE DLL that exports exactly Linkage and ImportTable,
# imports only KERNEL32, USER32 and msvcrt, and carries as BITMAP resources every bitmap that its
# elements name (read from the native module of the same gauge).
#   check_windows_modules.sh [--form 32|64] [--wine <wine>] <panelhost> <native build> <windows build>
#                            <modules/gauge>...
# --form 64 checks the modules of the 64-bit form (PE32+, x86-64) instead. With --wine the Windows
# host of that build also loads each module under that wine and reads every named bitmap from its
# resources; only its standard output is read, for wine writes its own messages to standard error.
set -uo pipefail
bits=32 wine=""
while [ $# -gt 0 ]; do
  case "$1" in
    --form) bits=$2; shift 2 ;;
    --wine) wine=$2; shift 2 ;;
    *) break ;;
  esac
done
panelhost=$1 native=$2 windows=$3
shift 3
objdump=i686-w64-mingw32-objdump magic=010b architecture=i386 form="PE32 (32-bit)"
if [ "$bits" = 64 ]; then
  objdump=x86_64-w64-mingw32-objdump magic=020b architecture=i386:x86-64 form="PE32+ (64-bit)"
fi
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
checked=0
for module in "$@"; do
  gauge=$(basename "$module")
  file="$windows/$module.gau"
  if [ ! -f "$file" ]; then
    echo "$gauge: no Windows module at $file"
    failed=1
    continue
  fi
  info=$($objdump -p "$file")
  problems=()
  grep -q "^Magic[[:space:]]*$magic" <<<"$info" || problems+=("not a $form image")
  $objdump -f "$file" | grep -q "architecture: $architecture," || problems+=("not built for $architecture")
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
  # Resource ids of type 2 (bitmap): the entries one level below the type entry.
  resources=$(awk '/^[0-9a-f]+   Entry: ID:/{type=$4} /^[0-9a-f]+     Entry: ID:/ && type=="0x000002,"{sub(",", "", $4); print $4}' <<<"$info" |
              while read -r hex; do echo $((hex)); done | sort -n -u)
  if ! wanted=$("$panelhost" --bitmaps "$native/$module.gau"); then
    problems+=("the native module does not load")
  fi
  for id in $(sort -n -u <<<"$wanted"); do
    grep -qx "$id" <<<"$resources" || problems+=("no BITMAP resource $id")
  done
  if [ -n "$wine" ]; then
    status=0
    read_there=$("$wine" "$windows/host/panelhost.exe" --bitmaps "$file" 2>"$errors") || status=$?
    # On a heavily loaded machine wine now and then fails to start a process before the host
    # says anything: such a run is tried once more; a failure the host reports is not.
    if [ "$status" -ne 0 ] && [ -z "$read_there" ] && ! grep -qF panelhost: "$errors"; then
      status=0
      read_there=$("$wine" "$windows/host/panelhost.exe" --bitmaps "$file" 2>"$errors") || status=$?
    fi
    if [ "$status" -ne 0 ]; then
      problems+=("the Windows host cannot read its bitmaps (status $status): $({ grep -F panelhost: "$errors" || tail -3 "$errors"; } | head -3 | tr -d '\r' | tr '\n' ' ')")
    elif [ "$(sort -n <<<"$read_there")" != "$(sort -n <<<"$wanted")" ]; then
      problems+=("the Windows host finds other bitmap ids than the native one")
    fi
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    failed=1
    for p in "${problems[@]}"; do echo "$gauge: $p"; done
  else
    echo "$gauge: ok ($(wc -w <<<"$resources") bitmaps; imports: $(echo $imports))"
  fi
  checked=$((checked + 1))
done
echo "$checked Windows modules checked"
[ "$checked" -gt 0 ] || failed=1
exit $failed
