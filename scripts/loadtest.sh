#!/usr/bin/env bash
# Both test suites under a background load, as on a busy machine:
#   scripts/loadtest.sh [runs]        (default 3 runs)
# LOAD=n busy processes (default: 4 per core), JOBS=n tests at a time (default: one per core),
# JQ_SKIP_TSAN=1 leaves out the thread-sanitizer suite.
# Builds build-asan and build-tsan as scripts/test.sh does, starts the load, runs each suite
# <runs> times (the whole ASan suite, then the TSan tests) and stops the load. Ends with the time
# and the counts of every run; fails when any run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

bash scripts/install-deps.sh
source scripts/testlib.sh
LOAD=${LOAD:-$(($(nproc) * 4))}

load=()
stop_load() {
  if [ ${#load[@]} -gt 0 ]; then kill "${load[@]}" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap 'stop_load; report' EXIT

asan_build
if [ "${JQ_SKIP_TSAN:-0}" != 1 ]; then tsan_build; fi
for ((i = 0; i < LOAD; i++)); do
  bash -c 'while :; do :; done' &
  load+=($!)
done
echo "load: ${#load[@]} busy processes on $(nproc) cores"

failed=0
for ((r = 1; r <= runs; r++)); do
  step "asan-$r" ctest_run "asan-$r" build-asan -j "$JOBS" --timeout 600 || failed=1
  if [ "${JQ_SKIP_TSAN:-0}" != 1 ]; then
    step "tsan-$r" ctest_run "tsan-$r" build-tsan -j "$JOBS" --timeout 600 -L tsan || failed=1
  fi
done
exit "$failed"
