#!/usr/bin/env bash
# Installs what is missing, builds everything with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (the "asan" preset of
# CMakePresets.json) and runs every test, among them a short libFuzzer run on
# the project file's open. The benchmarks are built by scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build build-asan

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=${root}/tests/lsan.supp:print_suppressions=0"
cd build-asan
ctest --output-on-failure -j "$(nproc)"
