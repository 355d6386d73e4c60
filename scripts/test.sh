#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs every test; then, with
# clang, a short libFuzzer run on the project file's open (build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRO_SANITIZE=ON >/dev/null
cmake --build build-asan

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=${root}/tests/lsan.supp:print_suppressions=0"
cd build-asan
ctest --output-on-failure -j "$(nproc)"
cd "$root"

# Any bytes given to the project file's open: 10 000 runs from the seed
# projects. A longer run: build-fuzz/fuzz/fuzz_projeto -runs=1000000 <dir> fuzz/corpus
if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTAVRO_FUZZ=ON >/dev/null
  cmake --build build-fuzz --target fuzz_projeto
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
  build-fuzz/fuzz/fuzz_projeto -runs=10000 -seed=1 -max_len=1024 -timeout=10 \
    -print_final_stats=1 "$corpus" fuzz/corpus
fi
