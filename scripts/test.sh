#!/usr/bin/env bash
# Installs the packages, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test through CTest, then the threaded tests under ThreadSanitizer
# (scripts/test-sanitizers.sh). PLAIN=1 first builds everything as scripts/build.sh does (warnings
# as errors, benchmarks too) and runs the tests of that build; SKIP_SANITIZERS=1 skips the
# sanitizer runs.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
if [ "${PLAIN:-0}" = "1" ]; then
  bash scripts/build.sh
  BUILD_DIR="${BUILD_DIR:-build}"
  ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
fi
if [ "${SKIP_SANITIZERS:-0}" != "1" ]; then bash scripts/test-sanitizers.sh; fi
