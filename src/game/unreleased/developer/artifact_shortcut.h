// A developer's tool that play never reaches: a shortcut to the artifacts, whose tasks lie hours into the game.
#pragma once

namespace game {

/// Call it every frame: the "/" key unlocks the first artifact that is still locked.
void TestUnlockArti();

} // namespace game
