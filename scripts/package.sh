#!/usr/bin/env bash
# Builds the Debian package (CPack) and checks it: unpacked into a temporary
# root, it holds the three programs, their man pages, the licence, README and
# the pages of doc/, and each installed program gives on its example exactly
# what the built one gives.
# Usage: bash scripts/package.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target VASK_C5X DIS_C5X C5X_VASK
rm -f "$build"/c5x-tools_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/c5x-tools_*.deb)
echo "package: $deb"
dpkg-deb --info "$deb" | sed -n 's/^ *\(Package\|Version\|Depends\):/  &/p'

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
dpkg-deb -x "$deb" "$root"
fail=0
for f in usr/bin/VASK_C5X usr/bin/DIS_C5X usr/bin/C5X_VASK \
         usr/share/man/man1/VASK_C5X.1 usr/share/man/man1/DIS_C5X.1 usr/share/man/man1/C5X_VASK.1 \
         usr/share/doc/c5x-tools/LICENSE; do
  [ -e "$root/$f" ] || { echo "missing in the package: /$f"; fail=1; }
done
for f in README.md doc/*.md; do
  cmp -s "$f" "$root/usr/share/doc/c5x-tools/$f" || { echo "missing or changed in the package: /usr/share/doc/c5x-tools/$f"; fail=1; }
done

# run PROGRAM_PATH FOLDER INPUT OUTPUT PARAMETERS...: one run in a fresh folder
run() {
  local program=$1 dir=$2 input=$3 output=$4
  shift 4
  mkdir -p "$dir"
  cp "$input" "$dir/"
  (cd "$dir" && "$program" "$@" < /dev/null > console.txt 2> errors.txt) || true
  echo "$dir/$output"
}
check() {  # FOLDER/NAME INPUT OUTPUT PARAMETERS...
  local name=${1#*/} built=$(cd "$build" && pwd)/$1 input=$2 output=$3
  shift 3
  local got want
  got=$(run "$root/usr/bin/$name" "$tmp/installed/$name" "$input" "$output" "$@")
  want=$(run "$built" "$tmp/built/$name" "$input" "$output" "$@")
  if [ -s "$got" ] && cmp -s "$got" "$want" && cmp -s "$(dirname "$got")/console.txt" "$(dirname "$want")/console.txt"; then
    echo "  installed $name: same output as the built one"
  else
    echo "installed $name differs from the built one, or wrote nothing"
    fail=1
  fi
}
check vask_to_microchip/VASK_C5X examples/vask/DEMO.ASM DEMO.OUT DEMO.ASM
check disassembler/DIS_C5X examples/image/DEMO.BIN DEMO.ASM DEMO /C:57,N,N,0,N,Y
check microchip_to_vask/C5X_VASK examples/microchip/DEMO.ASM DEMO_V.ASM DEMO.ASM DEMO_V.ASM
exit $fail
