#!/usr/bin/env bash
# Installs what is missing, builds the release program in build-release/ and starts it.
# Arguments are passed to the program ("//min" starts it with its window hidden).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set): start it from a desktop session" >&2
  exit 1
fi

bash scripts/install-deps.sh

JOBS=${JOBS:-$(nproc)}
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJQ_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j "$JOBS" --target vantrel jq_res

# The program finds Res and Data beside itself: build-release/bin/.
exec build-release/bin/vantrel "$@"
