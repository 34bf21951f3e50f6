#!/usr/bin/env bash
# Installs what is missing, builds, and validates the shipped sample statement.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ -x build/tools/oskahost ] && [ -f build/comp/liboskayuq2_zaru.so ]; then
  exec build/tools/oskahost validate examples/zaru_2021_partnership.xml
else
  exec build/tools/oskademo
fi
