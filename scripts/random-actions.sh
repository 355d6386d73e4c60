#!/usr/bin/env bash
# Runs the random-action test for any seeds and number of actions, in the
# sanitizer build (build-asan/), and prints how many actions ran.
#   scripts/random-actions.sh "1 2 3" 50000 [share of rests compared with a new window]
#   scripts/random-actions.sh --repete acoes-aleatorias-7.txt
# A failure is cut down to a short list of actions, written to
# build-asan/acoes-aleatorias-<seed>.txt, which --repete replays.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build build-asan --target test_random

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=${root}/tests/lsan.supp:print_suppressions=0"
cd build-asan
if [ "${1:-}" = "--repete" ]; then
  TAVRO_REPETE="$(realpath "$2")" exec ./tests/test_random --gtest_filter='AcoesAleatorias.FromTheEnvironment'
fi
TAVRO_SEMENTES="${1:-1}" TAVRO_ACOES="${2:-10000}" TAVRO_AMOSTRA="${3:-0.02}" \
  exec ./tests/test_random --gtest_filter='AcoesAleatorias.FromTheEnvironment'
