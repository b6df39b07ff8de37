#!/usr/bin/env bash
# Installs the packages, builds everything and runs every test through CTest, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer (SKIP_SANITIZERS=1 skips that second run).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300
if [ "${SKIP_SANITIZERS:-0}" != "1" ]; then bash scripts/test-sanitizers.sh; fi
