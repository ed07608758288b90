#!/usr/bin/env bash
# Runs the style checker of .clang-tidy over the game and its tools, on the release build's compile commands.
# Usage: scripts/tidy.sh [path regex]   (default: everything under src/ and tools/)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
[[ -f build/compile_commands.json ]] || cmake --preset release --log-level=WARNING
# GCC's own warning switches mean nothing to clang; they are not findings.
run-clang-tidy -p build -quiet -extra-arg=-Wno-unknown-warning-option "${1:-^$PWD/(src|tools)/}"
