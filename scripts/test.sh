#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. an AddressSanitizer + UndefinedBehaviorSanitizer build of the whole tree, all tests;
#   2. a ThreadSanitizer build of the tests labelled "tsan".
# Build folders: build-asan/ and build-tsan/ (kept between runs). Warnings are errors in the
# folders of JQ_WERROR_DIRS (top CMakeLists.txt). Ends with the time of every step and the
# counts of every test run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

source scripts/testlib.sh
if command -v ccache >/dev/null; then ccache -z >/dev/null || true; fi
trap report EXIT

# Layout check: every C++ file of the tree as .clang-format has it.
format_check() {
  git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 -r -n 50 clang-format --dry-run -Werror
}
step format format_check

asan_build
step asan-test ctest_run asan-test build-asan -j "$JOBS" --timeout 600

if [ "${JQ_SKIP_TSAN:-0}" != 1 ]; then
  tsan_build
  step tsan-test ctest_run tsan-test build-tsan -j "$JOBS" --timeout 600 -L tsan
fi
