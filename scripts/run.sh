#!/usr/bin/env bash
# Installs the packages, builds the program (and only what it needs) and runs it; extra arguments
# go to the program. JOBS sets the number of parallel compile jobs, as for scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh interior-designer
BUILD_DIR="${BUILD_DIR:-build}"
if [ "$#" -eq 0 ]; then set -- --frames 300; fi
exec "$BUILD_DIR/app/interior-designer" "$@"
