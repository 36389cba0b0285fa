// The start-up load of every design table and both languages, in the one order that works.
#pragma once

namespace game {

/// The task, achievement and store managers must exist, because the data tables fill their lists.
/// The first bad table throws a `ContentError` that names its file and line.
void loadAllTables();

} // namespace game
