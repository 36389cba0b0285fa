#!/bin/bash
# run_scenario.sh PLAYTEST NAME: plays NAME.play, then NAME.2.play and so on, all on one fresh data folder.
set -euo pipefail

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$1" --data-dir "$data" "$2.play"
for ((run = 2; ; run++)); do
    [[ -f $2.$run.play ]] || break
    "$1" --data-dir "$data" "$2.$run.play"
done
