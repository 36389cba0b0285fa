#!/usr/bin/env bash
# Lets the monkey loose under AddressSanitizer and UndefinedBehaviorSanitizer, over new, middle and late saves.
# Usage: tools/monkey.sh [ACTIONS] [FIRST_SEED]     (100000 and 1; JOBS says how many run at once)
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-100000}
first=${2:-1}
jobs=${JOBS:-$(nproc)}
export logs=build/monkey per_start=1250

# One seed is two starts on one data folder, so that what the monkey leaves is also loaded.
play_seed() {
    local seed=$1 saves=("" monkey/middle progression/collector monkey/late) locales=(en_US en_US zh_CN)
    local save=${saves[seed % ${#saves[@]}]} data=$logs/$seed
    local playtest=(build/asan/bin/playtest --data-dir "$data" --seed "$seed" --locale "${locales[seed % 3]}")
    if {
        "${playtest[@]}" ${save:+--state "tests/scenarios/$save.json"} - <<<"monkey $per_start" &&
            "${playtest[@]}" --clock 1810000000 - <<<"monkey $per_start"
    } >"$data.log" 2>&1; then
        echo "seed $seed, ${save:-new}: $((2 * per_start)) actions held"
    else
        echo "seed $seed, ${save:-new}: FAILED, see $data.log"
        return 1
    fi
}
export -f play_seed

tools/setup.sh check
cmake --preset asan >/dev/null
cmake --build build/asan -j "$jobs" --target playtest
rm -rf "$logs"
mkdir -p "$logs"
seeds=$(((actions + 2 * per_start - 1) / (2 * per_start)))
seq "$first" $((first + seeds - 1)) | xargs -n 1 -P "$jobs" bash -c 'play_seed "$1"' -
echo "$((seeds * 2 * per_start)) actions held, in $SECONDS s."
