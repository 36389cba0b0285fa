#!/bin/bash
# install.sh BUILD: installs into a temporary prefix, checks the menu's entry and its icon, and starts the installed
# game by the entry's command, as a menu does. Run it under xvfb-run.
set -euo pipefail
build=$1
source "$(dirname "$0")/window.sh"
unset WAYLAND_DISPLAY

prefix=$data/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/fivefold.desktop
[[ -f $entry ]] || fail "no desktop entry was installed"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -s $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no icon named $icon was installed"

# A menu drops the field codes, such as %f, and runs the command with a PATH of its own, which seldom holds the
# prefix: the entry names the installed copy by its full path.
read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')"
[[ ${command[0]} == "$prefix/bin/fivefold" ]] || fail "the entry starts ${command[0]}, not the installed game"
(
    cd /
    exec env PATH=/usr/bin:/bin XDG_DATA_HOME="$data/home" SDL_AUDIODRIVER=dummy "${command[@]}"
) &
game=$!
save=$data/home/fivefold/GameInfo.txt
saves_on_home_key() {
    xdotool key Home
    sleep 0.3
    [[ -f $save ]]
}
eventually "the window" find_window
xdotool windowfocus --sync "$window"
eventually "the game to play" saves_on_home_key
rm "$save"
kill -TERM "$game"
expect_orderly_end
[[ -f $save ]] || fail "the installed game did not save when told to quit"
echo "The installed game started from its menu entry and saved when told to quit."
