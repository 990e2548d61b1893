#!/bin/sh
# A man page renders without a single warning, through groff (all warnings on)
# and through man -l, and has the sections a user looks for.
#   man_page_test.sh PAGE
set -u
page=$1
fail=0
warnings=$(groff -ww -man -Tutf8 -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "groff -ww: $warnings"; fail=1; }
if command -v man > /dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || { echo "man -l: $warnings"; fail=1; }
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS QUESTIONS FILES "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -q "^\.SH \"*$section\"*\$" "$page" || { echo "no section $section"; fail=1; }
done
exit $fail
