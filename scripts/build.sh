#!/usr/bin/env bash
# Configures and builds the project into build/ (Release with debug info, warnings as errors).
# Arguments name the targets to build (all of them when none is given); JOBS sets the number of
# parallel compile jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DID_WERROR="${ID_WERROR:-ON}"
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" --parallel "$JOBS" "${targets[@]}"
echo "build folder $BUILD_DIR: $(du -sh "$BUILD_DIR" | cut -f1)"
