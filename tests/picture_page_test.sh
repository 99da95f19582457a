#!/usr/bin/env bash
# The page of the pictures of every scenario, written and checked as `./panel run` writes and checks
# it: among the page's checks, no two pictures of the page (the gauges' and the cockpits' windows,
# the three whole flights' stages among them) are one picture unless the page says that one looks
# as the other.
#   picture_page_test.sh <panelhost> <source dir> <work dir>
set -euo pipefail
panelhost=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cd "$source"
scenarios=$(ls scenarios/*.scn)
"$panelhost" --accept-drawing-faults tests/accepted-drawing-faults.txt --pictures "$work" $scenarios >"$work/trace.txt"
status=0
tests/picture_index.sh "$work/trace.txt" "$work" . || status=1
tests/check_picture_index.sh "$work/index.html" || status=1
exit $status
