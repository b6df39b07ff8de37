#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (no
# benchmarks, -O1 -g1 to stay quick; the project's libraries shared, so that their instrumented
# code is in the tree once instead of in every test program) and runs them through CTest; then the
# threaded tests under ThreadSanitizer in build-tsan/. Any sanitizer report fails the run. JOBS sets
# the build's and the test run's parallelism (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
ASAN_BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
# Warnings stay warnings here: the plain build holds them as errors, and GCC's flow warnings
# (maybe-uninitialized, stringop-overflow) give false alarms inside the standard library under the
# sanitizers.
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1 -Wno-maybe-uninitialized"
cmake -S . -B "$ASAN_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DID_BUILD_BENCH=OFF \
  -DID_WERROR=OFF -DID_SHARED_LIBS=ON -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$ASAN_BUILD_DIR" --parallel "$JOBS"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-gl-driver.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The EGL library unloads Mesa's driver when a display is terminated, and the leak checker then
# takes what the driver's own globals still point at for leaks of an unknown library. Keeping the
# driver loaded lets the checker see those globals (and name the driver in what is left).
DRI_DRIVER="${DRI_DRIVER:-$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)}"
if [ -n "$DRI_DRIVER" ]; then
  export LD_PRELOAD="$DRI_DRIVER${LD_PRELOAD:+:$LD_PRELOAD}"
  # The preloaded driver comes before the sanitizer runtime; it replaces no allocator.
  export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
fi
# Mesa's software rasteriser starts a thread per core in every drawing process; with a test per
# core that makes the machine's load the square of its cores, and tests that wait for the screen
# time out. Two threads each keep the load near the number of tests running.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
ctest --test-dir "$ASAN_BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 600

# ThreadSanitizer over what runs on more than one thread: the object ids, the records read ahead,
# the threaded open of a room and the objects' lifecycle. Only those test programs are built, in
# their own tree.
TSAN_BUILD_DIR="${TSAN_BUILD_DIR:-build-tsan}"
TSAN_TESTS=(engine_scene_tests scene_tests)
cmake -S . -B "$TSAN_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DID_BUILD_BENCH=OFF -DID_WERROR=OFF \
  -DID_SHARED_LIBS=ON -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1 -g1 -Wno-maybe-uninitialized -Wno-tsan" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
cmake --build "$TSAN_BUILD_DIR" --parallel "$JOBS" --target "${TSAN_TESTS[@]}"
(
  unset LD_PRELOAD
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
  ctest --test-dir "$TSAN_BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 900 \
    -R '^(ObjectTable|RecordsReadAhead|ThreadedOpen|Lifecycle)\.'
)


# The size of each sanitizer tree (the sanitizer tree's own limit is a CTest of it).
echo "build folders: $ASAN_BUILD_DIR $(du -sh "$ASAN_BUILD_DIR" | cut -f1), $TSAN_BUILD_DIR $(du -sh "$TSAN_BUILD_DIR" | cut -f1)"
