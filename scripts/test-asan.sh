#!/usr/bin/env bash
# The whole test suite built with address and undefined-behaviour sanitizers (preset "asan").
# Any sanitizer report or leak fails the test in which it happens.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ASAN_JOBS:-$(nproc)}
cmake --preset asan >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-asan --output-on-failure -j"$jobs"
