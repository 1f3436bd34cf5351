#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   bash fuzz/run.sh [BUILD_DIR [SECONDS]]      (defaults: build-fuzz, 60)
# Any crash, leak, undefined behaviour, timeout (over 1 s) or slow unit
# (over 100 ms when run again) fails the run; the input that caused it is
# kept under BUILD_DIR/fuzz-artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}
SECONDS_EACH=${2:-60}
TARGETS=(record_format cp1256 pattern_match lookup analysis rtf_writer example_number)
SLOW_MS=100

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDARVELO_FUZZ=ON -DBUILD_TESTING=OFF -DDARVELO_BUILD_BENCH=OFF -DDARVELO_BUILD_GUI=OFF >/dev/null
cmake --build "$BUILD" --target darvelo_fuzzers -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

summary=()
failed=0
for target in "${TARGETS[@]}"; do
  exe="$BUILD/bin/darvelo_fuzz_$target"
  corpus="$BUILD/fuzz-corpus/$target"   # grows here; the committed seeds stay as they are
  artifacts="$BUILD/fuzz-artifacts/$target"
  log="$BUILD/fuzz-$target.log"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: $SECONDS_EACH s"
  status=0
  "$exe" -max_total_time="$SECONDS_EACH" -timeout=1 -report_slow_units=1 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$target" \
    >"$log" 2>&1 || status=$?
  grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|.*Slowest unit|.*ALARM)' "$log" || true
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    echo "FAILED: $target (exit $status); see $log and $artifacts/"
    failed=1
  fi

  # Slow units: run every unit of the corpus once, then each one over the
  # limit twice more; only a unit slow every time counts.
  slow=0
  while read -r unit ms; do
    fastest=$ms
    for _ in 1 2; do
      again=$("$exe" "$unit" 2>&1 | sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p')
      [ "${again:-0}" -lt "$fastest" ] && fastest=${again:-0}
    done
    if [ "$fastest" -gt "$SLOW_MS" ]; then
      echo "SLOW UNIT: $target $unit takes $fastest ms"
      cp "$unit" "$artifacts/"
      slow=$((slow + 1))
    fi
  done < <(find "$corpus" "fuzz/corpus/$target" -type f -print0 |
             xargs -0 -r -n 500 "$exe" -runs=1 2>&1 |
             sed -n 's/^Executed \(.*\) in \([0-9]*\) ms$/\1 \2/p' |
             awk -v limit="$SLOW_MS" '$NF > limit')
  [ "$slow" -eq 0 ] || failed=1
  summary+=("$(printf '%-15s %10s exec/s %12s executions  %s slow units' \
    "$target" "${rate:-?}" "${execs:-?}" "$slow")")
done

echo "== fuzzing summary ($SECONDS_EACH s per target)"
printf '%s\n' "${summary[@]}"
exit "$failed"
