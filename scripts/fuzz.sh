#!/usr/bin/env bash
# Builds the libFuzzer programs with clang (AddressSanitizer + UBSan) and runs one.
#   usage: scripts/fuzz.sh <target> [seconds] [corpus folder]
# The working corpus grows in fuzz-out/<target>/; findings land in fuzz-out/<target>/crashes/.
# One input that runs longer than FUZZ_INPUT_TIMEOUT seconds (25 unless set) is a finding too
# (a timeout-* file): libFuzzer's own bound of 1200 s would hide a slow input behind the run's end.
# Several copies may run at once: the shared build-fuzz/ is configured and built under a lock,
# and each copy runs its own copy of the program, which a later build cannot change under it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh <target> [seconds] [corpus folder]}
seconds=${2:-60}
input_timeout=${FUZZ_INPUT_TIMEOUT:-25}
bash scripts/install-deps.sh
out=fuzz-out/$target
mkdir -p build-fuzz "$out/corpus" "$out/crashes"
run=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$target.XXXXXX")
trap 'rm -rf "$run"' EXIT
(
  flock 9
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DJQ_SANITIZER=asan -DJQ_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "$target"
  program=$(find build-fuzz -name "$target" -type f -perm -u+x -print | head -n 1)
  [ -n "$program" ] || { echo "fuzz.sh: no program $target" >&2; exit 1; }
  cp "$program" "$run/$target"
) 9>build-fuzz/.lock
seeds=()
[ $# -ge 3 ] && seeds+=("$3")
"$run/$target" -max_total_time="$seconds" -timeout="$input_timeout" -artifact_prefix="$out/crashes/" "$out/corpus" "${seeds[@]}"
