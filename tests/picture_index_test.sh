#!/usr/bin/env bash
# The page of pictures from a real run: the gallery (every gauge by day and by night) and the three
# cockpits' scenarios (their windows) drawn as `./panel run` draws them, the page written from the
# run's trace, and the page checked (tests/check_picture_index.sh). Then the check is shown to catch
# what it is for: a copy of the page with a missing picture and a contents link without its anchor
# fails it, naming both.
#   picture_index_test.sh <panelhost> <source dir> <work dir>
set -euo pipefail
panelhost=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work/pictures"
cd "$source"

"$panelhost" --accept-drawing-faults tests/accepted-drawing-faults.txt --pictures "$work/pictures" \
  scenarios/gallery.scn scenarios/cockpit-*.scn >"$work/pictures/trace.txt"
tests/picture_index.sh "$work/pictures/trace.txt" "$work/pictures" .
page=$work/pictures/index.html
tests/check_picture_index.sh "$page"

failed=0
# What the user looks for is there: a gauge by its plain name in the contents, linked to its
# heading, and a cockpit's stages folded.
for wanted in '<li><a href="#ryxairspeed">Airspeed indicator (ryxairspeed)</a></li>' \
              '<li><a href="#ryxtcpsteam">Thrust rating computer (ryxtcpsteam)</a></li>' \
              '<h3 id="ryxairspeed">Airspeed indicator (ryxairspeed)' \
              '<li><a href="#cockpit-analog">Analog cockpit</a>' \
              '<details><summary>powered <small>(cockpit-analog.scn, 8 pictures)</small></summary>'; do
  grep -qF "$wanted" "$page" || { echo "picture index test: the page lacks $wanted" >&2; failed=1; }
done

broken=$work/pictures/broken.html
sed 's/src="ryxvsi-gallery-day.png"/src="ryxvsi-galery-day.png"/; s/href="#ryxvsi"/href="#ryxvs"/' "$page" >"$broken"
if tests/check_picture_index.sh "$broken" 2>"$work/broken.txt"; then
  echo "picture index test: the check passed a page with a broken link" >&2
  failed=1
fi
for said in 'ryxvsi-galery-day.png is named and not there' 'link #ryxvs has no anchor' '#ryxvsi is not in the contents'; do
  grep -qF "$said" "$work/broken.txt" || { echo "picture index test: the check did not say: $said" >&2; failed=1; }
done
exit $failed
