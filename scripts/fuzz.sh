#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer), runs each on the saved corpus, and fuzzes
# each program.
#   bash scripts/fuzz.sh [seconds per program, default 600] [build folder, default build-fuzz]
# New inputs go to build-fuzz/corpus/<target>; the saved corpus in tests/fuzz/corpus
# is read, not changed. A finding stops the target and leaves crash-* in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=${2:-build-fuzz}
bash scripts/deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DC5X_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j"$(nproc)" --target vask_fuzz c5x_fuzz dis_fuzz
# the saved corpus first, once (a finding there is an old fault come back)
ctest --test-dir "$build" -R '^fuzz\.' --output-on-failure
top=$(pwd)
status=0
for target in vask_fuzz c5x_fuzz dis_fuzz; do
  mkdir -p "$build/corpus/$target"
  echo "== $target: $seconds s"
  (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=1024 \
      -print_final_stats=1 "corpus/$target" "$top/tests/fuzz/corpus/$target" 2>&1 | tail -n 12) || status=1
done
exit $status
