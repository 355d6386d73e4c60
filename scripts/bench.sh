#!/usr/bin/env bash
# Installs what is missing, builds the Google Benchmark programs optimised as
# the program is released (build-bench/, the "bench" preset of
# CMakePresets.json) and runs them, each after the other: all of them, or the
# ones named. Arguments after -- go to every program.
#   scripts/bench.sh                                   # every program
#   scripts/bench.sh bench_fit bench_plan_view         # two of them
#   scripts/bench.sh bench_fit -- --benchmark_filter=Ajuste
#   scripts/bench.sh --build                           # build them, run none
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset bench >/dev/null
cmake --build build-bench

programs=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do programs+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
if [ "${#programs[@]}" -eq 1 ] && [ "${programs[0]}" = "--build" ]; then
  exit 0
fi
if [ "${#programs[@]}" -eq 0 ]; then
  for p in build-bench/bench/bench_*; do
    [ -x "$p" ] && programs+=("$(basename "$p")")
  done
fi
for p in "${programs[@]}"; do
  echo "== $p"
  "build-bench/bench/$p" "$@"
done
