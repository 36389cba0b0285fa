// A list of the save that holds one thing twice: an item, a halidom, a guide. Play would show it twice, pay for it
// twice or search it once for each copy, and the next save would write every copy back, so loading keeps one.
#pragma once

#include "game/state/save/savedata.h"

namespace game {

class SaveMends;

/// Keeps one record of each id in every list that play keys by one: items (their counts added up), running item
/// buffs, guides, artifacts, tasks, achievements, halidoms, timed halidoms, the runes in each
/// hero's holes, and each hero's skills, equipment (the higher star kept) and rune slots. The first record stays,
/// since it is the one that play finds first. Gems, free runes and halidom slots are pieces of their own, and a
/// holy-store offer stands for its cell, where an id may stand twice: these stay as they are. Heroes and the party are
/// checked elsewhere. Linear in the size of the save.
void mergeRepeats(Savedata& save, SaveMends& mends);

/// The skill that a dressed halidom lends every hero, at its level.
struct LentHalidomSkill {
    int skillId = 0;
    int level = 0;
};

/// For each halidom that the save loses while it is dressed, one slot of its skill and level leaves each hero's list,
/// so that no hero goes on running a skill that nothing gives. One pass over each hero's list.
void takeHalidomSkills(Savedata& save, const std::vector<LentHalidomSkill>& lost, SaveMends& mends);

} // namespace game
