// The start-up load of every design table and both languages, in the one order that works.
#pragma once

#include "game/records/skills/skill_enums.h"

#include <string>

namespace game {

/// The task, achievement and store managers must exist, because the data tables fill their lists.
/// The first bad table throws a `ContentError` that names its file and line.
void loadAllTables();

/// The pattern with the id in place of its "{0}".
std::string tablePath(const std::string& pattern, int id);
/// One file for each id from `first` to `last`.
void loadSkillFiles(SkillCarrier carrier, const std::string& pattern, int first, int last);

} // namespace game
