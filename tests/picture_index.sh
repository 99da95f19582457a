#!/usr/bin/env bash
# The page of every picture a run of the host drew: <pictures>/index.html. At its top the contents,
# every cockpit and every gauge by its plain name, each linked to its place on the page; then the
# cockpit windows grouped by cockpit (the panel configuration their scenario read), each stage of a
# cockpit a group that folds; then the gauges grouped by subsystem, in the order of their plain
# names, each gauge's gallery pictures first. Each picture shows with a relative link to it and a
# caption: its file name, the scenario and the stage that drew it ("flight-analog.scn, 5 cruise"),
# and, where the list of pictures alike (by default tests/alike-pictures.txt) says so, the picture
# it looks as.
#   picture_index.sh <trace of the run> <pictures dir> <source dir> [<list of pictures alike>]
# Fails, after writing the page, when a gauge of the panel has no picture by day or none by night,
# or no plain name below, when the run wrote one picture twice (the later one replaced the earlier),
# when a picture's label does not start with its scenario's name, and on a line of the list that is
# not "<picture> <picture> <why>" or names a picture twice.
set -euo pipefail
trace=$1 pictures=$2 source=$3 alike_list=${4:-$3/tests/alike-pictures.txt}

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

# What a pilot calls each gauge; a gauge built once per cockpit or airframe says which it is.
declare -A plain=(
  [ryxengine1]="Primary engine display"
  [ryxengine2]="Secondary engine display"
  [ryxtcpsteam]="Thrust rating computer"
  [ryxartsteam]="Automatic reserve thrust and assumed temperature panel"
  [ryxassumed]="Assumed temperature panel, fixed picture"
  [ryxrightsteam]="Engine oil panel"
  [ryxleftstack]="Left engine gauge stack"
  [ryxrightstack]="Right engine gauge stack"
  [ryxglarerightg]="Right glareshield autopilot panel, glass"
  [ryxglarerights]="Right glareshield autopilot panel, analog"
  [ryxglare]="One-piece glareshield panel"
  [ryxglareleft]="Left glareshield panel"
  [ryxapstatus]="Flight-mode annunciator"
  [ryxfmc]="Flight management computer"
  [ryxtps82]="Takeoff performance system, airframe 82"
  [ryxtps83]="Takeoff performance system, airframe 83"
  [ryxtps]="Reduced takeoff performance card"
  [ryxpostg]="Windshield centre post, glass"
  [ryxpost]="Windshield centre post"
  [ryxpfd]="Primary flight display"
  [ryxpfdalt]="Primary flight display without compact format"
  [ryxnd]="Navigation display"
  [ryxndnogps]="Navigation display without map"
  [ryxpfdset]="PFD setting panel"
  [ryxpfdsetalt]="PFD setting panel without COMPACT"
  [ryxhsisetglass]="EFIS control panel, glass"
  [ryxhsisetcombo]="EFIS control panel, combined"
  [ryxhsiset]="HSI setting panel"
  [ryxcaws1]="Caution message line"
  [ryxannelecs]="Electrical annunciator panel, analog"
  [ryxannelecc]="Electrical annunciator panel, combined"
  [ryxannhyds]="Hydraulic and anti-skid annunciator panel, analog"
  [ryxannhydc]="Hydraulic and anti-skid annunciator panel, combined"
  [ryxanndoorss]="Doors annunciator panel, analog"
  [ryxanndoorsc]="Doors annunciator panel, combined"
  [ryxannmisc1s]="Miscellaneous annunciator panel 1"
  [ryxannmisc2s]="Miscellaneous annunciator panel 2"
  [ryxfuelpanel]="Engine start and fuel pump panel"
  [ryxfuel]="Fuel quantity indicator"
  [ryxaircond]="Air conditioning panel"
  [ryxhydsteam]="Hydraulic pump panel, analog"
  [ryxhyd82]="Hydraulic pump panel, airframe 82"
  [ryxhyd]="Hydraulic pump panel, small"
  [ryxpressgauges]="Pressurisation gauges"
  [ryxsimpanel]="Failure simulation panel"
  [ryxadisteam]="Attitude director indicator"
  [ryxaltimeter]="Altimeter"
  [ryxairspeed]="Airspeed indicator"
  [ryxvsi]="Vertical speed indicator"
  [ryxrmiglass]="Radio magnetic indicator"
  [ryxstbyadicombo]="Standby attitude indicator, left panel lights"
  [ryxstbyadinovc]="Standby attitude indicator, centre panel lights"
  [ryxstbyaltimg]="Standby altimeter, centre panel lights"
  [ryxstbyaltim]="Standby altimeter, left panel lights"
  [ryxthrottle]="Pitch trim panel"
  [ryxaudiog]="Audio control panel, glass"
  [ryxaudios]="Audio control panel, analog"
)

# Every gauge of a subsystem, as its folder's build declares them: "<subsystem> <gauge>" lines.
gauges=$(for s in "${subsystems[@]}"; do
  grep -o 'add_gauge(ryx[a-z0-9]*' "$source/$s/CMakeLists.txt" | sed "s/^add_gauge(/$s /"
done)

# Each picture in the order drawn: "gauge <name> <scenario> <stage> <file>", or for a panel window
# "window <cockpit> <scenario> <stage> <file>"; windows drawn outside a panel's scenario are the
# cockpit "other". A picture's label is its name without the gauge's or the window's name; it is
# the scenario's name, or that name, "-" and the stage ("-" stands for no stage). A picture written
# twice, or whose label does not start with its scenario's name, is a "fault <message>" line. The
# windows' names come from the panel file, which the trace names relative to its scenario's folder.
pictures_drawn=$(awk -v gauges="$(echo "$gauges" | cut -d' ' -f2 | tr '\n' ' ')" -v source="$source" '
  BEGIN { n = split(gauges, list, " "); for (i = 1; i <= n; ++i) gauge[list[i]] = 1 }
  function read_windows(path,   line, count, section) {
    delete window
    count = 0
    while ((getline line < path) > 0) {
      sub(/(\/\/|;).*/, "", line); gsub(/[ \t\r]/, "", line)
      if (line ~ /^\[Window[0-9]+\]$/) { section = substr(line, 2, length(line) - 2); window[++count] = section }
      else if (line ~ /^name=/ && count > 0) window[count] = substr(line, 6)
    }
    close(path)
    windows = count
  }
  # The stage a label gives in this scenario: "-" for none, "" when the label is not the scenario'"'"'s.
  function stage_of(label) {
    if (label == base) return "-"
    if (index(label, base "-") == 1 && length(label) > length(base) + 1) return substr(label, length(base) + 2)
    return ""
  }
  /^== .*\.scn$/ {
    cockpit = ""; windows = 0; scenario = $2; sub(/.*\//, "", scenario); folder = $2; sub(/[^\/]*$/, "", folder)
    base = scenario; sub(/\.scn$/, "", base)
  }
  /^panel .*: [0-9]+ gauges in/ {
    file = $2; sub(/:$/, "", file)
    cockpit = file; sub(/.*\//, "", cockpit); sub(/\.cfg$/, "", cockpit)
    read_windows(file ~ /^\// ? file : source "/" folder file)
  }
  /^picture / {
    file = $2; sub(/.*\//, "", file)
    if (file in written) print "fault", file, "is written twice: by", written[file], "and by", scenario
    else written[file] = scenario
    name = file; sub(/-(day|night)\.png$/, "", name)
    owner = ""
    for (g in gauge) if (name == g || index(name, g "-") == 1) owner = g
    if (owner != "") { kind = "gauge"; label = substr(name, length(owner) + 2) }
    else {
      kind = "window"; label = ""; longest = 0
      for (i = 1; i <= windows; ++i)
        if (index(name, window[i] "-") == 1 && length(window[i]) > longest) {
          longest = length(window[i]); label = substr(name, longest + 2)
        }
      owner = cockpit
      if (cockpit == "" || label == "") {
        # Outside a panel the window is unknown: the label is what follows the scenario'"'"'s name.
        owner = "other"; at = index(name "-", "-" base "-"); label = at ? substr(name, at + 1) : ""
      }
    }
    stage = stage_of(label)
    if (stage == "") { print "fault", file, "of", scenario ": its label \"" label "\" does not start with the scenario'"'"'s name"; stage = "?" }
    print kind, owner, scenario, stage, file
  }' "$trace")
faults=$(echo "$pictures_drawn" | sed -n 's/^fault //p')
pictures_drawn=$(echo "$pictures_drawn" | grep -v '^fault ' || true)

# The pictures that look as another of the run, and why: tests/alike-pictures.txt, a line each,
# "<picture> <the picture it looks as> <why>". The page says it under the picture while the two are
# one picture; any other two pictures of the page (a gauge's or a cockpit window's) that are one
# fail the page's check.
declare -A looks_as=() looks_as_why=()
list_faults=""
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
  line_number=$((line_number + 1))
  [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
  read -r picture other why <<<"$line"
  if [ -z "$why" ] || [[ "$picture" != *.png ]] || [[ "$other" != *.png ]] || [ "$picture" = "$other" ]; then
    list_faults+="$alike_list:$line_number: not \"<picture>.png <another picture>.png <why>\": $line"$'\n'
  elif [ -n "${looks_as[$picture]:-}" ]; then
    list_faults+="$alike_list:$line_number: $picture is named twice"$'\n'
  else
    looks_as[$picture]=$other
    why=${why//&/&amp;}; why=${why//</&lt;}; why=${why//>/&gt;}
    looks_as_why[$picture]=$why
  fi
done <"$alike_list"
# Whether the list says a picture looks as another, and the two are one picture in this run.
looks_alike() { [ -n "${looks_as[$1]:-}" ] && cmp -s "$pictures/$1" "$pictures/${looks_as[$1]}"; }

# A picture's caption: its file name, then the scenario and the stage that drew it, and the picture
# it looks as.
figure() {
  local said=$2 alike=""
  [ "$3" = - ] || said="$said, ${3//-/ }"
  looks_alike "$1" && alike="<span class=\"alike\">looks as ${looks_as[$1]}: ${looks_as_why[$1]}</span>"
  printf '<figure><a href="%s"><img src="%s" loading="lazy" alt="%s"></a><figcaption>%s<br>%s%s</figcaption></figure>\n' \
    "$1" "$1" "$1" "$1" "$said" "$alike"
}
cockpits=$(echo "$pictures_drawn" | awk '$1 == "window" { print $2 }' | awk '!seen[$0]++')
cockpit_title() { if [ "$1" = other ]; then echo "Other windows"; else echo "${1^} cockpit"; fi; }
# "<scenario> <stage>" of a cockpit, in the order first drawn.
stages_of() { echo "$pictures_drawn" | awk -v c="$1" '$1 == "window" && $2 == c && !seen[$3 " " $4]++ { print $3, $4 }'; }
# A stage's heading: the stage, or the scenario itself when its label has no stage.
stage_heading() {
  if [ "$2" = - ]; then echo "$1 <small>($3 pictures)</small>"; else echo "${2//-/ } <small>($1, $3 pictures)</small>"; fi
}
gauge_title() { echo "${plain[$1]:-$1} ($1)"; }
# The gauges of a subsystem in the order of their plain names.
gauges_of() {
  for g in $(echo "$gauges" | awk -v s="$1" '$1 == s { print $2 }'); do echo "${plain[$g]:-$g}|$g"; done |
    LC_ALL=C sort | cut -d'|' -f2
}

{
  cat <<'EOF'
<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Panel pictures</title>
<style>
body { background: #202020; color: #ddd; font-family: sans-serif; margin: 1em 2em; }
h2 { border-bottom: 1px solid #555; margin-top: 2em; }
h3 { margin: 1.2em 0 0.4em; }
nav h2 { margin-top: 0.5em; }
nav h3 { margin: 0.8em 0 0.2em; font-size: 1em; }
nav ul { margin: 0; padding-left: 1.2em; }
nav .gauges { columns: 3 24em; column-gap: 2em; }
nav .subsystem { break-inside: avoid; }
details { margin: 0.3em 0; }
summary { cursor: pointer; font-size: 1.05em; padding: 0.2em 0; }
summary small, h2 small, h3 small { color: #999; font-weight: normal; }
figure { display: inline-block; vertical-align: top; margin: 0 1em 1em 0; }
img { display: block; max-width: 100%; image-rendering: pixelated; }
figcaption { font-family: monospace; font-size: 0.85em; margin-top: 0.2em; }
figcaption .alike { display: block; width: 0; min-width: 100%; color: #999; }
a { color: inherit; }
nav a, a.top { color: #8cf; }
a.top { font-size: 0.8em; font-weight: normal; margin-left: 1em; }
</style></head><body>
<h1>Panel pictures</h1>
<p>Every picture of the run: each cockpit's windows stage by stage (a stage opens when clicked), then
every gauge by subsystem, by day and by night. A picture opens at full size when clicked.</p>
EOF
  echo '<nav id="contents"><h2>Contents</h2>'
  echo '<h3><a href="#cockpits">Cockpit windows</a></h3><ul>'
  for c in $cockpits; do
    echo "<li><a href=\"#cockpit-$c\">$(cockpit_title "$c")</a> <small>($(stages_of "$c" | wc -l) stages)</small></li>"
  done
  echo '</ul>'
  echo '<h3><a href="#gauges">Gauges</a></h3><div class="gauges">'
  for s in "${subsystems[@]}"; do
    echo "<div class=\"subsystem\"><h3><a href=\"#subsystem-$s\">${title[$s]}</a></h3><ul>"
    for g in $(gauges_of "$s"); do echo "<li><a href=\"#$g\">$(gauge_title "$g")</a></li>"; done
    echo '</ul></div>'
  done
  echo '</div></nav>'

  echo '<h2 id="cockpits">Cockpit windows<a class="top" href="#contents">contents</a></h2>'
  for c in $cockpits; do
    echo "<h3 id=\"cockpit-$c\">$(cockpit_title "$c")<a class=\"top\" href=\"#contents\">contents</a></h3>"
    stages_of "$c" | while read -r scenario stage; do
      files=$(echo "$pictures_drawn" | awk -v c="$c" -v sc="$scenario" -v st="$stage" '$1 == "window" && $2 == c && $3 == sc && $4 == st { print $5 }')
      echo "<details><summary>$(stage_heading "$scenario" "$stage" "$(echo "$files" | wc -l)")</summary>"
      for f in $files; do figure "$f" "$scenario" "$stage"; done
      echo '</details>'
    done
  done
  echo '<h2 id="gauges">Gauges<a class="top" href="#contents">contents</a></h2>'
  for s in "${subsystems[@]}"; do
    echo "<h2 id=\"subsystem-$s\">${title[$s]} <small>($s/)</small><a class=\"top\" href=\"#contents\">contents</a></h2>"
    for g in $(gauges_of "$s"); do
      echo "<h3 id=\"$g\">$(gauge_title "$g")<a class=\"top\" href=\"#contents\">contents</a></h3>"
      # The gallery's pictures first, every one of them, then the others, each group in the order drawn.
      echo "$pictures_drawn" | awk -v g="$g" '$1 == "gauge" && $2 == g {
          if ($3 == "gallery.scn") print $5, $3, $4; else later = later $5 " " $3 " " $4 "\n" }
        END { printf "%s", later }' |
        while read -r f scenario stage; do figure "$f" "$scenario" "$stage"; done
    done
  done
  echo '</body></html>'
} >"$pictures/index.html"

missing=0
if [ -n "$list_faults" ]; then
  printf '%s' "$list_faults" | while read -r said; do echo "picture index: $said" >&2; done
  missing=1
fi
# A pair of the list that this run drew as two pictures says nothing any more: its line may go.
for picture in "${!looks_as[@]}"; do
  other=${looks_as[$picture]}
  if [ -f "$pictures/$picture" ] && [ -f "$pictures/$other" ] && ! cmp -s "$pictures/$picture" "$pictures/$other"; then
    echo "picture index: note: $picture no longer looks as $other; its line in $alike_list says nothing" >&2
  fi
done
# Each picture of the run written once, its label naming its scenario.
if [ -n "$faults" ]; then
  while read -r said; do echo "picture index: $said" >&2; done <<<"$faults"
  missing=1
fi
for g in $(echo "$gauges" | cut -d' ' -f2); do
  if [ -z "${plain[$g]:-}" ]; then
    echo "picture index: $g has no plain name in tests/picture_index.sh" >&2
    missing=1
  fi
done
# Each gauge with a picture by day and one by night.
echo "$gauges" | awk -v drawn="$pictures_drawn" '
  BEGIN { n = split(drawn, line, "\n"); for (i = 1; i <= n; ++i) { split(line[i], f, " "); if (f[1] == "gauge" && match(f[5], /-(day|night)\.png$/)) has[f[2], substr(f[5], RSTART + 1, RLENGTH - 5)] = 1 } }
  { for (w = 1; w <= 2; ++w) { when = w == 1 ? "day" : "night"; if (!has[$2, when]) { print "picture index: " $2 " has no picture by " when > "/dev/stderr"; bad = 1 } } }
  END { exit bad }' || missing=1
exit $missing
