#!/usr/bin/env bash
# Builds the Debian package (CPack) and checks it: unpacked into a temporary
# root, it holds the three programs, their man pages, the licence, README and
# the pages of doc/, and each installed program gives on its example exactly
# what the built one gives.
# Then the same for Windows: c5x-tools-VERSION-win64.zip (MinGW-w64) with the
# three .exe files, README, LICENSE, the pages of doc/ and the man pages as
# plain text; unpacked, each .exe imports no DLL that Windows lacks and gives
# under wine on its example exactly what the Linux build gives.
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

version=$(dpkg-deb -f "$deb" Version)

# run PROGRAM_PATH FOLDER INPUT OUTPUT PARAMETERS...: one run in a fresh folder
run() {
  local program=$1 dir=$2 input=$3 output=$4
  shift 4
  mkdir -p "$dir"
  cp "$input" "$dir/"
  (cd "$dir" && "$program" "$@" < /dev/null > console.txt 2> errors.txt) || true
  echo "$dir/$output"
}
check() {  # WHAT PROGRAM_FOLDER FOLDER/NAME INPUT OUTPUT PARAMETERS...
  local what=$1 programs=$2 name=${3#*/} built=$(cd "$build" && pwd)/$3 input=$4 output=$5
  shift 5
  local got want
  got=$(run "$programs/$name" "$tmp/$what/$name" "$input" "$output" "$@")
  want=$(run "$built" "$tmp/built/$name" "$input" "$output" "$@")
  if [ -s "$got" ] && cmp -s "$got" "$want" && cmp -s "$(dirname "$got")/console.txt" "$(dirname "$want")/console.txt"; then
    echo "  $what $name: same output as the built one"
  else
    echo "$what $name differs from the built one, or wrote nothing"
    fail=1
  fi
}
check_examples() {  # WHAT PROGRAM_FOLDER
  check "$@" vask_to_microchip/VASK_C5X examples/vask/DEMO.ASM DEMO.OUT DEMO.ASM
  check "$@" disassembler/DIS_C5X examples/image/DEMO.BIN DEMO.ASM DEMO /C:57,N,N,0,N,Y
  check "$@" microchip_to_vask/C5X_VASK examples/microchip/DEMO.ASM DEMO_V.ASM DEMO.ASM DEMO_V.ASM
}
check_examples installed "$root/usr/bin"

# ---- Windows -----------------------------------------------------------------
windows=$build/windows
cmake -S . -B "$windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DBUILD_TESTING=OFF \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$windows" -j"$(nproc)" --target VASK_C5X DIS_C5X C5X_VASK
stem=c5x-tools-$version-win64
zip_file=$(cd "$build" && pwd)/$stem.zip
folder=$tmp/zip/$stem
mkdir -p "$folder"
for exe in "$windows"/vask_to_microchip/VASK_C5X.exe "$windows"/disassembler/DIS_C5X.exe \
           "$windows"/microchip_to_vask/C5X_VASK.exe; do
  x86_64-w64-mingw32-strip -o "$folder/$(basename "$exe")" "$exe"
done
cp README.md LICENSE "$folder/"
mkdir -p "$folder/doc" && cp doc/*.md "$folder/doc/"
for page in man/*.1; do  # plain text with CR LF, as Notepad shows it
  groff -man -Tascii -P-cbou "$page" 2>/dev/null | sed 's/$/\r/' > "$folder/$(basename "$page" .1).txt"
done
rm -f "$zip_file"
(cd "$tmp/zip" && zip -q -r -X "$zip_file" "$stem")
echo "package: $zip_file"

unpacked=$tmp/unzipped
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$zip_file")
for f in VASK_C5X.exe DIS_C5X.exe C5X_VASK.exe README.md LICENSE VASK_C5X.txt DIS_C5X.txt C5X_VASK.txt $(cd . && ls doc/*.md); do
  [ -s "$unpacked/$stem/$f" ] || { echo "missing in the zip: $f"; fail=1; }
done
# each program needs nothing but the DLLs of Windows itself
for exe in "$unpacked/$stem"/*.exe; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' ')
  for dll in $dlls; do
    case $dll in
      kernel32.dll|msvcrt.dll|shell32.dll|user32.dll|advapi32.dll|ntdll.dll) ;;
      *) echo "$(basename "$exe") needs $dll, which Windows does not have"; fail=1 ;;
    esac
  done
  echo "  $(basename "$exe") imports: $dlls"
done
# each .exe under wine, in a wine prefix of its own, on its example
prefix=$tmp/wine-prefix
trap 'sh tests/windows/wine_prefix.sh remove "$prefix"; rm -rf "$tmp"' EXIT
sh tests/windows/wine_prefix.sh make "$prefix" >/dev/null
mkdir -p "$tmp/wine"
for name in VASK_C5X DIS_C5X C5X_VASK; do
  printf '#!/bin/sh\nWINEPREFIX=%s WINEDEBUG=-all exec wine %s "$@"\n' "'$prefix'" "'$unpacked/$stem/$name.exe'" > "$tmp/wine/$name"
  chmod +x "$tmp/wine/$name"
done
check_examples "zipped (wine)" "$tmp/wine"
exit $fail
