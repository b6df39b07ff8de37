#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential g++ cmake ninja-build pkg-config git ca-certificates lld ccache \
  libgtest-dev libgmock-dev libbenchmark-dev \
  zlib1g-dev libdeflate-dev nlohmann-json3-dev libsimdjson-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev \
  libcpp-httplib-dev libhpdf-dev libxlsxwriter-dev libsodium-dev libstb-dev libtinygltf-dev libassimp-dev sweethome3d-furniture libicu-dev nettle-dev \
  libfreetype-dev libharfbuzz-dev fonts-dejavu-core \
  libcgal-dev libgmp-dev libmpfr-dev libboost-dev librecast-dev \
  libsdl2-dev libgtk-3-dev libepoxy-dev libegl-dev libgl-dev libegl1-mesa-dev libegl-mesa0 libgl1-mesa-dri \
  xvfb xdotool imagemagick
