#!/bin/bash
# quiet_log.sh BIN: a terminal sees warnings and errors only, unless SPDLOG_LEVEL asks for more.
set -euo pipefail
bin=$1
source "$(dirname "$0")/window.sh"
unset SPDLOG_LEVEL

echo "The game says nothing in a good run, which SIGHUP ends in order, as when its terminal closes."
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin/fivefold" --data-dir "$data/game" 2>"$data/said" &
game=$!
eventually "the first save" test -f "$data/game/GameInfo.txt"
kill -HUP "$game"
expect_orderly_end
[[ ! -s $data/said ]] || fail "the game said: $(cat "$data/said")"

# SDL_AUDIODRIVER=dummy above keeps a machine with sound quiet; here the game looks for sound itself.
if [[ ! -e /proc/asound/cards ]] || grep -q 'no soundcards' /proc/asound/cards; then
    echo "Without a sound card it says one line, that sound is off, and the sound library says nothing."
    SDL_VIDEODRIVER=offscreen "$bin/fivefold" --data-dir "$data/silent" 2>"$data/said" &
    game=$!
    eventually "the first save" test -f "$data/silent/GameInfo.txt"
    kill -HUP "$game"
    expect_orderly_end
    said=$(cat "$data/said")
    [[ -z $said || ($(wc -l <"$data/said") == 1 && $said == *" warning: Sound is off"*) ]] ||
        fail "without a sound card the game said: $said"
fi

printf 'wait 2\n' >"$data/wait.play"
said=$("$bin/playtest" "$data/wait.play" 2>&1)
[[ -z $said ]] || fail "playtest said: $said"
said=$(SPDLOG_LEVEL=info "$bin/playtest" "$data/wait.play" 2>&1)
[[ $said == *" info: "* && $said != *" debug: "* ]] || fail "with SPDLOG_LEVEL=info playtest said: $said"
said=$(SPDLOG_LEVEL=fivefold=debug "$bin/playtest" "$data/wait.play" 2>&1)
[[ $said == *" debug: "* ]] || fail "with SPDLOG_LEVEL=fivefold=debug playtest said: $said"
