// Why the player's progress is not being kept.
#pragma once

namespace game {

enum class SaveTrouble {
    None,
    Unreadable, ///< The save could not be read and stays where it is; nothing is saved over it in this run.
    Unwritable, ///< The last save failed. The next may succeed.
};

} // namespace game
