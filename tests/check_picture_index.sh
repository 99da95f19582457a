#!/usr/bin/env bash
# Checks the page of pictures that tests/picture_index.sh writes, as a user meets it: every picture
# and file it names is there beside it, every link within the page has its anchor, no anchor is
# given twice, every anchor of the page is reached from the contents at its top, each picture is
# shown once, with a caption naming the scenario that drew it, under each gauge the gallery's
# pictures come first, and no two pictures of the page (a cockpit's windows and the gauges alike)
# are one picture but where the page says that one looks as the other.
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
captions() {
  grep -o '<figcaption>[^<]*<br>[^<]*\(<span class="alike">looks as [^<]*</span>\)\?</figcaption>' "$page" |
    sed 's/^<figcaption>//; s/<span class="alike">.*//; s/<br>/ /; s/<\/figcaption>$//'
}
pictures_shown() { grep -o ' src="[^"]*"' "$page" | sed 's/^ src="//; s/"$//'; }
while read -r file; do fault "$file is shown twice: a run wrote it twice, the later picture in the earlier's place"; done < <(pictures_shown | sort | uniq -d)
# The pictures whose caption names a scenario whose name the picture's own name carries.
named_by_scenario() {
  captions | awk '{ scenario = $2; sub(/,$/, "", scenario) }
    scenario ~ /\.scn$/ && index($1, "-" substr(scenario, 1, length(scenario) - 4)) { print $1 }'
}
while read -r file; do fault "$file has no caption naming the scenario its name carries"; done < <(lines_not_in pictures_shown named_by_scenario)
# Under each gauge the gallery's pictures come first, every one of them.
while read -r said; do fault "$said"; done < <(awk '
  /<h2 id="gauges">/ { gauges = 1 }
  gauges && /<h3 id="/ { match($0, / id="[^"]*"/); gauge = substr($0, RSTART + 5, RLENGTH - 6); other = "" }
  gauges && match($0, /<figcaption>[^<]*<br>[^<,]*/) {
    split(substr($0, RSTART + 12, RLENGTH - 12), part, "<br>")
    if (part[2] != "gallery.scn") { if (other == "") other = part[1] }
    else if (other != "") print "#" gauge ": the gallery'"'"'s " part[1] " comes after " other
  }' "$page")
# No two pictures of the page are one picture unless the page says so: a cockpit's windows stage by
# stage as the gauges' pictures, each judged by its pixels as this run drew them. In each set of
# pictures alike, every one but one says it looks as another of the set. Each picture shown, its
# hash and the picture its caption says it looks as: "<file> <hash> [<other>]".
pictures_judged() {
  awk '/<figure>/ {
      match($0, / src="[^"]*"/); file = substr($0, RSTART + 6, RLENGTH - 7)
      other = ""; if (match($0, /<span class="alike">looks as [^ :<]*/)) other = substr($0, RSTART + 29, RLENGTH - 29)
      print file, other }' "$page" |
    while read -r file other; do
      [ -f "$dir/$file" ] && echo "$file $(md5sum <"$dir/$file" | cut -d' ' -f1) $other"
    done
}
while read -r said; do fault "$said"; done < <(pictures_judged | awk '
  { file[NR] = $1; hash[NR] = $2; other[NR] = $3; hash_of[$1] = $2 }
  END {
    for (i = 1; i <= NR; ++i) {
      if (other[i] != "" && hash_of[other[i]] != hash[i])
        print file[i] " says it looks as " other[i] ", which is " (other[i] in hash_of ? "another picture" : "not a picture of the page")
      else if (other[i] == "") unmarked[hash[i]] = unmarked[hash[i]] " " file[i]
    }
    for (h in unmarked) if (split(unmarked[h], names, " ") > 1)
      print "one picture drawn as" unmarked[h] ": say where one looks as another (tests/alike-pictures.txt), or draw what the others do not show"
  }' | sort)
[ -n "$(contents)" ] || fault "no contents"
while read -r id; do fault "#$id is not in the contents"; done < <(lines_not_in "ids | grep -vx contents" contents)
exit $faults
