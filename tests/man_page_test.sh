#!/bin/sh
# A man page renders without a single warning, through groff (all warnings on)
# and through man -l, and has the sections a user looks for. A missing groff
# or man fails the test.
#   man_page_test.sh PAGE
set -u
page=$1
fail=0
for tool in groff man; do
  command -v $tool > /dev/null || { echo "$tool is missing (Debian packages groff-base, man-db)"; exit 1; }
done
warnings=$(groff -ww -man -Tutf8 -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "groff -ww: $warnings"; fail=1; }
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
[ -z "$warnings" ] || { echo "man -l: $warnings"; fail=1; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS QUESTIONS FILES "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -q "^\.SH \"*$section\"*\$" "$page" || { echo "no section $section"; fail=1; }
done
exit $fail
