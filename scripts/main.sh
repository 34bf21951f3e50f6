#!/usr/bin/env bash
# Installs what is missing, builds, and validates the shipped sample statement
# with the command-line host (which loads the plug-in as the host would).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
sample=examples/zaru_2021_partnership.xml
[ -f "$sample" ] || sample=comp/oskayuq2/test/data/envelope_minimal.xml
exec build/tools/oskahost validate "$sample"
