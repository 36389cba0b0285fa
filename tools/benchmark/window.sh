#!/bin/bash
# window.sh BIN: measures the real game at 540×960: its start, its memory, and its load when shown and when minimised.
# Run it on a desktop or under `xvfb-run -s "-screen 0 1280x1100x24"`. SDL_RENDER_DRIVER=software picks that renderer.
set -euo pipefail
bin=$1
scenarios=$(dirname "$0")/../../tests/scenarios
source "$scenarios/desktop/window.sh"

# Percent of one core, over ten seconds.
load() {
    local before after
    before=$(cat "/proc/$game"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f", sum}')
    sleep 10
    after=$(cat "/proc/$game"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f", sum}')
    awk "BEGIN {printf \"%.2f %%\", ($after - $before) / 1e8}"
}

"$bin/playtest" --allow-faults --data-dir "$data" - <<<$'guide\nwait 5' 2>/dev/null
start_game 2>"$data/log"
grep -o "first frame.*" "$data/log"
xdotool windowsize --sync "$window" 540 960
echo "shown: $(load) of a core"
echo "memory: $(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$game/status") MiB at its peak"
xdotool windowunmap --sync "$window"
sleep 1
echo "minimised: $(load) of a core"
kill -TERM "$game"
expect_orderly_end
