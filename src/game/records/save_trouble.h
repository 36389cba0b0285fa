// Why the player's progress is not being kept, as the banner names it, and what a load did with a save that it could
// not take as it was, which the window tells once.
#pragma once

#include <string>

namespace game {

enum class SaveTrouble {
    None,
    Unreadable,   ///< The game may not read the save, which stays where it is; nothing is saved over it in this run.
    NotSetAside,  ///< The save is damaged and could not be moved aside, so it stays and nothing is saved over it.
    DiskFull,     ///< The last save found no room: the disk is full.
    FileTooLarge, ///< The last save would pass the size that the system allows a file of the game's.
    FolderClosed, ///< The last save was refused: the folder does not take new files.
    MendedCopyUnkept, ///< The save needed mending, and its copy as it was read could not be kept, so nothing replaces
                      ///< it.
    Unwritable,       ///< The last save failed for another reason. The next may succeed.
};

/// What became of the save that a load found.
struct SaveFate {
    enum What {
        Damaged,       ///< Set aside, and a new game began.
        LinkToNothing, ///< A link that leads to no file: set aside, and a new game began.
        TooLarge,      ///< Larger than the game reads: set aside, and a new game began.
        MayNotRead,    ///< Stays where it is, with nothing saved over it; a new game is played meanwhile.
        NotSetAside,   ///< Damaged and stuck where it is, with nothing saved over it; a new game is played meanwhile.
        Mended,        ///< Played without what this version does not know; kept as it was read.
    };
    What what = Damaged;
    /// The name, in the save's folder, under which the save as it was found lies now.
    std::string keptAs;
};

} // namespace game
