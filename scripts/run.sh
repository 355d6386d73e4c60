#!/usr/bin/env bash
# Installs what is missing, builds the program in build/ (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVRO_BUILD_TESTS=OFF -DTAVRO_BUILD_BENCH=OFF >/dev/null
cmake --build build --target tavro12

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "tavro12: no display available (DISPLAY is not set); run it from a desktop session or under xvfb-run." >&2
  exit 1
fi
exec ./build/tavro12 "$@"
