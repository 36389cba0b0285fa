# Helpers for scripts that drive the real game in a window. They need $bin, the folder of the programs, and a display.

data=$(mktemp -d)
game=""
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.2
    done
}

find_window() {
    kill -0 "$game" || fail "the game has ended"
    window=$(xdotool search --onlyvisible --name "Fivefold Vigil")
}

# The Home key saves. Input is handled in order, so a new save also means that all earlier input has arrived.
answers_home_key() {
    local before
    before=$(stat -c %y "$data/GameInfo.txt")
    xdotool key Home
    sleep 0.3
    [[ $(stat -c %y "$data/GameInfo.txt") != "$before" ]]
}

catch_up() {
    eventually "the game to answer" answers_home_key
}

# Starts the game on the save in $data and waits until it plays.
start_game() {
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$bin/fivefold" --data-dir "$data" &
    game=$!
    eventually "the window" find_window
    xdotool windowfocus --sync "$window"
    catch_up
}

has_ended() {
    ! kill -0 "$game" 2>/dev/null
}

expect_orderly_end() {
    eventually "the game to end" has_ended
    wait "$game" || fail "the game ended with status $?"
    game=""
}
