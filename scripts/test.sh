#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The fuzz targets under address and undefined-behaviour sanitizers: every seed, then
# FUZZ_SECONDS (60) of fuzzing per target. The whole suite under sanitizers is
# scripts/test-asan.sh (too long for every run).
# Their build is the run's clang build, which fails on a dropped status code (CMakeLists.txt).
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
