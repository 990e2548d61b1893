#!/bin/sh
# A write that fails ends the run with status 1 and one error line on standard
# error (beside the notes and warnings of the input), whether the output file
# or the console is full.
#   failed_write.sh PROGRAM INPUT OUTPUT [PARAMETERS...]
# INPUT is made with a short text in an empty folder; OUTPUT, the file the
# program writes, stands for the full device.
set -u
program=$1 input=$2 output=$3
shift 3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
printf '\tNOP\r\n' > "$input"
fail=0
check() {  # what, status, file of standard error
  lines=$(grep -cv ': \(note\|warning\): ' "$3")
  if [ "$2" -ne 1 ] || [ "$lines" -ne 1 ]; then
    echo "$1: status $2 (want 1), $lines lines on standard error (want 1)"
    fail=1
  fi
}
ln -s /dev/full "$output"
"$program" "$@" < /dev/null > /dev/null 2> err
check "full output file" $? err
rm -f "$output"
"$program" "$@" < /dev/null > /dev/full 2> err
check "full console" $? err
exit $fail
