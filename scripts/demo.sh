#!/usr/bin/env bash
# A demo world for trying the client without cameras: fake P2P servers and a relay, three
# simulated cameras streaming H.264 with sound and sending alarms now and then, and the client
# built to use those servers, started on a temporary folder that already holds the three
# cameras. Everything runs in one private network namespace (tests/netns/netns-run); when the
# client quits, everything the script started is stopped and the temporary folder removed.
#
# Installs what it needs with apt-get first and builds in build-demo/ (DEMO_BUILD_DIR to move it).
# It uses your display (DISPLAY); without one it runs the client on a virtual display (xvfb-run).
# For checking it: DEMO_SECONDS=N quits the client after N seconds, DEMO_SCREENSHOT=FILE.png
# takes a picture of the screen DEMO_SHOT_AFTER seconds (default 10) after the client starts.
set -euo pipefail

SERVERS=10.77.0.1,10.77.0.1,10.77.0.1,
PREFIX=DEMO
DIDS=(DEMO-000001-AAAAA DEMO-000002-BBBBB DEMO-000003-CCCCC)
NAMES=("Front door" "Garden" "Garage")

wait_for_line() { # file text seconds
  local i
  for ((i = 0; i < $3 * 10; i++)); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "demo.sh: no \"$2\" in $1 after $3 s:" >&2
  cat "$1" >&2 || true
  return 1
}

# ---- inside the namespace: servers, relay, cameras, then the client ----
if [ "${1:-}" = "--inside" ]; then
  B=$2 W=$3
  PIDS=()
  stop_all() {
    local p
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  }
  trap stop_all EXIT
  trap 'exit 130' INT TERM
  F=$B/tests/fixtures
  "$F/p2prelay/fake_p2prelay" --bind 10.77.0.1 --port 32200 --seconds 86400 >"$W/relay.log" 2>&1 &
  PIDS+=($!)
  "$F/p2pserver/fake_p2pcluster" --addr 10.77.0.1 --mode punch --key-file "$W/key" \
    --relay 10.77.0.1:32200 --seconds 86400 >"$W/servers.log" 2>&1 &
  PIDS+=($!)
  wait_for_line "$W/servers.log" "^servers" 10
  for i in 0 1 2; do
    "$F/demo/demo_camera" --did "${DIDS[$i]}" --servers "$SERVERS" --clip "$F/demo/clips/demo$((i + 1)).h264" \
      --fps 20 --alarm-every $((25 + 10 * i)) --key-file "$W/key" --password-file "$W/pwd" \
      --seconds 86400 >"$W/camera$i.log" 2>&1 &
    PIDS+=($!)
  done
  for i in 0 1 2; do wait_for_line "$W/camera$i.log" "listening" 10; done

  CLIENT=("$W/app/vantrel")
  if [ -n "${DEMO_SECONDS:-}" ]; then CLIENT=(timeout -s TERM "$DEMO_SECONDS" "${CLIENT[@]}"); fi
  if [ -z "${DISPLAY:-}" ]; then
    CLIENT=(xvfb-run -a -s "-screen 0 1600x1000x24" "${CLIENT[@]}")
  fi
  if [ -n "${DEMO_SCREENSHOT:-}" ]; then
    (
      sleep "${DEMO_SHOT_AFTER:-10}"
      # the display and cookie the client got (xvfb-run chooses them)
      ENVF=/proc/$(pgrep -n -f "$W/app/vantrel")/environ
      D=$(tr '\0' '\n' <"$ENVF" | sed -n 's/^DISPLAY=//p')
      A=$(tr '\0' '\n' <"$ENVF" | sed -n 's/^XAUTHORITY=//p')
      XAUTHORITY=${A:-${XAUTHORITY:-}} ffmpeg -hide_banner -loglevel error -nostdin -y -f x11grab -i "$D" \
        -frames:v 1 "$DEMO_SCREENSHOT" || echo "demo.sh: no screenshot" >&2
    ) &
    PIDS+=($!)
  fi
  set +e
  HOME=$W/home "${CLIENT[@]}" >"$W/client.log" 2>&1
  rc=$?
  set -e
  echo "client ended ($rc); stopping the demo world"
  exit 0
fi

# ---- outside: install, build, fill the client's folder, then enter the namespace ----
cd "$(dirname "$0")/.."
ROOT=$(pwd)
bash scripts/install-deps.sh

JOBS=${JOBS:-$(nproc)}
B=$(realpath -m "${DEMO_BUILD_DIR:-build-demo}")
cmake -S . -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJQ_BUILD_TESTS=ON >/dev/null
cmake --build "$B" -j "$JOBS" --target xpt_initstring
INIT=$("$B/tests/fixtures/initstring/xpt_initstring" "$SERVERS")
cmake -S . -B "$B" -DJQ_P2P_PREFIX_0="$PREFIX" -DJQ_P2P_INIT_STRING_0="$INIT" >/dev/null
cmake --build "$B" -j "$JOBS" --target vantrel jq_res demo_camera demo_data demo_clips fake_p2pcluster fake_p2prelay

W=$(mktemp -d /tmp/vantrel-demo.XXXXXX)
trap 'rm -rf "$W"' EXIT
mkdir -p "$W/home" "$W/app"
# The program keeps its settings and database beside itself: a copy of it in the temporary folder.
cp "$B/bin/vantrel" "$W/app/"
cp -r "$B/bin/Res" "$W/app/Res"
umask 077
od -An -N12 -tx1 /dev/urandom | tr -d ' \n' >"$W/key"
od -An -N9 -tx1 /dev/urandom | tr -d ' \n' >"$W/pwd"
CAMS=()
for i in 0 1 2; do CAMS+=(--camera "${DIDS[$i]}=${NAMES[$i]}"); done
HOME=$W/home "$B/tests/fixtures/demo/demo_data" --app-dir "$W/app" --password-file "$W/pwd" "${CAMS[@]}"

# The namespace still sees the display's socket file under /tmp/.X11-unix; the X cookie is
# found through XAUTHORITY, since HOME changes for the client.
if [ -n "${DISPLAY:-}" ]; then
  case "$DISPLAY" in
  :*) ;;
  *) echo "demo.sh: DISPLAY=$DISPLAY is not a local display; the namespace cannot reach it" >&2 ;;
  esac
  if [ -z "${XAUTHORITY:-}" ] && [ -f "$HOME/.Xauthority" ]; then export XAUTHORITY=$HOME/.Xauthority; fi
else
  echo "demo.sh: no display (DISPLAY is not set): the client runs on a virtual display"
fi
if [ -z "${PULSE_COOKIE:-}" ] && [ -f "$HOME/.config/pulse/cookie" ]; then
  export PULSE_COOKIE=$HOME/.config/pulse/cookie
fi

echo "demo world: cameras ${DIDS[*]} (user admin); their files are in $W"
"$ROOT/tests/netns/netns-run" bash "$ROOT/scripts/demo.sh" --inside "$B" "$W"
