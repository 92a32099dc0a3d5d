#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. an AddressSanitizer + UndefinedBehaviorSanitizer build of the whole tree, all tests;
#   2. a ThreadSanitizer build of the tests labelled "tsan".
# Build folders: build-asan/ and build-tsan/ (kept between runs).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

JOBS=${JOBS:-$(nproc)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Suppressions cover only libraries built without the sanitizers (Qt, fontconfig...).
supp=$PWD/tests/sanitizers
if [ -f "$supp/lsan.supp" ]; then export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$supp/lsan.supp:print_suppressions=0}; fi
if [ -f "$supp/tsan.supp" ]; then TSAN_OPTIONS="$TSAN_OPTIONS:suppressions=$supp/tsan.supp"; fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJQ_SANITIZER=asan
cmake --build build-asan -j "$JOBS"
(cd build-asan && ctest --output-on-failure -j "$JOBS" --timeout 600)

if [ "${JQ_SKIP_TSAN:-0}" != 1 ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJQ_SANITIZER=tsan
  cmake --build build-tsan -j "$JOBS" --target tsan_tests
  (cd build-tsan && ctest --output-on-failure -j "$JOBS" --timeout 600 -L tsan)
fi
