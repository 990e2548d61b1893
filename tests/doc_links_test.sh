#!/bin/sh
# Every relative link of README.md and of the pages in doc/ leads somewhere: to
# a file or folder of the repository and, behind a #, to a heading of that page
# (named as GitHub names it: letters in lower case, blanks as -, other signs
# left out). Links inside code are no links; links with a scheme (https:) are
# not followed.
#   doc_links_test.sh SOURCE_FOLDER
set -u
top=$1
fail=0
count=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The anchors of a page's headings, one a line.
anchors() {
  awk '/^```/ { code = !code; next }
       !code && /^#+ / {
         sub(/^#+ +/, ""); s = tolower($0)
         gsub(/[^a-z0-9 _-]/, "", s); gsub(/ /, "-", s); print s
       }' "$1"
}

# The link targets of a page outside code, one a line: LINE TARGET.
targets() {
  awk '/^```/ { code = !code; next }
       !code {
         line = $0; gsub(/`[^`]*`/, "", line)
         while (match(line, /\]\([^)]*\)/)) {
           print NR, substr(line, RSTART + 2, RLENGTH - 3)
           line = substr(line, RSTART + RLENGTH)
         }
       }' "$1"
}

for page in "$top/README.md" "$top"/doc/*.md; do
  [ -f "$page" ] || { echo "missing: $page"; fail=1; continue; }
  dir=$(dirname "$page")
  name=${page#"$top"/}
  targets "$page" > "$tmp/links"
  while read -r line target; do
    case $target in
      *:*) continue ;;
    esac
    count=$((count + 1))
    path=${target%%#*}
    anchor=
    case $target in *#*) anchor=${target#*#} ;; esac
    file=$page
    [ -n "$path" ] && file=$dir/$path
    if [ ! -e "$file" ]; then
      echo "$name:$line: $target: no such file"
      fail=1
    elif [ -n "$anchor" ] && ! anchors "$file" | grep -qx -- "$anchor"; then
      echo "$name:$line: $target: no heading #$anchor in ${path:-$name}"
      fail=1
    fi
  done < "$tmp/links"
done
[ "$count" -gt 0 ] || { echo "no relative link found"; fail=1; }
exit $fail
