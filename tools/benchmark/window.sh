#!/bin/bash
# window.sh BIN: prints, as JSON, how soon the real game shows its first frame, its load in the first battle when
# focused, behind another window and minimised, its memory there, its frame rate in a late battle at the usual size,
# and as a label the renderer that it chose. It needs a display. SDL_RENDER_DRIVER picks the renderer, if set.
set -euo pipefail
bin=$1
source "$(dirname "$0")/../../tests/scenarios/desktop/window.sh"

# From before the launch, so that the loading of libraries counts too.
first_frame_ms() {
    local launched=${EPOCHREALTIME/[.,]/}
    exec {log}< <(exec env SPDLOG_LEVEL=info "$bin/fivefold" --data-dir "$data" 2>&1)
    game=$!
    sed -n -e 's/.*Drawing with SDL.s \([a-z0-9]*\) renderer.*/\1/w '"$data/chosen" -e '/first frame/q' <&"$log" >/dev/null
    echo $(((${EPOCHREALTIME/[.,]/} - launched) / 1000))
    kill -TERM "$game"
    cat <&"$log" >/dev/null
}

busy_nanoseconds() {
    cat "/proc/$game"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f", sum}'
}

# The share of a core over ten seconds, in hundred-thousandths, after three seconds to settle.
load() {
    local before
    sleep 3
    before=$(busy_nanoseconds)
    sleep 10
    echo $((($(busy_nanoseconds) - before) / 1000))
}

# A battle grows busier as it goes on, at every frame drawn, so focused and behind take turns in spans of 2.5 s, in the
# order ABBA, to meet the same moments of the battle. Sets $focused and $behind as load() measures.
focused_and_behind() {
    local root turn before spent
    root=$(xdotool search --maxdepth 0 --name '')
    focused=0
    behind=0
    sleep 3
    for turn in focused behind behind focused focused behind behind focused; do
        if [[ $turn == focused ]]; then
            xdotool windowfocus --sync "$window"
        else
            xdotool windowfocus --sync "$root"
        fi
        sleep 0.5
        before=$(busy_nanoseconds)
        sleep 2.5
        spent=$((($(busy_nanoseconds) - before) / 1000))
        if [[ $turn == focused ]]; then
            focused=$((focused + spent))
        else
            behind=$((behind + spent))
        fi
    done
}

"$bin/playtest" --data-dir "$data" - <<<$'guide\nwait 5' 2>/dev/null
median=$(for _ in 1 2 3 4 5; do first_frame_ms; done | sort -n | sed -n 3p)
chosen=$(cat "$data/chosen")

start_game
# The pointer over the window counts as looking at it.
xdotool mousemove 0 0
focused_and_behind
peak_kib=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
xdotool windowunmap --sync "$window"
minimised=$(load)
kill -TERM "$game"
expect_orderly_end

# The game logs its frame rate as it quits. Its tasks are claimed, or they would present themselves over the battle.
rm -rf "${data:?}"/*
python3 - "$(dirname "$0")/../../tests/scenarios/monkey/late.json" >"$data/late.json" <<'CLAIMED'
import json, sys
patch = json.load(open(sys.argv[1]))
tasks = [{"id": id, "rateOfProgress": "2", "IsGetAward": "1"} for id in range(900001, 900065)]
print(json.dumps(patch + [{"op": "replace", "path": "/m_listTaskCacheData", "value": tasks}]))
CLAIMED
"$bin/playtest" --data-dir "$data" --state "$data/late.json" - <<<'wait 1' 2>/dev/null
rm "$data/late.json"
SDL_AUDIODRIVER=dummy SPDLOG_LEVEL=info "$bin/fivefold" --data-dir "$data" 2>"$data/log" &
game=$!
eventually "the window" find_window
xdotool windowfocus --sync "$window"
sleep 25
kill -TERM "$game"
expect_orderly_end
late_fps=$(sed -n 's/.*Drew \([0-9.]*\) frames a second.*/\1/p' "$data/log")

echo "{\"first_frame_ms\": $median, \"focused_percent\": ${focused}e-5, \"behind_percent\": ${behind}e-5," \
    "\"behind_share\": $(((behind * 100 + focused / 2) / focused))e-2, \"minimised_percent\": ${minimised}e-5," \
    "\"late_fps\": ${late_fps:-0}, \"peak_MiB\": $(((peak_kib + 512) / 1024)), \"label\": \"chose $chosen\"}"
