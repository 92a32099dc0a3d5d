#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the fixtures and the tools need.
# Idempotent: does nothing when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  googletest libgtest-dev libgmock-dev
  zlib1g-dev libsqlite3-dev sqlite3 libssl-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev libswscale-dev ffmpeg
  libyuv-dev
  # The JPEG library the live worker decodes camera pictures with (libjpeg-turbo).
  libjpeg-dev
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qttranslations5-l10n
  qtmultimedia5-dev libqt5multimedia5-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  libqt5webkit5-dev
  libqrencode-dev
  clang llvm libclang-rt-14-dev clang-format
  iproute2 nftables util-linux mount xvfb xauth xdotool libx11-dev libxcb1-dev
  ccache zbar-tools
  # scripts/sweep.sh reads the tests' command lines from ctest's JSON.
  jq
  # Chinese (simplified and traditional), Japanese and Korean texts on screen and in the tests.
  fonts-wqy-microhei
  # rsvg-convert: res/svg/*/render.sh turn the icons' SVG sources into the PNGs under res/.
  librsvg2-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
