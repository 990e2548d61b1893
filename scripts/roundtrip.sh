#!/usr/bin/env bash
# Round trip of one file through gpasm (Debian package gputils); prints
# "identical" or the first difference.
#   bash scripts/roundtrip.sh prog.asm   Microchip source: C5X_VASK, VASK_C5X /G, both ends assembled by gpasm
#   bash scripts/roundtrip.sh prog.bin   program image: DIS_C5X with every combination of data-size
#                                        suffixes, macro instructions and area detection, then VASK_C5X /G, gpasm
#   bash scripts/roundtrip.sh prog.hex   the same for the program memory of an Intel HEX image
# Add -v to see every known difference, --processor 54 (55, 56) to disassemble an
# image for another processor than the PIC16C57. A source for the PIC16C71 or
# PIC16C84 (LIST P= or PROCESSOR) goes through C5X_VASK /7 or /8. Exit status: 0
# identical, 1 any word differs (known differences included) or gpasm cannot
# assemble the file, 2 a tool is missing or the file cannot be taken.
# The programs come from the build folder in C5X_BUILD (default: build), which is
# built first when they are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${C5X_BUILD:-$root/build}
usage="usage: bash scripts/roundtrip.sh [-v] [--processor 54|55|56] FILE.asm|FILE.bin|FILE.hex"
file=""
for arg in "$@"; do
  case "$arg" in -*|5[4-7]) ;; *) file=$arg ;; esac
done
if [ -z "$file" ]; then
  echo "$usage" >&2
  exit 2
fi
if [ ! -f "$file" ] || [ ! -r "$file" ]; then
  echo "$file: no such file (or it cannot be read)" >&2
  echo "$usage" >&2
  exit 2
fi
if ! command -v gpasm >/dev/null; then
  echo "gpasm is missing: install the Debian package gputils (bash scripts/deps.sh)" >&2
  exit 2
fi
if [ ! -x "$build/vask_to_microchip/VASK_C5X" ] || [ ! -x "$build/disassembler/DIS_C5X" ] ||
   [ ! -x "$build/microchip_to_vask/C5X_VASK" ]; then
  cmake -S "$root" -B "$build" -DC5X_PROGRAMS="vask_to_microchip;disassembler;microchip_to_vask" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target VASK_C5X DIS_C5X C5X_VASK >/dev/null
fi
exec python3 "$root/tests/roundtrip/run_suite.py" --build "$build" check "$@"
