#!/usr/bin/env bash
# The page of pictures from a real run: a gauge's own scenario, the gallery (every gauge by day and
# by night) and the three cockpits' scenarios (their windows) drawn as `./panel run` draws them, the
# page written from the run's trace, and the page checked (tests/check_picture_index.sh). Then the
# checks are shown to catch what they are for: a copy of the page with a missing picture and a
# contents link without its anchor fails the page's check, naming both; and a run that writes one
# picture twice, or a picture whose label does not carry its scenario's name, fails both the page's
# writing and its check.
#   picture_index_test.sh <panelhost> <source dir> <work dir>
set -euo pipefail
panelhost=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work/pictures"
cd "$source"

"$panelhost" --accept-drawing-faults tests/accepted-drawing-faults.txt --pictures "$work/pictures" \
  scenarios/airspeed-bugs.scn scenarios/gallery.scn scenarios/cockpit-*.scn >"$work/pictures/trace.txt"
tests/picture_index.sh "$work/pictures/trace.txt" "$work/pictures" .
page=$work/pictures/index.html
tests/check_picture_index.sh "$page"

failed=0
# What the user looks for is there: a gauge by its plain name in the contents, linked to its
# heading, and a cockpit's stages folded; each caption names the scenario and the stage.
for wanted in '<li><a href="#ryxairspeed">Airspeed indicator (ryxairspeed)</a></li>' \
              '<li><a href="#ryxtcpsteam">Thrust rating computer (ryxtcpsteam)</a></li>' \
              '<h3 id="ryxairspeed">Airspeed indicator (ryxairspeed)' \
              '<li><a href="#cockpit-analog">Analog cockpit</a>' \
              '<details><summary>powered <small>(cockpit-analog.scn, 8 pictures)</small></summary>' \
              '<figcaption>main-cockpit-analog-powered-night.png<br>cockpit-analog.scn, powered</figcaption>' \
              '<figcaption>ryxairspeed-airspeed-bugs-off-flag-day.png<br>airspeed-bugs.scn, off flag</figcaption>' \
              '<figcaption>ryxairspeed-gallery-night.png<br>gallery.scn</figcaption>'; do
  grep -qF "$wanted" "$page" || { echo "picture index test: the page lacks $wanted" >&2; failed=1; }
done
# A gauge's gallery pictures come first under its heading, though its own scenario drew earlier.
first=$(sed -n '/<h3 id="ryxairspeed">/,/<h3 /p' "$page" | grep -o 'src="[^"]*"' | head -n 2 | tr '\n' ' ')
[ "$first" = 'src="ryxairspeed-gallery-day.png" src="ryxairspeed-gallery-night.png" ' ] ||
  { echo "picture index test: the airspeed indicator's pictures open with $first" >&2; failed=1; }

broken=$work/pictures/broken.html
sed 's/src="ryxvsi-gallery-day.png"/src="ryxvsi-galery-day.png"/; s/href="#ryxvsi"/href="#ryxvs"/' "$page" >"$broken"
if tests/check_picture_index.sh "$broken" 2>"$work/broken.txt"; then
  echo "picture index test: the check passed a page with a broken link" >&2
  failed=1
fi
for said in 'ryxvsi-galery-day.png is named and not there' 'link #ryxvs has no anchor' '#ryxvsi is not in the contents'; do
  grep -qF "$said" "$work/broken.txt" || { echo "picture index test: the check did not say: $said" >&2; failed=1; }
done

# A run that writes one picture twice: a scenario whose name and stage make another's picture name
# (gallery-lamp.scn's "test" stage is the gallery's lamp test). And a picture of the doors scenario
# labelled without the scenario's name. The page is written, and both its writing and its check fail.
twice=$work/twice
rm -rf "$twice" && cp -al "$work/pictures" "$twice" && rm "$twice/index.html" "$twice/trace.txt"
cp "$twice/ryxvsi-gallery-day.png" "$twice/ryxvsi-closed-day.png"
{ cat "$work/pictures/trace.txt"
  echo "== scenarios/gallery-lamp.scn"
  echo "picture $twice/ryxvsi-gallery-lamp-test-day.png"
  echo "== scenarios/doors.scn"
  echo "picture $twice/ryxvsi-closed-day.png"
} >"$twice/trace.txt"
if tests/picture_index.sh "$twice/trace.txt" "$twice" . 2>"$work/twice.txt"; then
  echo "picture index test: the page was written without a fault from a run that wrote a picture twice" >&2
  failed=1
fi
if tests/check_picture_index.sh "$twice/index.html" 2>>"$work/twice.txt"; then
  echo "picture index test: the check passed a page showing a picture twice" >&2
  failed=1
fi
for said in 'picture index: ryxvsi-gallery-lamp-test-day.png is written twice: by gallery.scn and by gallery-lamp.scn' \
            'picture index: ryxvsi-closed-day.png of doors.scn: its label "closed" does not start with the scenario'"'"'s name' \
            'ryxvsi-gallery-lamp-test-day.png is shown twice' \
            'ryxvsi-closed-day.png has no caption naming the scenario its name carries'; do
  grep -qF "$said" "$work/twice.txt" || { echo "picture index test: the checks did not say: $said" >&2; failed=1; }
done
exit $failed
