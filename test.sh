#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the formatting and runs the tests.
# Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh clang-format xvfb xauth xdotool
scripts/format.sh --check

cmake --preset release --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)"
