#!/bin/sh
# cmake --install puts the three programs in bin/, their man pages in
# share/man/man1/, the licence, README and the pages of doc/ in
# share/doc/c5x-tools/; the installed VASK_C5X translates the example from there.
#   install_test.sh BUILD_FOLDER EXAMPLE_VASK_SOURCE SOURCE_FOLDER
set -u
build=$1 example=$2 source=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
cmake --install "$build" --prefix "$dir/prefix" > "$dir/install.log" 2>&1 || { cat "$dir/install.log"; exit 1; }
for program in VASK_C5X DIS_C5X C5X_VASK; do
  [ -x "$dir/prefix/bin/$program" ] || { echo "missing bin/$program"; fail=1; }
  [ -f "$dir/prefix/share/man/man1/$program.1" ] || { echo "missing share/man/man1/$program.1"; fail=1; }
done
for f in LICENSE README.md $(cd "$source" && echo doc/*.md); do
  cmp -s "$source/$f" "$dir/prefix/share/doc/c5x-tools/$f" || { echo "missing or changed: share/doc/c5x-tools/$f"; fail=1; }
done
mkdir "$dir/work"
cp "$example" "$dir/work/DEMO.ASM"
(cd "$dir/work" && "$dir/prefix/bin/VASK_C5X" DEMO.ASM < /dev/null > console.txt 2> errors.txt)
status=$?
[ "$status" -eq 0 ] || { echo "installed VASK_C5X ended with status $status"; cat "$dir/work/console.txt"; fail=1; }
[ -s "$dir/work/DEMO.OUT" ] || { echo "installed VASK_C5X wrote no DEMO.OUT"; fail=1; }
[ -s "$dir/work/errors.txt" ] && { echo "installed VASK_C5X wrote to standard error:"; cat "$dir/work/errors.txt"; fail=1; }
cmp -s "$example" "$dir/work/DEMO.ASM" || { echo "the input was changed"; fail=1; }
exit $fail
