#!/usr/bin/env bash
# Plays the whole user road (tests/road) through the program and writes the screen of each step
# into docs/road/ as PNG pictures. JOBS sets the number of parallel compile jobs, as for
# scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh road_tests
BUILD_DIR="${BUILD_DIR:-build}"
rm -f docs/road/*.png
ROAD_SHOTS="$PWD/docs/road" "$BUILD_DIR/tests/road_tests" --gtest_filter='WholeRoad.*'
