#!/bin/bash
# lost_progress.sh BIN: a run whose last save failed ends with a status that is not 0, and says why on the terminal.
set -euo pipefail
bin=$1
source "$(dirname "$0")/window.sh"

echo "No file of the game may grow past a block, root's or not, so every save fails; SIGHUP ends the run in order."
echo "The game itself must take the limit as a failed write: the system's default for it ends the process."
(
    ulimit -f 1
    exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin/fivefold" --data-dir "$data/game"
) 2> >(cat >"$data/said") &
game=$!
eventually "a failed save" grep -q "catch shop ERROR" "$data/said"
kill -HUP "$game"
eventually "the game to end" has_ended
status=0
wait "$game" || status=$?
game=""
((status != 0)) || fail "a run that saved nothing ended with status 0"
eventually "the last words" grep -q "^fivefold: your progress was not saved: the last save failed" "$data/said"
[[ ! -e $data/game/GameInfo.txt.new ]] || fail "a failed save left its draft behind"

echo "And so does playtest's, even when it lets the faults go by."
printf 'wait 1\n' >"$data/wait.play"
status=0
(
    ulimit -f 1
    exec "$bin/playtest" --allow-faults --data-dir "$data/tested" "$data/wait.play"
) >/dev/null 2> >(cat >"$data/tested_said") || status=$?
((status != 0)) || fail "a playtest run that saved nothing ended with status 0"
eventually "its last words" grep -q "^playtest: your progress was not saved: the last save failed" "$data/tested_said"
