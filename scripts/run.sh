#!/usr/bin/env bash
# Installs the packages, builds the program and runs it; extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
if [ "$#" -eq 0 ]; then set -- --frames 300; fi
exec "$BUILD_DIR/app/interior-designer" "$@"
