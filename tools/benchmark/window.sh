#!/bin/bash
# window.sh BIN [OTHER_BIN]: prints, as JSON, how soon the real game shows its first frame, and in three scenes (a new
# game's tutorial, a battle at stage 6 and one at stage 88 with five heroes) its load when focused, behind another
# window and minimised, and its frame rate when focused; its memory in the stage-6 battle, and as a label the renderer
# that it chose. It needs a display. SDL_RENDER_DRIVER picks the renderer, if set. With a second folder of programs,
# such as an older build's, each scene is measured with it too, right after, and its figures go under "other".
set -euo pipefail
bins=("$@")
bin=$1
source "$(dirname "$0")/../../tests/scenarios/desktop/window.sh"
scenarios=$(dirname "$0")/../../tests/scenarios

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

# A save for a scene: the tutorial is a new game's. A later one has its tasks claimed, or they would present
# themselves over the battle.
prepare() {
    local patch stage
    rm -rf "${data:?}"/*
    case $1 in
    tutorial) return ;;
    early) patch=$scenarios/monkey/middle.json stage=6 ;;
    late) patch=$scenarios/monkey/late.json stage=88 ;;
    esac
    python3 - "$patch" "$stage" >"$data/patch.json" <<'CLAIMED'
import json, sys
patch = json.load(open(sys.argv[1]))
tasks = [{"id": id, "rateOfProgress": "2", "IsGetAward": "1"} for id in range(900001, 900065)]
print(json.dumps(patch + [{"op": "replace", "path": "/m_playerStatue/m_iCurLevel", "value": int(sys.argv[2])},
                          {"op": "replace", "path": "/m_listTaskCacheData", "value": tasks}]))
CLAIMED
    "$bin/playtest" --data-dir "$data" --state "$data/patch.json" - <<<'wait 1' 2>/dev/null
    rm "$data/patch.json"
}

# scene NAME: the figures of one scene, as JSON members. The frame rate comes from the game's log as it quits, of the
# last full span of ten seconds, which lies in the last 21 s that it spent focused.
scene() {
    local name=$1 peak_kib minimised fps
    prepare "$name"
    SDL_AUDIODRIVER=dummy SPDLOG_LEVEL=info "$bin/fivefold" --data-dir "$data" 2>"$data/log" &
    game=$!
    eventually "the window" find_window
    xdotool windowfocus --sync "$window"
    # The pointer over the window counts as looking at it.
    xdotool mousemove 0 0
    focused_and_behind
    peak_kib=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
    xdotool windowunmap --sync "$window"
    minimised=$(load)
    xdotool windowmap --sync "$window"
    xdotool windowfocus --sync "$window"
    sleep 21
    kill -TERM "$game"
    expect_orderly_end
    fps=$(sed -n 's/.*Drew \([0-9.]*\) frames a second.*/\1/p' "$data/log")
    echo "\"${name}_focused_percent\": ${focused}e-5, \"${name}_behind_percent\": ${behind}e-5," \
        "\"${name}_behind_share\": $(((behind * 100 + focused / 2) / focused))e-2," \
        "\"${name}_minimised_percent\": ${minimised}e-5, \"${name}_fps\": ${fps:-0}," \
        "\"${name}_peak_MiB\": $(((peak_kib + 512) / 1024))"
}

# first FOLDER: the first frame's median of five launches and the renderer chosen, as JSON members.
first() {
    bin=$1
    "$bin/playtest" --data-dir "$data" - <<<$'guide\nwait 5' 2>/dev/null
    median=$(for _ in 1 2 3 4 5; do first_frame_ms; done | sort -n | sed -n 3p)
    echo "\"first_frame_ms\": $median, \"label\": \"chose $(cat "$data/chosen")\""
}

declare -A figures
for each in "${bins[@]}"; do
    figures[$each]=$(first "$each")
done
for name in tutorial early late; do
    for each in "${bins[@]}"; do
        bin=$each
        figures[$each]+=", $(scene "$name")"
    done
done
if ((${#bins[@]} > 1)); then
    echo "{${figures[$1]}, \"other\": {${figures[$2]}}}"
else
    echo "{${figures[$1]}}"
fi
