#!/usr/bin/env bash
# Checks the page of pictures that tests/picture_index.sh writes, as a user meets it: every picture
# and file it names is there beside it, every link within the page has its anchor, no anchor is
# given twice, every anchor of the page is reached from the contents at its top, and each picture is
# shown once, with a caption naming the scenario that drew it.
#   check_picture_index.sh <index.html>
# Prints each fault and fails when there is one.
set -euo pipefail
page=$1
dir=$(dirname "$page")
[ -f "$page" ] || { echo "check picture index: no page $page" >&2; exit 1; }

faults=0
fault() { echo "check picture index: $page: $*" >&2; faults=1; }
# The sorted, distinct lines of a command's output that are not in another's.
lines_not_in() { comm -23 <(eval "$1" | sort -u) <(eval "$2" | sort -u); }

ids() { grep -o ' id="[^"]*"' "$page" | sed 's/^ id="//; s/"$//'; }
links() { grep -o ' \(href\|src\)="[^"]*"' "$page" | sed 's/^ [a-z]*="//; s/"$//'; }
# The contents: the block from <nav id="contents"> to its </nav>.
contents() {
  awk '/<nav id="contents">/ { inside = 1 } inside { print } /<\/nav>/ { inside = 0 }' "$page" |
    grep -o 'href="#[^"]*"' | sed 's/^href="#//; s/"$//'
}
files_beside() { ls -A "$dir"; }

while read -r id; do fault "anchor #$id given twice"; done < <(ids | sort | uniq -d)
while read -r link; do fault "link #$link has no anchor"; done < <(lines_not_in "links | sed -n 's/^#//p'" ids)
while read -r target; do fault "$target lies outside the page's folder"; done < <(links | grep -v '^#' | grep '[/:]' | sort -u)
while read -r file; do fault "$file is named and not there"; done < <(lines_not_in "links | grep -v '^#' | grep -v '[/:]'" files_beside)
# Each picture's file name and what its caption says after it: "<file> <said>".
captions() { grep -o '<figcaption>[^<]*<br>[^<]*</figcaption>' "$page" | sed 's/^<figcaption>//; s/<br>/ /; s/<\/figcaption>$//'; }
pictures_shown() { grep -o ' src="[^"]*"' "$page" | sed 's/^ src="//; s/"$//'; }
while read -r file; do fault "$file is shown twice: a run wrote it twice, the later picture in the earlier's place"; done < <(pictures_shown | sort | uniq -d)
# The pictures whose caption names a scenario whose name the picture's own name carries.
named_by_scenario() {
  captions | awk '{ scenario = $2; sub(/,$/, "", scenario) }
    scenario ~ /\.scn$/ && index($1, "-" substr(scenario, 1, length(scenario) - 4)) { print $1 }'
}
while read -r file; do fault "$file has no caption naming the scenario its name carries"; done < <(lines_not_in pictures_shown named_by_scenario)
[ -n "$(contents)" ] || fault "no contents"
while read -r id; do fault "#$id is not in the contents"; done < <(lines_not_in "ids | grep -vx contents" contents)
exit $faults
