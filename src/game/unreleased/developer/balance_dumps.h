// Developer tools that play never reaches: the balance data as text, a line per skill level, hero step or wave.
// The dumps are appended to files in the folder of the setting `dump_folder`, or else in the data folder.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Appends, and makes the folder if need be. Throws if the file cannot be written.
void SaveToFile(const std::string& FilePath, std::string_view strLog);

/// "Data.txt".
void ExportSkillData();
/// "Heroinfo_101.txt": the first hero through 200 levels.
void ShowTestHeroData();
/// "MonsterInfo.txt": 200 stages. It overwrites the blackboard's stage, wave and last monster on the way.
void ShowTestMonsterData();

/// Loads only the fight's tables, empties the blackboard's party and lets the fight start.
void InitGame();

} // namespace game
