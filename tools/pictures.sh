#!/usr/bin/env bash
# Retakes the README's pictures in docs/pictures/ from the current build. Each NAME.png is tools/pictures/NAME.play,
# played by playtest on a veteran's save (the tours' collector and veteran patches, joined) and on the patches that
# its "#!" line names, then cut down to 256 colours. The same build always gives the same pictures.
# Usage: tools/pictures.sh [NAME...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
here=$root/tools/pictures
out=$root/docs/pictures

"$root/tools/setup.sh" pictures
if [[ ! -f $root/build/release/build.ninja ]]; then
    cmake -S "$root" --preset release -DFIVEFOLD_TESTS=OFF >/dev/null
fi
cmake --build "$root/build/release" --target playtest >/dev/null
playtest=$root/build/release/bin/playtest

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if (($# == 0)); then
    for script in "$here"/*.play; do
        set -- "$@" "$(basename "$script" .play)"
    done
fi
for name in "$@"; do
    script=$here/$name.play
    [[ -f $script ]] || { echo "No such picture: $name (no $script)" >&2; exit 2; }
    patches=("$root/tests/scenarios/progression/collector.json" "$root/tests/tours/veteran.json")
    if first=$(head -n 1 "$script") && [[ $first == "#!"* ]]; then
        read -ra more <<<"${first#"#!"}"
        patches+=("${more[@]/#/$here/}")
    fi
    jq -s add "${patches[@]}" >"$work/$name.json"
    (cd "$work" && "$playtest" --state "$work/$name.json" - <"$script")
    pngquant --force --strip --speed 1 --output "$out/$name.png" 256 -- "$work/$name.png"
    echo "$out/$name.png: $(stat -c %s "$out/$name.png") bytes"
done
