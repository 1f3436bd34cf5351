#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# two at a time, on top of the corpus kept in fuzz/corpus/<target>/.
#   bash fuzz/run.sh [BUILD_DIR [SECONDS]]      (defaults: build-fuzz, 60)
# Any crash, leak, undefined behaviour, timeout (over 1 s) or slow unit
# (over 100 ms when run again) fails the run; the input that caused it is
# kept under BUILD_DIR/fuzz-artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}
SECONDS_EACH=${2:-60}
TARGETS=(record_format cp1256 pattern_match lookup analysis print_spelling settings_values
  rtf_writer example_number)
PARALLEL=2
SLOW_MS=100

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDARVELO_FUZZ=ON -DBUILD_TESTING=OFF -DDARVELO_BUILD_BENCH=OFF -DDARVELO_BUILD_GUI=OFF >/dev/null
cmake --build "$BUILD" --target darvelo_fuzzers -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target: fuzz it (the committed corpus is replayed first), then check
# its units for slowness. Writes BUILD/fuzz-<target>.summary; fails on any
# finding.
fuzz_target() {
  local target=$1
  local exe="$BUILD/bin/darvelo_fuzz_$target"
  local corpus="$BUILD/fuzz-corpus/$target"   # grows here; the committed corpus stays as it is
  local artifacts="$BUILD/fuzz-artifacts/$target"
  local log="$BUILD/fuzz-$target.log"
  mkdir -p "$corpus" "$artifacts" "fuzz/corpus/$target"
  local status=0
  "$exe" -max_total_time="$SECONDS_EACH" -timeout=1 -report_slow_units=1 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$target" \
    >"$log" 2>&1 || status=$?
  {
    echo "== $target: $SECONDS_EACH s"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|.*Slowest unit|.*ALARM)' "$log" || true
    [ "$status" -eq 0 ] || echo "FAILED: $target (exit $status); see $log and $artifacts/"
  } >"$BUILD/fuzz-$target.report"
  local execs rate
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)

  # Slow units: run every unit of the corpus once, then each one over the
  # limit twice more; only a unit slow every time counts.
  local slow=0 unit ms fastest again
  while read -r unit ms; do
    fastest=$ms
    for _ in 1 2; do
      again=$("$exe" "$unit" 2>&1 | sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p')
      [ "${again:-0}" -lt "$fastest" ] && fastest=${again:-0}
    done
    if [ "$fastest" -gt "$SLOW_MS" ]; then
      echo "SLOW UNIT: $target $unit takes $fastest ms" >>"$BUILD/fuzz-$target.report"
      cp "$unit" "$artifacts/"
      slow=$((slow + 1))
    fi
  done < <(find "$corpus" "fuzz/corpus/$target" -type f -print0 |
             xargs -0 -r -n 500 "$exe" -runs=1 2>&1 |
             sed -n 's/^Executed \(.*\) in \([0-9]*\) ms$/\1 \2/p' |
             awk -v limit="$SLOW_MS" '$NF > limit')
  printf '%-15s %10s exec/s %12s executions  %s slow units\n' \
    "$target" "${rate:-?}" "${execs:-?}" "$slow" >"$BUILD/fuzz-$target.summary"
  [ "$status" -eq 0 ] && [ "$slow" -eq 0 ]
}

# Two targets at a time (CI has two cores), so more targets do not make the
# run longer by their full time each.
failed=0
running=0
for target in "${TARGETS[@]}"; do
  if [ "$running" -ge "$PARALLEL" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_target "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

for target in "${TARGETS[@]}"; do
  cat "$BUILD/fuzz-$target.report"
done
echo "== fuzzing summary ($SECONDS_EACH s per target, $PARALLEL at a time)"
for target in "${TARGETS[@]}"; do
  cat "$BUILD/fuzz-$target.summary" 2>/dev/null || echo "$target: no summary"
done
exit "$failed"
