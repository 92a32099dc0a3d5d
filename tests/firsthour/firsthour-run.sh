#!/bin/sh
# Runs the first-hour program twice on one work folder, each run in a network namespace of its
# own: the first start, then the restart.
#   usage: firsthour-run.sh <netns-run> <program> <work folder>
set -eu
# The user sees the window on the virtual display; the test suite's offscreen default would
# bypass it: no screen to photograph, no pointer the window system moves.
if [ -n "${DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=xcb
  export QT_QPA_PLATFORM
fi
"$1" "$2" --phase=first --work="$3"
"$1" "$2" --phase=restart --work="$3"
echo "screenshots: $3/screens"
