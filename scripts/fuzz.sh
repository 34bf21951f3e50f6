#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, address and undefined-behaviour sanitizers)
# and runs each over its seed corpus, then for SECONDS seconds, all at once.
# A crash, a sanitizer report, a leak or a hang fails the run.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]      (default 60 s, every target)
#
# The corpus grown by earlier runs stays in build-fuzz/corpus/<target>; logs and any
# crashing input go to build-fuzz/fuzz-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(FuzzRequest FuzzPrint FuzzTaxXmlReader FuzzXmlReader FuzzRoundTrip FuzzWriteBack FuzzTagReading)
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
python3 fuzz/make_seeds.py . build-fuzz >/dev/null

logs=build-fuzz/fuzz-logs
mkdir -p "$logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  # The seeds run first; the corpus directory keeps what the run finds.
  build-fuzz/fuzz/"$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -max_len=65536 \
    -dict=build-fuzz/q41.dict -print_final_stats=1 -artifact_prefix="$logs/$t-" \
    "build-fuzz/corpus/$t" "build-fuzz/seeds/$t" >"$logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
passed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz $t: $(grep -E '^#[0-9]+.*DONE' "$logs/$t.log" | tail -1 | sed 's/^#\([0-9]*\)\s*DONE\s*/\1 executions, /')"
  else
    failed=$((failed + 1))
    echo "fuzz $t FAILED; the end of $logs/$t.log:" >&2
    tail -40 "$logs/$t.log" >&2
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
