#!/usr/bin/env bash
# The page of pictures from a real run: a gauge's own scenario, the gallery (every gauge by day and
# by night) and the three cockpits' scenarios (their windows) drawn as `./panel run` draws them, the
# page written from the run's trace, and the page checked (tests/check_picture_index.sh). Then the
# checks are shown to catch what they are for: a copy of the page with a missing picture and a
# contents link without its anchor fails the page's check, naming both; and a run that writes one
# picture twice, or a picture whose label does not carry its scenario's name, fails both the page's
# writing and its check. And the page's order and its pictures alike: a gallery picture after the
# others, two pictures of a gauge that are one without the page saying so, two of a cockpit's windows
# the same, a caption saying so of two that differ, and a bad line of the list of pictures alike
# each fail.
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
  echo "picture $twice/ryxaltimeter-gallery-lamp-test-day.png"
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
for said in 'picture index: ryxaltimeter-gallery-lamp-test-day.png is written twice: by gallery.scn and by gallery-lamp.scn' \
            'picture index: ryxvsi-closed-day.png of doors.scn: its label "closed" does not start with the scenario'"'"'s name' \
            'ryxaltimeter-gallery-lamp-test-day.png is shown twice' \
            'ryxvsi-closed-day.png has no caption naming the scenario its name carries'; do
  grep -qF "$said" "$work/twice.txt" || { echo "picture index test: the checks did not say: $said" >&2; failed=1; }
done

# Under each gauge the gallery's pictures come first: a copy of the page with the airspeed
# indicator's gallery picture by day moved after the pictures of its own scenario fails the check.
late=$work/pictures/late-gallery.html
awk '/<h3 id="ryxairspeed">/ { inside = 1 }
     inside && !held && /<figure>.*"ryxairspeed-gallery-day.png"/ { held = $0; next }
     inside && held && /<h3 / && !/id="ryxairspeed"/ { print held; inside = 0 }
     { print }' "$page" >"$late"
if tests/check_picture_index.sh "$late" 2>"$work/late.txt"; then
  echo "picture index test: the check passed a page with a gallery picture after the others" >&2
  failed=1
fi
grep -qF "#ryxairspeed: the gallery's ryxairspeed-gallery-day.png comes after ryxairspeed-airspeed-bugs-" "$work/late.txt" ||
  { echo "picture index test: the check did not say that the gallery picture comes late" >&2; failed=1; }

# Two pictures of a gauge that are one picture (the vertical speed indicator's gallery night picture
# drawn as its day one): the check fails naming both, until the list of pictures alike says that
# one looks as the other and why, which the page then says under it. A caption saying a picture
# looks as another that differs fails the check; a line of the list without its reason fails the
# page's writing, and a pair that the run drew as two pictures is noted.
alike=$work/alike
rm -rf "$alike" && cp -al "$work/pictures" "$alike" && rm "$alike/index.html"
rm "$alike/ryxvsi-gallery-night.png" && cp "$alike/ryxvsi-gallery-day.png" "$alike/ryxvsi-gallery-night.png"
tests/picture_index.sh "$alike/trace.txt" "$alike" .
if tests/check_picture_index.sh "$alike/index.html" 2>"$work/alike.txt"; then
  echo "picture index test: the check passed a page with two pictures of a gauge alike" >&2
  failed=1
fi
grep -qF 'one picture drawn as ryxvsi-gallery-day.png ryxvsi-gallery-night.png:' "$work/alike.txt" ||
  { echo "picture index test: the check did not name the two pictures alike" >&2; failed=1; }
{ cat tests/alike-pictures.txt; echo 'ryxvsi-gallery-night.png ryxvsi-gallery-day.png the lights out'; } >"$work/alike-list.txt"
tests/picture_index.sh "$alike/trace.txt" "$alike" . "$work/alike-list.txt"
tests/check_picture_index.sh "$alike/index.html" ||
  { echo "picture index test: the check failed a page that says which picture looks as which" >&2; failed=1; }
grep -qF '<figcaption>ryxvsi-gallery-night.png<br>gallery.scn<span class="alike">looks as ryxvsi-gallery-day.png: the lights out</span></figcaption>' "$alike/index.html" ||
  { echo "picture index test: the page does not say that the night picture looks as the day one" >&2; failed=1; }
# A cockpit's windows are judged as the gauges' pictures are: the analog cockpit's overhead by night
# drawn as its day one fails the check naming both, until the list says why, which the page then
# says under it.
windows=$work/alike-windows
rm -rf "$windows" && cp -al "$work/pictures" "$windows" && rm "$windows/index.html"
rm "$windows/overhead-cockpit-analog-powered-night.png"
cp "$windows/overhead-cockpit-analog-powered-day.png" "$windows/overhead-cockpit-analog-powered-night.png"
tests/picture_index.sh "$windows/trace.txt" "$windows" .
if tests/check_picture_index.sh "$windows/index.html" 2>"$work/alike-windows.txt"; then
  echo "picture index test: the check passed a page with two pictures of a cockpit window alike" >&2
  failed=1
fi
grep -qF 'one picture drawn as overhead-cockpit-analog-powered-day.png overhead-cockpit-analog-powered-night.png:' "$work/alike-windows.txt" ||
  { echo "picture index test: the check did not name the two windows alike" >&2; failed=1; }
{ cat tests/alike-pictures.txt
  echo 'overhead-cockpit-analog-powered-night.png overhead-cockpit-analog-powered-day.png the lights out'; } >"$work/alike-windows-list.txt"
tests/picture_index.sh "$windows/trace.txt" "$windows" . "$work/alike-windows-list.txt"
tests/check_picture_index.sh "$windows/index.html" ||
  { echo "picture index test: the check failed a page that says which window looks as which" >&2; failed=1; }
grep -qF '<figcaption>overhead-cockpit-analog-powered-night.png<br>cockpit-analog.scn, powered<span class="alike">looks as overhead-cockpit-analog-powered-day.png: the lights out</span></figcaption>' "$windows/index.html" ||
  { echo "picture index test: the page does not say that the window by night looks as by day" >&2; failed=1; }
sed 's|<figcaption>ryxairspeed-gallery-night.png<br>gallery.scn|&<span class="alike">looks as ryxairspeed-gallery-day.png: the same</span>|' \
  "$alike/index.html" >"$alike/untrue.html"
if tests/check_picture_index.sh "$alike/untrue.html" 2>"$work/untrue.txt"; then
  echo "picture index test: the check passed a page saying a picture looks as another that differs" >&2
  failed=1
fi
grep -qF 'ryxairspeed-gallery-night.png says it looks as ryxairspeed-gallery-day.png, which is another picture' "$work/untrue.txt" ||
  { echo "picture index test: the check did not say which caption is untrue" >&2; failed=1; }
printf '%s\n' 'ryxvsi-gallery-night.png ryxvsi-gallery-day.png' \
  'ryxairspeed-gallery-night.png ryxairspeed-gallery-day.png the two differ' >"$work/bad-list.txt"
if tests/picture_index.sh "$alike/trace.txt" "$alike" . "$work/bad-list.txt" 2>"$work/bad-list-said.txt"; then
  echo "picture index test: the page was written without a fault from a list line without its reason" >&2
  failed=1
fi
for said in "picture index: $work/bad-list.txt:1: not \"<picture>.png <another picture>.png <why>\": ryxvsi-gallery-night.png ryxvsi-gallery-day.png" \
            "picture index: note: ryxairspeed-gallery-night.png no longer looks as ryxairspeed-gallery-day.png"; do
  grep -qF "$said" "$work/bad-list-said.txt" || { echo "picture index test: the page's writing did not say: $said" >&2; failed=1; }
done
exit $failed
