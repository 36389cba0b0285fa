// Holds a save against the tables before any of it is used, so that loading is all or nothing.
#pragma once

#include "game/state/save/savedata.h"

namespace game {

/// Drops the party members, offers and timed halidoms that match no row, and lowers equipment stars and
/// slot counts to their limits. Throws if what is left cannot be played: no heroes, an unknown hero,
/// piece of equipment or gem, an absurd level, too large a party.
void checkSave(Savedata& save);

} // namespace game
