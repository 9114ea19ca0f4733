#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for
# DIVAVURO_FUZZ_SECONDS (default 30) from seeds the program's writers make. Inputs
# that break a rule land in build/fuzz/fuzz/findings. For a longer run of one target:
#   build/fuzz/fuzz/dbf_reader_fuzzer -max_total_time=3600 build/fuzz/fuzz/corpus/dbf_reader
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
DIVAVURO_EXTRA_PACKAGES="${DIVAVURO_EXTRA_PACKAGES:-} clang-14 libclang-rt-14-dev" \
    "$here/scripts/install-deps.sh"
cd "$here"
cmake --preset fuzz -DDIVAVURO_FUZZ_SECONDS="${DIVAVURO_FUZZ_SECONDS:-30}" >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz "$@"
