#!/usr/bin/env bash
# Runs every bad or awkward input of tests/host-inputs/ through the host and checks what it says.
#   tests/host_inputs.sh build/native/host/panelhost
#   tests/host_inputs.sh wine build/windows/host/panelhost.exe
# Each case is a scenario whose first comment lines give what the host must do:
#   # exit N              its exit status
#   # message: TEXT       a line of its output (stdout or stderr) holding TEXT; one or more
#   # arguments: ARGS...  what the host is given instead of the case's own file name
#   # fonts: FILE         the fontconfig file (in tests/host-inputs/fonts/) that names every font
#                         the host finds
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
mkdir -p cut fifo renamed folder.cfg folder.scn fifo-pictures
head -c 30000 "$modules/ryxvsi.gau" > cut/ryxvsi.gau
cp "$modules/ryxvsi.gau" renamed/ryxother.gau
mkfifo fifo/ryxvsi.gau fifo.cfg fifo-pictures/ryxvsi-day.png
printf 'run 5\0garbage\n' >> nul-in-number.scn
printf 'run 1\r\r\n' >> carriage-return.scn
printf 'fly\001\n' >> control-character.scn
printf '\xEF\xBB\xBF# a byte-order mark first\nload ryxvsi\n' > byte-order-mark.scn
printf '# lines ending in CR alone\rload ryxvsi\rexpect cell lbus 5\r' >> lone-cr.scn
# Files past the bounds of a line or a file.
head -c 1000000 /dev/zero >> nul-line.scn
{ head -c 4000 /dev/zero; printf '\n'; } >> nul-short-line.scn
head -c 100000 /dev/zero > zeros.cfg  # not nul.cfg, which Windows takes for its null device
yes '# a comment line' | head -c 5000000 > huge-scenario.txt
yes '// a comment line' | head -c 2000000 > huge.cfg
yes '// a comment line' | head -c 2000000 > huge-faults.txt
for file in crlf.scn crlf.cfg; do sed 's/$/\r/' "$file" > "$file.tmp" && mv "$file.tmp" "$file"; done

# The files read beside a module or a panel file: bitmaps, places files, backgrounds.
# bmp FILE WIDTH HEIGHT [BITS [COMPRESSION [PIXEL-BYTES [INFO-HEADER [PLANES [FILE-SIZE]]]]]]: a BMP's
# headers (its info header's size, its colour planes and its file size as given, or as they are),
# then its rows (or as many bytes as given).
le32() { local v=$(( $1 & 0xFFFFFFFF )); printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)); }
bmp() {
  local file=$1 width=$2 height=$3 bits=${4:-24} compression=${5:-0}
  local rows=$(( ((width * 3 + 3) / 4 * 4) * (height < 0 ? -height : height) ))
  local bytes=${6:-$rows} info=${7:-40} planes=${8:-1} size=${9:-$((54 + rows))}
  { printf 'BM'; printf "$(le32 "$size")$(le32 0)$(le32 54)$(le32 "$info")$(le32 "$width")$(le32 "$height")"
    printf "$(printf '\\x%02x' "$planes")\\x00$(printf '\\x%02x' "$bits")\\x00$(le32 "$compression")$(le32 "$rows")$(le32 2835)$(le32 2835)$(le32 0)$(le32 0)"
    head -c "$bytes" /dev/zero; } > "$file"
}
mkdir -p backgrounds backgrounds/folder.bmp beside/plain beside/fifo-places beside/empty-places \
  beside/folder-places beside/so beside/no-bitmaps beside/twice-places beside/unseen-place far \
  beside/moved-places beside/capital-places
mkfifo backgrounds/fifo.bmp
bmp backgrounds/lowest-height.bmp 10 -2147483648 24 0 0
bmp backgrounds/eight-bit.bmp 10 10 8
bmp backgrounds/run-length.bmp 10 10 24 1
bmp backgrounds/cut-short.bmp 10 10 24 0 100
bmp backgrounds/wide.bmp 8193 1
bmp backgrounds/widest.bmp 8192 1
bmp backgrounds/info-header.bmp 10 10 24 0 320 124
bmp backgrounds/no-planes.bmp 10 10 24 0 320 40 0
bmp backgrounds/false-size.bmp 10 10 24 0 320 40 1 1000
for folder in beside/*/; do cp "$modules/ryxvsi.gau" "$folder"; done
for folder in beside/plain beside/so beside/fifo-places beside/folder-places; do
  [ -d "$modules/ryxvsi.bitmaps" ] && cp -R "$modules/ryxvsi.bitmaps" "$folder"
  [ "$folder" = beside/fifo-places ] || [ "$folder" = beside/folder-places ] || cp "$modules/ryxvsi.places" "$folder"
done
mkfifo beside/fifo-places/ryxvsi.places
mkdir beside/folder-places/ryxvsi.places
: > beside/empty-places/ryxvsi.places
mv beside/so/ryxvsi.gau beside/so/ryxvsi.so
cp "$modules/ryxvsi.places" beside/no-bitmaps
{ head -1 "$modules/ryxvsi.places"; cat "$modules/ryxvsi.places"; } > beside/twice-places/ryxvsi.places
awk '{ print } $1 == "needle" { $3 += 1; print }' "$modules/ryxvsi.places" > beside/moved-places/ryxvsi.places
sed 's/^needle /Needle /' "$modules/ryxvsi.places" > beside/capital-places/ryxvsi.places
# A place name holding a terminal's escape, title and bell bytes, which its drawing warning names.
rm beside/unseen-place/ryxvsi.gau
cp "$modules/ryxadisteam.gau" beside/unseen-place/
[ -d "$modules/ryxadisteam.bitmaps" ] && cp -R "$modules/ryxadisteam.bitmaps" beside/unseen-place/
sed 's/^sphere /sph\x1B]0;title\x07ere /' "$modules/ryxadisteam.places" > beside/unseen-place/ryxadisteam.places
cp "$modules/../test-modules/ryxfaricon.gau" "$modules/../test-modules/ryxfarrect.gau" far/
mkdir -p drawfaults
cp "$modules/../test-modules/ryxdrawfaults.gau" "$modules/../test-modules/ryxdrawfaults.places" drawfaults/
[ -d "$modules/../test-modules/ryxdrawfaults.bitmaps" ] && cp -R "$modules/../test-modules/ryxdrawfaults.bitmaps" drawfaults/
# The native form reads a gauge's bitmaps from <module>.bitmaps beside it; the Windows form from the
# module's resources, where the files of these cases are not read, and it sees no FIFO at all (under
# wine one is no file): a case that says "native form only" is the native form's alone.
if [ -d "$modules/ryxvsi.bitmaps" ]; then
  face=$(sed -n 's/^face \([0-9]*\) .*/\1/p' "$modules/ryxvsi.places")
  for name in folder fifo lowest-height; do
    mkdir -p "bitmaps-$name" && cp "$modules/ryxvsi.gau" "$modules/ryxvsi.places" "bitmaps-$name"
    cp -R "$modules/ryxvsi.bitmaps" "bitmaps-$name" && rm "bitmaps-$name/ryxvsi.bitmaps/$face.bmp"
  done
  mkdir "bitmaps-folder/ryxvsi.bitmaps/$face.bmp"
  mkfifo "bitmaps-fifo/ryxvsi.bitmaps/$face.bmp"
  bmp "bitmaps-lowest-height/ryxvsi.bitmaps/$face.bmp" 107 -2147483648 24 0 0
else
  grep -l -d skip '^# native form only' ./*.scn | xargs rm -f
fi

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
  fonts=$(sed -n 's/^# fonts: \(.*\)$/\1/p' "$scenario" | tr -d '\r')
  if [ -n "$fonts" ]; then fonts=("FONTCONFIG_FILE=$work/fonts/$fonts"); else fonts=(); fi
  timeout 60 env "${fonts[@]}" "${host[@]}" "${args[@]}" >output.txt 2>&1 </dev/null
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
    "pipe closed") timeout 60 "${host[@]}" "${args[@]}" 2>output.txt </dev/null | head -c1 >/dev/null ;;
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
