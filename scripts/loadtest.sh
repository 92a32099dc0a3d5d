#!/usr/bin/env bash
# The whole ASan test suite under a background load, as on a busy machine:
#   scripts/loadtest.sh [runs]        (default 3 runs)
# LOAD=n busy processes (default: 4 per core), JOBS=n tests at a time (default: one per core).
# Builds build-asan as scripts/test.sh does, starts the load, runs every test <runs> times and
# stops the load. Ends with the time and the counts of every run; fails when any run failed.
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
for ((i = 0; i < LOAD; i++)); do
  bash -c 'while :; do :; done' &
  load+=($!)
done
echo "load: ${#load[@]} busy processes on $(nproc) cores"

failed=0
for ((r = 1; r <= runs; r++)); do
  step "loaded-$r" ctest_run "loaded-$r" build-asan -j "$JOBS" --timeout 600 || failed=1
done
exit "$failed"
