#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The run's clang build: every target (plug-in, tools, generators, tests, benchmarks and the
# fuzz targets), so that a status code dropped anywhere fails the run; GCC does not see one
# dropped from a virtual call, clang does (CMakeLists.txt).
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"$(nproc)"
# The fuzz targets under address and undefined-behaviour sanitizers: every seed, then
# FUZZ_SECONDS (60) of fuzzing per target. The whole suite under sanitizers is
# scripts/test-asan.sh (too long for every run).
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
