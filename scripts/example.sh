#!/usr/bin/env bash
# Builds the three programs and runs each on its bundled example in build/example/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target VASK_C5X DIS_C5X C5X_VASK
bin=$PWD/build
run=build/example
rm -rf "$run"
mkdir -p "$run/vask" "$run/image" "$run/microchip"
cp examples/vask/DEMO.ASM "$run/vask/"
cp examples/image/DEMO.BIN "$run/image/"
cp examples/microchip/DEMO.ASM "$run/microchip/"

show() {  # the first lines of a file the program wrote
  echo "--- $1 (first 25 of $(wc -l <"$1") lines)"
  head -n 25 "$1" | tr -d '\r'
  echo
}

echo "=== VASK_C5X: VASK source to Microchip source"
(cd "$run/vask" && "$bin/vask_to_microchip/VASK_C5X" DEMO.ASM)
show "$run/vask/DEMO.OUT"

echo "=== DIS_C5X: program image to VASK source, with area detection"
(cd "$run/image" && "$bin/disassembler/DIS_C5X" DEMO /C:57,N,N,0,N,Y)
show "$run/image/DEMO.ASM"

echo "=== C5X_VASK: Microchip source to VASK source"
(cd "$run/microchip" && "$bin/microchip_to_vask/C5X_VASK" DEMO.ASM DEMO_V.ASM)
show "$run/microchip/DEMO_V.ASM"

echo "All three outputs are in $run/."
