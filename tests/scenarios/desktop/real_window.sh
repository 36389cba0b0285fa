#!/bin/bash
# real_window.sh BIN: plays the real game with a real mouse and keyboard. Run it under xvfb-run.
set -euo pipefail
bin=$1
here=$(dirname "$0")
source "$here/window.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# The window is made wider than the game, which then stands in its middle at 0.375 pixels a point.
width=805 height=720

click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" $((200 + x * 3 / 8)) $((height - y * 3 / 8)) click 1
}

mapfile -t places < <("$bin/playtest" --data-dir "$data" --state "$here/main_menu.json" - <<'SCRIPT'
wait 1
where MainPanel/SetBtn
tap MainPanel/SetBtn
wait 1
where SetPanel/Window/Music/Toggle
tap SetPanel/Window/CloseBtn
back
wait 1
where EixtPanel/Window/ExitBtn
SCRIPT
)
((${#places[@]} == 3)) || fail "playtest did not find the buttons"

expect_music() {
    "$bin/playtest" --data-dir "$data" - <<<"saved /m_gameInfo/m_iMusicVolume $1"
}

switch_music() {
    xdotool windowsize --sync "$window" $width $height
    catch_up
    click "${places[0]}"
    catch_up
    click "${places[1]}"
    catch_up
}

echo "The mouse switches the music off, Escape closes the settings and then asks, and the exit panel quits."
start_game
switch_music
xdotool key Escape
catch_up
xdotool key Escape
catch_up
click "${places[2]}"
expect_orderly_end
expect_music 0

echo "A second copy is turned away, and SIGTERM saves, even while the window is out of sight."
start_game
if refusal=$("$bin/fivefold" --data-dir "$data" 2>&1); then
    fail "a second copy ran"
fi
[[ $refusal == *"already running"* ]] || fail "the second copy said: $refusal"
switch_music
xdotool windowunmap --sync "$window"
sleep 1
rm "$data/GameInfo.txt"
kill -TERM "$game"
expect_orderly_end
[[ -f $data/GameInfo.txt ]] || fail "SIGTERM did not save"
expect_music 1

echo "SIGHUP, which a closing terminal sends, saves and quits too."
start_game
switch_music
rm "$data/GameInfo.txt"
kill -HUP "$game"
expect_orderly_end
[[ -f $data/GameInfo.txt ]] || fail "SIGHUP did not save"
expect_music 0

echo "A renderer that SDL lacks is passed over with a warning; without a GPU for this display, OpenGL is not started."
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=vulkan-or-nothing SPDLOG_LEVEL=info "$bin/fivefold" --data-dir "$data" \
    2>"$data/log" &
game=$!
eventually "the first frame" grep -q "first frame" "$data/log"
kill -TERM "$game"
expect_orderly_end
grep -q "no renderer named 'vulkan-or-nothing'" "$data/log" || fail "no warning in: $(cat "$data/log")"
! grep -q "as SDL_RENDER_DRIVER asks" "$data/log" || fail "it followed the variable: $(cat "$data/log")"
if [[ $DISPLAY == :* ]] && ! compgen -G "/dev/dri/renderD*" >/dev/null && ! compgen -G "/dev/nvidia[0-9]*" >/dev/null
then
    grep -q "Drawing with SDL's software renderer" "$data/log" || fail "not on software: $(cat "$data/log")"
    ! grep -q "OpenGL named" "$data/log" || fail "OpenGL was asked: $(cat "$data/log")"
fi
