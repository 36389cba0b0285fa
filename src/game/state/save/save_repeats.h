// A list of the save that holds one thing twice: an item, a halidom, a guide. Play would show it twice, pay for it
// twice or search it once for each copy, and the next save would write every copy back, so loading keeps one.
#pragma once

#include "game/state/save/savedata.h"

namespace game {

class SaveMends;

/// Keeps one record of each id in every list that play keys by one: items (their counts added up), running item
/// buffs, guides, artifacts, tasks, achievements, halidoms, heroes, the runes in each hero's holes (the others taken
/// off) and the gems in them (the others put in the bag), and each hero's skills, equipment (the higher star kept) and
/// rune slots. The record that stays is the one that play finds: the first, but the last gem of a hole, and in each
/// hole the slot of the rune that stays there. Bag gems and free runes are pieces of their own, a timed halidom is a
/// grant of its own (two grants of one halidom are two records alike, so no timed record counts as another's repeat),
/// a halidom slot is as many as the halidoms that lend it (see `matchHalidomSlots`), and a holy-store offer stands for
/// its cell, where an id may stand twice: these stay as they are. The party is checked elsewhere. Linear in the size of
/// the save.
void mergeRepeats(Savedata& save, SaveMends& mends);

/// The skill that a dressed halidom lends every hero, at its level.
struct LentHalidomSkill {
    int skillId = 0;
    int level = 0;
};

/// What the dressed halidoms lend: the skill of each at its level, and of each timed one at the level that it lends.
std::vector<LentHalidomSkill> lentHalidomSkills(const std::vector<std::shared_ptr<HalidomData>>& halidoms,
                                                const std::vector<std::shared_ptr<TimeHalidomData>>& timed);

/// Leaves each hero one slot for each skill that `lent` holds, and no other: a slot that no dressed halidom lends
/// leaves, so that no hero goes on running a skill that nothing gives, and one that the hero lacks is given, so that
/// taking the halidom off later finds it. One pass over each hero's list.
void matchHalidomSlots(std::vector<HeroSaveData>& heroes, const std::vector<LentHalidomSkill>& lent, SaveMends& mends);

} // namespace game
