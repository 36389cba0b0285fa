#!/bin/bash
# bad_start.sh BIN: what cannot start says why, and ends with a status that is not 0.
set -euo pipefail
bin=$1
source "$(dirname "$0")/window.sh"

# refuses WORDS COMMAND...
refuses() {
    local said
    if said=$(timeout 120 "${@:2}" 2>&1); then
        fail "${*:2} succeeded"
    fi
    [[ $said == *"$1"* ]] || fail "${*:2} did not say \"$1\" but: $said"
}

game_here=("$bin/fivefold" --data-dir "$data/save")
refuses "Usage" "${game_here[@]}" --nonsense
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "${game_here[@]}"

printf '{\n"save_key": ,\n}' >"$data/broken.json"
refuses "broken.json:2:" "${game_here[@]}" --settings "$data/broken.json"
printf '{\n"leaderboard_id": "stages",\n"save_key": "1234"\n}' >"$data/short_key.json"
refuses "short_key.json:3: save_key must be" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "${game_here[@]}" --settings "$data/short_key.json"

mkdir -p "$data/copy/bin" "$data/copy/share/fivefold"
cp "$bin/fivefold" "$data/copy/bin"
cp -rL "$bin/../share/fivefold/content" "$data/copy/share/fivefold"
content=$data/copy/share/fivefold/content
broken_game=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$data/copy/bin/fivefold" --data-dir "$data/save")

printf '<LvUpData>\n<Band><m_iID>many</m_iID></Band>\n</LvUpData>' >"$content/Tarn/Configs/LvUpHero.xml"
refuses "LvUpHero.xml:2:" "${broken_game[@]}"
[[ ! -e $data/save/GameInfo.txt ]] || fail "a game that never started was saved"

printf '<Scene>\n<Node><Nonsense/></Node>\n</Scene>' >"$content/scenes/scene_01.xml"
refuses "fivefold: scenes/scene_01.xml:2: <Nonsense>" "${broken_game[@]}"

# Settings that no program could use name the file and the key, for both programs, and never hang or crash.
printf 'wait 1\n' >"$data/wait.play"
printf '{\n"time_servers": %s%s}' "$(printf '[%.0s' {1..100000})" "$(printf ']%.0s' {1..100000})" >"$data/deep.json"
printf '{\n"time_servers": {"host": "127.0.0.1", "port": 20000}}' >"$data/object.json"
printf '{\n"time_servers": [{"host": "127.0.0.1", "port": 1.5}]}' >"$data/fraction.json"
servers=$(for port in {20001..20016}; do printf '{"host": "127.0.0.1", "port": %d},' "$port"; done)
printf '{\n"time_servers": [%s]}' "${servers%,}" >"$data/many.json"
for program in fivefold playtest; do
    if [[ $program == fivefold ]]; then
        run=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "${game_here[@]}")
    else
        run=("$bin/playtest" --data-dir "$data/save" "$data/wait.play")
    fi
    refuses "deep.json:2: time_servers is nested deeper than" "${run[@]}" --settings "$data/deep.json"
    for settings in object fraction many; do
        refuses "$settings.json:2: time_servers must be a list of up to 8" "${run[@]}" --settings "$data/$settings.json"
    done
    refuses "/dev/zero: is larger than" "${run[@]}" --settings /dev/zero
done

# Our own time server would fall silent on a time that its replies cannot carry. The last of them is the end of the
# year 2147485547, and a run needs a day.
last_start=67768036191590399
"$bin/playtest" --data-dir "$data/late" --clock "$last_start" "$data/wait.play" >/dev/null 2>&1 ||
    fail "playtest refused --clock $last_start"
for clock in $((last_start + 1)) 67768036191676799 68000000000000000 9223372036854775807; do
    refuses "a time reply cannot carry $clock " "$bin/playtest" --data-dir "$data/save" --clock "$clock" "$data/wait.play"
done
# However it is written, on the command line or in a script's first line.
refuses "a time reply cannot carry 9223372036854775807 " "$bin/playtest" --data-dir "$data/save" \
    --clock 0x7fffffffffffffff "$data/wait.play"
refuses "--clock: a number of seconds is needed" "$bin/playtest" --data-dir "$data/save" --clock '' "$data/wait.play"
printf '#! --clock " 68000000000000000"\nwait 1\n' >"$data/late.play"
refuses "a time reply cannot carry 68000000000000000 " "$bin/playtest" --data-dir "$data/save" "$data/late.play"
