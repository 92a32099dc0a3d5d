#!/usr/bin/env bash
# Builds the libFuzzer programs with clang (AddressSanitizer + UBSan) and runs one.
#   usage: scripts/fuzz.sh <target> [seconds] [corpus folder]
# The working corpus grows in fuzz-out/<target>/; findings land in fuzz-out/<target>/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh <target> [seconds] [corpus folder]}
seconds=${2:-60}
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJQ_SANITIZER=asan -DJQ_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "$target"
out=fuzz-out/$target
mkdir -p "$out/corpus" "$out/crashes"
seeds=()
[ $# -ge 3 ] && seeds+=("$3")
exec build-fuzz/$(find build-fuzz -name "$target" -type f -perm -u+x -printf '%P\n' | head -n 1) \
  -max_total_time="$seconds" -artifact_prefix="$out/crashes/" "$out/corpus" "${seeds[@]}"
