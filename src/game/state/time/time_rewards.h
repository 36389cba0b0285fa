// What time away and a prestige are worth.
#pragma once

namespace game {

/// No absence counts for more than a week.
inline constexpr float kLongestAbsence = 604800;
/// The prestige opens after this stage.
inline constexpr int kLastStageWithoutPrestige = 100;

/// Gold for the minutes between a save and the next start.
float offlineGold(float minutes, int stage);

struct PrestigeReward {
    float purple = 0;
    float yellow = 0;
};

/// Before the prestige opens, this is only a taste for the panel to show.
PrestigeReward prestigeReward(int stage);

} // namespace game
