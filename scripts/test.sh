#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. an AddressSanitizer + UndefinedBehaviorSanitizer build of the whole tree, all tests;
#   2. a ThreadSanitizer build of the tests labelled "tsan".
# Build folders: build-asan/ and build-tsan/ (kept between runs). Warnings are errors in the
# folders of JQ_WERROR_DIRS (top CMakeLists.txt). Ends with the time of every step.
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

# The compiler cache is shared by every clone of the user: paths below the clone are hashed
# relative to it and the build folder's own path is left out, so a fresh clone hits.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
mkdir -p "$CCACHE_DIR"
if command -v ccache >/dev/null; then ccache -z >/dev/null || true; fi

times=()
step() {  # step <name> <command...>: runs the command and keeps its time
  local name=$1 start=$SECONDS
  shift
  "$@"
  times+=("$(printf '%-12s %4d s' "$name" $((SECONDS - start)))")
}
report() {
  echo "---- times ----"
  for t in "${times[@]}"; do echo "$t"; done
  echo "total        $((SECONDS - begin)) s"
  if command -v ccache >/dev/null; then ccache -s 2>/dev/null | grep -Ei 'hits|misses' | head -3 || true; fi
}
begin=$SECONDS
trap report EXIT

# Layout check: every C++ file of the tree as .clang-format has it.
format_check() {
  git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 -r -n 50 clang-format --dry-run -Werror
}
step format format_check

step asan-config cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJQ_SANITIZER=asan -DJQ_WERROR=ON
step asan-build cmake --build build-asan -j "$JOBS"
step asan-test bash -c "cd build-asan && ctest --output-on-failure -j '$JOBS' --timeout 600"

if [ "${JQ_SKIP_TSAN:-0}" != 1 ]; then
  step tsan-config cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJQ_SANITIZER=tsan -DJQ_WERROR=ON
  step tsan-build cmake --build build-tsan -j "$JOBS" --target tsan_tests
  step tsan-test bash -c "cd build-tsan && ctest --output-on-failure -j '$JOBS' --timeout 600 -L tsan"
fi
