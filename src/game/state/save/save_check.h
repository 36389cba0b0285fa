// Holds a save against the tables before any of it is used: what can be mended is mended, and what cannot refuses
// the whole save, so that loading is all or nothing.
#pragma once

#include "game/state/save/savedata.h"

namespace game {

class SaveMends;

/// Keeps one record of each id where a list holds repeats (see `mergeRepeats`). Drops, with a log line, the equipment,
/// gems, items, running item buffs, runes, halidoms, timed halidoms and holy-store offers that match no row (the
/// heroes' halidom slots follow the halidoms later, see `matchHalidomSlots`), a holy-store list that does not fill the
/// store, and the party members that are not saved heroes, locked or listed twice; marks in the party exactly the
/// heroes that its list names, in their slots. Lowers equipment stars and slot counts to their limits. Throws if what
/// is left cannot be played: no heroes, an unknown hero, an absurd level, too large a party. Each
/// mend is noted in `mends`.
void checkSave(Savedata& save, SaveMends& mends);

} // namespace game
