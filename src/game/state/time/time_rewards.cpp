/*
 * Works out both rewards from the stage by plain arithmetic, without any state.
 */
#include "game/state/time/time_rewards.h"

#include <algorithm>
#include <cstdint>

namespace game {
namespace {

constexpr float kGoldPerMinute = 6;

struct PrestigeBand {
    int belowStage;
    int perStage;
};

constexpr PrestigeBand kPrestigeBands[] = {{150, 60},  {200, 70},  {250, 80},  {300, 90},
                                           {350, 100}, {400, 115}, {450, 130}, {500, 145}};

int prestigePerStage(int stage) {
    for (const PrestigeBand& band : kPrestigeBands) {
        if (stage < band.belowStage) {
            return band.perStage;
        }
    }
    // Carries on after the table: 158 at stage 500, and one more for every 50 stages.
    return stage / 50 + 148;
}

} // namespace

float offlineGold(float minutes, int stage) {
    stage = std::max(stage, 1);
    // Whole division, so stages below 5 earn no gold. Ten minutes at stage 200 give 10 * 6 * 200 *
    // 40 * 2 = 960000.
    const int everyFifth = stage / 5;
    const int tier = stage / 200 + 1;
    return minutes * kGoldPerMinute * static_cast<float>(stage) * static_cast<float>(everyFifth) *
           static_cast<float>(tier);
}

PrestigeReward prestigeReward(int stage) {
    const float purple = stage <= kLastStageWithoutPrestige
                             ? 400
                             : 0.8f * static_cast<float>(std::int64_t{stage} * prestigePerStage(stage));
    return {purple, 0.5f * purple};
}

} // namespace game
