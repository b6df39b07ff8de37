#!/usr/bin/env bash
# Installs the packages, builds the program (and only what it needs) and runs it; extra arguments
# go to the program. JOBS sets the number of parallel compile jobs, as for scripts/build.sh.
# Unless the arguments name a content root (--content DIR|URL), the demo factory's content pack is
# built (incrementally) into the build folder from the furniture libraries of the Debian package
# sweethome3d-furniture, and the demo server (tools/demo_server) serves it with the demo factory's
# other servers (estimates, accounts, cloud projects, orders, prices) on a free port of 127.0.0.1;
# the program takes it as its content server and trusts its certificate, and the server stops when
# the program ends. DEMO_SERVER_DATA names the server's data folder (build/demo-server).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
BUILD_DIR="${BUILD_DIR:-build}"
# With a display the window stays until it is closed; without one a short headless run shows that
# the program starts and draws.
if [ "$#" -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then set -- --frames 300; fi
content_given=0
for arg in "$@"; do
  if [ "$arg" = "--content" ]; then content_given=1; fi
done
if [ "$content_given" = "1" ]; then
  bash scripts/build.sh interior-designer
  exec "$BUILD_DIR/app/interior-designer" "$@"
fi
bash scripts/build.sh interior-designer demo-factory demo-server
"$BUILD_DIR/tools/demo-factory" --out "$BUILD_DIR/demo-content"
server_data="${DEMO_SERVER_DATA:-$BUILD_DIR/demo-server}"
address_file="$(mktemp)"
rm -f "$address_file"
"$BUILD_DIR/tools/demo-server" --data "$server_data" --content "$BUILD_DIR/demo-content" --port 18443 \
  --address-file "$address_file" &
server_pid=$!
stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  rm -f "$address_file"
}
trap stop_server EXIT
trap 'exit 130' INT TERM
for _ in $(seq 1 100); do
  if [ -s "$address_file" ]; then break; fi
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run.sh: the demo server did not start (see its message above)" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$address_file" ]; then
  echo "run.sh: the demo server did not say its address" >&2
  exit 1
fi
address="$(head -n 1 "$address_file")"
echo "run.sh: the demo server serves $BUILD_DIR/demo-content on $address (data in $server_data)"
"$BUILD_DIR/app/interior-designer" --content "$address" --trust-ca "$server_data/demo-server.pem" "$@"
