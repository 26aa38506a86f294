#!/usr/bin/env bash
# Builds one libFuzzer target of fuzz/ (clang, address and undefined-behaviour
# sanitizers) and runs it for the given seconds from its seed inputs:
#   scripts/fuzz.sh fuzz_numbers 10
# New inputs go to a scratch folder; a crash leaves its input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh <target> <seconds>}
seconds=${2:-10}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "$target" >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
seeds=()
[ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target")
cd build-fuzz
"./$target" -max_total_time="$seconds" -print_final_stats=1 "$scratch" "${seeds[@]/#/../}" 2>&1 | tail -n 15
exit "${PIPESTATUS[0]}"
