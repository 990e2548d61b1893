#!/bin/sh
# twin.py catches a difference: the Linux VASK_C5X against the Windows
# DIS_C5X.exe must end with status 99 and say where they differ; against its
# own VASK_C5X.exe it must pass on the same output with status 0.
#   twin_test.sh WINE_PREFIX twin.py VASK_C5X VASK_C5X.exe DIS_C5X.exe DEMO.ASM
set -u
export WINEPREFIX=$1
twin=$2 linux=$3 same=$4 other=$5
demo=$(realpath "$6")
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fail=0
cp "$demo" "$top/DEMO.ASM"
cd "$top"
python3 "$twin" "$linux" "$same" DEMO.ASM DEMO.OUT < /dev/null > console 2> errors
status=$?
[ $status -eq 0 ] || { echo "FAIL the same program: status $status: $(cat errors)"; fail=1; }
grep -q 'Source lines' console || { echo "FAIL the same program: no console passed on"; fail=1; }
[ -s DEMO.OUT ] || { echo "FAIL the same program: no output file"; fail=1; }
rm -f DEMO.OUT
python3 "$twin" "$linux" "$other" DEMO.ASM DEMO.OUT < /dev/null > console 2> errors
status=$?
[ $status -eq 99 ] || { echo "FAIL another program: status $status, not 99"; fail=1; }
grep -q 'the Windows build differs from the Linux build' errors ||
    { echo "FAIL another program: the difference was not reported"; fail=1; }
[ $fail -eq 0 ] && echo "twin.py passes the same and catches a difference"
exit $fail
