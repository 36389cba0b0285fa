#!/bin/bash
# window.sh BIN: prints, as JSON, how soon the real game shows its first frame and its load when minimised.
# It needs a display. SDL_RENDER_DRIVER picks the renderer.
set -euo pipefail
bin=$1
source "$(dirname "$0")/../../tests/scenarios/desktop/window.sh"

# From before the launch, so that the loading of libraries counts too.
first_frame_ms() {
    local launched=${EPOCHREALTIME/[.,]/}
    exec {log}< <(exec env SPDLOG_LEVEL=info "$bin/fivefold" --data-dir "$data" 2>&1)
    game=$!
    grep -q "first frame" <&"$log"
    echo $(((${EPOCHREALTIME/[.,]/} - launched) / 1000))
    kill -TERM "$game"
    cat <&"$log" >/dev/null
}

busy_nanoseconds() {
    cat "/proc/$game"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f", sum}'
}

"$bin/playtest" --data-dir "$data" - <<<$'guide\nwait 5' 2>/dev/null
median=$(for _ in 1 2 3 4 5; do first_frame_ms; done | sort -n | sed -n 3p)

start_game
xdotool windowunmap --sync "$window"
sleep 3
before=$(busy_nanoseconds)
sleep 10
after=$(busy_nanoseconds)
kill -TERM "$game"
expect_orderly_end

echo "{\"first_frame_ms\": $median, \"minimised_percent\": $(((after - before) / 1000))e-5}"
