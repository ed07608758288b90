#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
cmake -S "$root" --preset release --log-level=WARNING >/dev/null
cmake --build "$root/build" --target cricket
exec "$root/build/cricket" "$@"
