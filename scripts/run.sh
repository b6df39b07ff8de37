#!/usr/bin/env bash
# Installs the packages, builds the program (and only what it needs) and runs it; extra arguments
# go to the program. JOBS sets the number of parallel compile jobs, as for scripts/build.sh.
# Unless the arguments name a content root (--content DIR|URL), the demo factory's content pack is
# built (incrementally) into the build folder from the furniture libraries of the Debian package
# sweethome3d-furniture, and the program reads it from there.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh interior-designer demo-factory
BUILD_DIR="${BUILD_DIR:-build}"
# With a display the window stays until it is closed; without one a short headless run shows that
# the program starts and draws.
if [ "$#" -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then set -- --frames 300; fi
content_given=0
for arg in "$@"; do
  if [ "$arg" = "--content" ]; then content_given=1; fi
done
if [ "$content_given" = "0" ]; then
  "$BUILD_DIR/tools/demo-factory" --out "$BUILD_DIR/demo-content"
  set -- --content "$BUILD_DIR/demo-content" "$@"
fi
exec "$BUILD_DIR/app/interior-designer" "$@"
