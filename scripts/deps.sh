#!/usr/bin/env bash
# Installs, on Debian, what building and testing need and is not there yet.
set -euo pipefail
need=()
# groff-base and man-db: the man pages are checked; dpkg-dev: the package's dependencies.
for pkg in cmake g++ make libgtest-dev gputils python3 groff-base man-db dpkg-dev; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
[ ${#need[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${need[@]}"
