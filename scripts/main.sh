#!/usr/bin/env bash
# Installs what is missing, builds the plug-in and the command-line host (no tests, no
# benchmarks: scripts/test.sh builds those), and validates the shipped sample statement
# with the command-line host, which loads the plug-in as the host would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target oskayuq2_zaru oskahost
exec build/tools/oskahost validate examples/zaru_2021_partnership.xml
