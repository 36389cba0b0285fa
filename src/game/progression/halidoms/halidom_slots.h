// Puts halidom skills on every hero and takes them off again, and tells the fight.
// A timed halidom and its permanent twin can run together, so a slot is matched by its level as well as its skill.
#pragma once

namespace game::progression {

/// Locked heroes get it too, ready for the day they join.
void addHalidomSlot(int skillId, int level);
void removeHalidomSlot(int skillId, int level);
/// Replaces the slot with one of the next level.
void raiseHalidomSlot(int skillId, int level);

} // namespace game::progression
