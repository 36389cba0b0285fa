#!/bin/bash
# set_aside.sh BIN: a save that the game cannot take is set aside or left alone, the window says so once, and deleting
# the save never removes one that the game could not read.
set -euo pipefail
bin=$1
source "$(dirname "$0")/window.sh"

play() {
    "$bin/playtest" --allow-faults "$@"
}

echo "A damaged save is set aside, the window names it once, and a new game begins."
mkdir "$data/damaged"
echo "not a save" >"$data/damaged/GameInfo.txt"
play --data-dir "$data/damaged" - <<'EOF'
until SaveTrouble/Fate/Window/ConfirmBtn 5
expect SaveTrouble/Fate/Window/Text Your save was damaged, so a new game has begun. The old save is kept in the game's folder as GameInfo.txt.damaged-1.
fits SaveTrouble
hidden SaveTrouble/Banner
tap SaveTrouble/Fate/Window/ConfirmBtn
hidden SaveTrouble/Fate
guide
saved /m_FightHeroIndexList [101]
EOF
[[ $(cat "$data/damaged/GameInfo.txt.damaged-1") == "not a save" ]] || fail "the damaged save was not kept"
echo "The next start goes on with the new game, and says nothing more."
play --clock 1800003600 --data-dir "$data/damaged" - <<'EOF'
wait 1
hidden SaveTrouble/Fate
hidden SaveTrouble/Banner
saved /m_FightHeroIndexList [101]
EOF

if (($(id -u) != 0)); then
    echo "Only root can play another user, to whom a file may be closed: the unit tests take the rest."
    exit 0
fi
as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
}
chmod 711 "$data"
mkdir "$data/closed"
echo "not to be read" >"$data/closed/GameInfo.txt"
chmod 000 "$data/closed/GameInfo.txt"
chown nobody "$data/closed"

echo "A save that the game may not read stays where it is, nothing is saved over it, and the banner says why."
status=0
as_nobody "$bin/playtest" --allow-faults --data-dir "$data/closed" - <<'EOF' || status=$?
until SaveTrouble/Fate/Window/ConfirmBtn 5
expect SaveTrouble/Fate/Window/Text The game may not read your save, so a new game has begun, and nothing is saved over the old one. It stays in the game's folder as GameInfo.txt.
expect SaveTrouble/Banner/Text The game may not read your save, GameInfo.txt. Let it read the file, then restart the game.
tap SaveTrouble/Fate/Window/ConfirmBtn
guide
shown SaveTrouble/Banner
EOF
((status != 0)) || fail "a run that could save nothing ended with status 0"
[[ $(cat "$data/closed/GameInfo.txt") == "not to be read" ]] || fail "the save that could not be read was changed"

echo "Deleting the save sets the one that could not be read aside, and the new game is saved from then on."
as_nobody "$bin/playtest" --allow-faults --data-dir "$data/closed" - <<'EOF'
tap SaveTrouble/Fate/Window/ConfirmBtn
guide
tap GamePanel/Ctr/MenuBtn
tap GamePanel/Ctr/Menus/SetBtn
tap SetPanel/Window/Danger/DeleteBtn
tap DeleteSavePanel/Window/DeleteBtn
until Guide/Step/GuideBtn 30
hidden SaveTrouble/Fate
hidden SaveTrouble/Banner
guide
saved /m_FightHeroIndexList [101]
EOF
[[ $(cat "$data/closed/GameInfo.txt.damaged-1") == "not to be read" ]] || fail "the save that could not be read is gone"
as_nobody "$bin/playtest" --clock 1800003600 --data-dir "$data/closed" - <<'EOF'
wait 1
hidden SaveTrouble/Fate
hidden SaveTrouble/Banner
saved /m_FightHeroIndexList [101]
EOF
