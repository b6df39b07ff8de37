#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (no
# benchmarks, -O1 -g1 to stay quick; the project's libraries shared, so that their instrumented
# code is in the tree once instead of in every test program) and runs them through CTest, meanwhile
# building the threaded tests' programs with ThreadSanitizer in build-tsan/, whose tests run last.
# Any sanitizer report fails the run. JOBS sets the builds' and the test runs' parallelism (default:
# the number of cores).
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
# ThreadSanitizer over what runs on more than one thread: the object ids, the records read ahead,
# the threaded open of a room and the objects' lifecycle. Only those test programs are built, in
# their own tree. The tree is built while the AddressSanitizer tests run, at the lowest priority:
# most of those tests wait for a window, a server or a timer, and the cores they leave idle build
# the tree; a core a test wants goes to the test first. TSAN_ALONGSIDE=0 builds it after them.
TSAN_BUILD_DIR="${TSAN_BUILD_DIR:-build-tsan}"
TSAN_TESTS=(engine_scene_tests scene_tests)
# Half the jobs for the tree built alongside, so that its compilers and the tests together stay
# within the machine's memory.
TSAN_JOBS="${TSAN_JOBS:-$(( (JOBS + 1) / 2 ))}"
# Configured before the tests start: the layering checks skip a folder once it holds its
# CMakeCache.txt.
(
  unset LD_PRELOAD
  cmake -S . -B "$TSAN_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DID_BUILD_BENCH=OFF -DID_WERROR=OFF \
    -DID_SHARED_LIBS=ON -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1 -g1 -Wno-maybe-uninitialized -Wno-tsan" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
)
TSAN_PID=""
if [ "${TSAN_ALONGSIDE:-1}" = "1" ]; then
  # Its output goes to a log, printed when it is waited for, so that the tests' output stays
  # readable. It runs in a process group of its own, which is stopped whole if the run ends first
  # (a test failed).
  TSAN_LOG="$TSAN_BUILD_DIR/alongside-build.log"
  env -u LD_PRELOAD setsid nice -n 19 cmake --build "$TSAN_BUILD_DIR" --parallel "$TSAN_JOBS" \
    --target "${TSAN_TESTS[@]}" >"$TSAN_LOG" 2>&1 &
  TSAN_PID=$!
  trap 'if [ -n "$TSAN_PID" ]; then kill -- "-$TSAN_PID" 2>/dev/null || true; fi' EXIT
fi

ctest --test-dir "$ASAN_BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 600

if [ -n "$TSAN_PID" ]; then
  tsan_status=0
  wait "$TSAN_PID" || tsan_status=$?
  TSAN_PID=""
  cat "$TSAN_LOG"
  if [ "$tsan_status" != "0" ]; then
    echo "The ThreadSanitizer build failed (status $tsan_status)." >&2
    exit "$tsan_status"
  fi
fi
# Whatever is left of it (all of it with TSAN_ALONGSIDE=0) is built now, on every job.
env -u LD_PRELOAD cmake --build "$TSAN_BUILD_DIR" --parallel "$JOBS" --target "${TSAN_TESTS[@]}"
(
  unset LD_PRELOAD
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
  ctest --test-dir "$TSAN_BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 900 \
    -R '^(ObjectTable|RecordsReadAhead|ThreadedOpen|Lifecycle)\.'
)


# The size of each sanitizer tree (the sanitizer tree's own limit is a CTest of it).
echo "build folders: $ASAN_BUILD_DIR $(du -sh "$ASAN_BUILD_DIR" | cut -f1), $TSAN_BUILD_DIR $(du -sh "$TSAN_BUILD_DIR" | cut -f1)"
