#!/usr/bin/env bash
# Installs, on Debian, what building and testing need and is not there yet.
#   bash scripts/deps.sh        what the build and the tests need
#   bash scripts/deps.sh fuzz   also clang with libFuzzer for tests/fuzz
set -euo pipefail
need=()
# groff-base and man-db: the man pages are checked; dpkg-dev: the package's dependencies;
# g++-mingw-w64-x86-64 and wine64: the Windows programs, built and tested under wine; zip and
# unzip: the Windows package.
pkgs=(cmake g++ make libgtest-dev gputils python3 groff-base man-db dpkg-dev g++-mingw-w64-x86-64 wine64 zip unzip)
[ "${1:-}" = fuzz ] && pkgs+=(clang libclang-rt-dev)
for pkg in "${pkgs[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
[ ${#need[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${need[@]}"
