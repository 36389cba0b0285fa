#!/usr/bin/env bash
# Builds the gallery and renders contact sheets of all fighters, effects, sceneries, icons and panels.
# Usage: tools/gallery.sh OUT_DIR [fighters] [effects] [sceneries] [icons] [panels] [--tour NAME] [--width PIXELS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if (($# == 0)); then
    sed -n 's/^# Usage/Usage/p' "$0" >&2
    exit 2
fi
"$root/tools/setup.sh" play
if [[ ! -f $root/build/release/build.ninja ]]; then
    cmake -S "$root" --preset release -DFIVEFOLD_TESTS=OFF >/dev/null
fi
cmake --build "$root/build/release" --target gallery
exec "$root/build/release/bin/gallery" "$@"
