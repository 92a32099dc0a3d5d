# Shared by test.sh and loadtest.sh (sourced from the top of the clone): the tests' environment,
# the timed steps and the ctest runs whose counts the final report shows.

JOBS=${JOBS:-$(nproc)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Suppressions cover only libraries built without the sanitizers (Qt, GLib, fontconfig...).
supp=$PWD/tests/sanitizers
if [ -f "$supp/lsan.supp" ]; then export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$supp/lsan.supp:print_suppressions=0}; fi
if [ -f "$supp/tsan.supp" ]; then TSAN_OPTIONS="$TSAN_OPTIONS:suppressions=$supp/tsan.supp"; fi

# The compiler cache is shared by every clone of the user: paths below the clone are hashed
# relative to it and the build folder's own path is left out, so a fresh clone hits.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
mkdir -p "$CCACHE_DIR"

times=()
counts=()
begin=$SECONDS

step() {  # step <name> <command...>: runs the command and keeps its time, also when it fails
  local name=$1 start=$SECONDS rc=0
  shift
  "$@" || rc=$?
  times+=("$(printf '%-12s %5d s' "$name" $((SECONDS - start)))")
  return "$rc"
}

# ctest_run <name> <build folder> <ctest arguments...>: runs ctest there, its output also in
# <build folder>/ctest-<name>.log, and keeps its counts; returns ctest's status.
ctest_run() {
  local name=$1 dir=$2 rc=0 line passed failed total
  shift 2
  (cd "$dir" && ctest --output-on-failure "$@") 2>&1 | tee "$dir/ctest-$name.log" || rc=$?
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$dir/ctest-$name.log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((total - failed))
    counts+=("$(printf '%-12s %5d passed %4d failed %5d total' "$name" "$passed" "$failed" "$total")")
  else
    counts+=("$(printf '%-12s no counts: ctest ended with status %d' "$name" "$rc")")
  fi
  return "$rc"
}

report() {
  echo "---- times ----"
  local t
  for t in "${times[@]}"; do echo "$t"; done
  echo "total        $((SECONDS - begin)) s"
  if [ ${#counts[@]} -gt 0 ]; then
    echo "---- tests ----"
    for t in "${counts[@]}"; do echo "$t"; done
  fi
  if command -v ccache >/dev/null; then ccache -s 2>/dev/null | grep -Ei 'hits|misses' | head -3 || true; fi
}

asan_build() {  # configures and builds build-asan, each a step
  step asan-config cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJQ_SANITIZER=asan -DJQ_WERROR=ON
  step asan-build cmake --build build-asan -j "$JOBS"
}

tsan_build() {  # configures build-tsan and builds the thread-sanitizer tests, each a step
  step tsan-config cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJQ_SANITIZER=tsan -DJQ_WERROR=ON
  step tsan-build cmake --build build-tsan -j "$JOBS" --target tsan_tests
}
