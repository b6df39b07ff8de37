#!/usr/bin/env bash
# Configures and builds the whole project into build/ (Release with debug info, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DID_WERROR="${ID_WERROR:-ON}"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
