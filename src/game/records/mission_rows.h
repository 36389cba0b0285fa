// Rows of the task and achievement tables. They double as the player's progress.
#pragma once

#include <string>

namespace game {

/// In the order of the counters of `AchievementRecord`.
enum class AchievementType {
    Kill,
    Skill,
    Boss,
    Equip,
    Die,
    Artifact,
    Crit,
    Site,
    Relife,
    Diamond,
    Hero,
    Harm,
    HP,
    Win
};

/// One link of a chain: adjacent rows of one type, each asking more than the last.
struct AchievementData {
    int id = 0;
    std::string icon;
    int starlevel = 0; ///< Stars earned in the chain before this link.
    AchievementType type = AchievementType::Kill;
    std::string china;
    std::string english;
    int conditonValue = 0;
    int award = 0;      ///< Diamonds.
    int isUnderway = 0; ///< 0 hidden, 1 the current link, 2 the claimed end of its chain.
    bool isGetAward = false;
};

/// What a task grants.
enum class TaskType { hero, item, function, artifact, legend, holy, legendEquip, gem };

struct TaskData {
    int id = 0;
    std::string icon;
    int site = 0; ///< Best stage needed.
    TaskType type = TaskType::hero;
    std::string china;
    std::string english;
    std::string itemID;
    int amount = 0;
    std::string rateOfProgress; ///< "0" covered, "1" current, "2" done.
    std::string IsGetAward;     ///< "0" or "1".
};

} // namespace game
