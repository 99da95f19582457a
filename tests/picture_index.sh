#!/usr/bin/env bash
# The page of every picture a run of the host drew: <pictures>/index.html, the cockpit windows
# grouped by cockpit (the panel configuration their scenario read), then the gauges grouped by
# subsystem and gauge, each picture with its file name and a relative link to it.
#   picture_index.sh <trace of the run> <pictures dir> <source dir>
# Fails, after writing the page, when a gauge of the panel has no picture by day or none by night.
set -euo pipefail
trace=$1 pictures=$2 source=$3

subsystems=(engine guidance fmc efis warning systems instruments pedestal)
declare -A title=(
  [engine]="Engine instruments and thrust rating"
  [guidance]="Glareshield flight-guidance panels and mode annunciator"
  [fmc]="Flight management computer, takeoff performance, centre post"
  [efis]="Primary flight and navigation displays and their setting panels"
  [warning]="Caution message line and annunciator lamp panels"
  [systems]="Overhead systems panels and the failure-simulation panel"
  [instruments]="Analog and standby flight instruments"
  [pedestal]="Audio control and pitch-trim panels"
)

# Every gauge of a subsystem, as its folder's build declares them: "<subsystem> <gauge>" lines.
gauges=$(for s in "${subsystems[@]}"; do
  grep -o 'add_gauge(ryx[a-z0-9]*' "$source/$s/CMakeLists.txt" | sed "s/^add_gauge(/$s /"
done)

# Each picture once, in the order first drawn: "gauge <name> <file>" or "window <cockpit> <file>".
pictures_drawn=$(awk -v gauges="$(echo "$gauges" | cut -d' ' -f2 | tr '\n' ' ')" '
  BEGIN { n = split(gauges, list, " "); for (i = 1; i <= n; ++i) gauge[list[i]] = 1 }
  /^== .*\.scn$/ { cockpit = "" }
  /^panel .*: [0-9]+ gauges in/ { cockpit = $2; sub(/:$/, "", cockpit); sub(/.*\//, "", cockpit); sub(/\.cfg$/, "", cockpit) }
  /^picture / {
    file = $2; sub(/.*\//, "", file)
    if (seen[file]++) next
    name = file; sub(/-(day|night)\.png$/, "", name)
    found = ""
    for (g in gauge) if (name == g || index(name, g "-") == 1) found = g
    if (found != "") print "gauge", found, file
    else print "window", (cockpit == "" ? "other" : cockpit), file
  }' "$trace")

figure() { printf '<figure><a href="%s"><img src="%s" loading="lazy" alt="%s"></a><figcaption>%s</figcaption></figure>\n' "$1" "$1" "$1" "$1"; }

{
  cat <<'EOF'
<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Panel pictures</title>
<style>
body { background: #202020; color: #ddd; font-family: sans-serif; margin: 1em 2em; }
h2 { border-bottom: 1px solid #555; margin-top: 2em; }
h3 { font-family: monospace; margin: 1.2em 0 0.4em; }
figure { display: inline-block; vertical-align: top; margin: 0 1em 1em 0; }
img { display: block; max-width: 100%; image-rendering: pixelated; }
figcaption { font-family: monospace; font-size: 0.85em; margin-top: 0.2em; }
a { color: inherit; }
</style></head><body>
<h1>Panel pictures</h1>
EOF
  echo '<h2>Cockpit windows</h2>'
  for cockpit in $(echo "$pictures_drawn" | awk '$1 == "window" { print $2 }' | awk '!seen[$0]++'); do
    echo "<h3>$cockpit</h3>"
    echo "$pictures_drawn" | awk -v c="$cockpit" '$1 == "window" && $2 == c { print $3 }' | while read -r f; do figure "$f"; done
  done
  for s in "${subsystems[@]}"; do
    echo "<h2>${title[$s]} ($s/)</h2>"
    for g in $(echo "$gauges" | awk -v s="$s" '$1 == s { print $2 }'); do
      echo "<h3>$g</h3>"
      echo "$pictures_drawn" | awk -v g="$g" '$1 == "gauge" && $2 == g { print $3 }' | while read -r f; do figure "$f"; done
    done
  done
  echo '</body></html>'
} >"$pictures/index.html"

missing=0
for g in $(echo "$gauges" | cut -d' ' -f2); do
  for when in day night; do
    if ! echo "$pictures_drawn" | awk -v g="$g" -v w="-$when.png" '$1 == "gauge" && $2 == g && substr($3, length($3) - length(w) + 1) == w { found = 1 } END { exit !found }'; then
      echo "picture index: $g has no picture by $when" >&2
      missing=1
    fi
  done
done
exit $missing
