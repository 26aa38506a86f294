#!/usr/bin/env bash
# Builds the program and its tests with the address and undefined-behaviour
# sanitizers in build-asan/ and runs every test on it. Any report fails the
# test that raised it. GCC's undefined-behaviour set leaves out conversions
# from floating point to an integer that cannot hold the value, which huge
# amounts would reach, so that check is asked for by name. It takes several
# times as long as scripts/test.sh.
#   scripts/sanitize.sh            all tests
#   scripts/sanitize.sh -R order   the tests matching a ctest pattern
# JOBS sets the parallel build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=${JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
sanitizers=address,undefined,float-cast-overflow
flags="-fsanitize=$sanitizers -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" \
      -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$sanitizers" >/dev/null
cmake --build build-asan -j "$jobs"
# Leaks are not looked for: Qt and fontconfig keep their caches to the end of
# the process by design, which would bury a real report.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@"
