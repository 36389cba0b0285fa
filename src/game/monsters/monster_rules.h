// The arithmetic of the enemy side: how stats grow from wave to wave, what makes a boss, whom a monster picks.
// None of it needs a scene.
#pragma once

#include "game/records/monster_more_data.h"

#include <cstddef>
#include <optional>
#include <span>

namespace game {

/// Scales a table row up to a stage and wave by replaying every step on the way.
MonsterMoreData SetMonsterInfoA(MonsterMoreData row, int stage, int wave, const BandLookup& band);

/// The stats of a wave's monsters. `cache` holds those of the wave before, from which one step is enough; after any
/// jump `row` is rebuilt. So the row of a run's first monster serves the whole run.
MonsterMoreData SetMonsterInfoPlanC(MonsterMoreData& cache, const MonsterMoreData& row, int stage, int wave,
                                    const BandLookup& band);

/// Makes ordinary monsters tougher in later ranges of stages.
void applyStageFactors(MonsterMoreData& stats, int stage);

struct BossRatios {
    float hp = 1;
    float damage = 1;
};

BossRatios bossRatios(int stage);
void applyBossRatios(MonsterMoreData& stats, BossRatios ratios, int playerStage, bool promotionGuideSeen);
float bossModelScale(int stage, int bossId);

/// Every how many stages a hard boss comes, around `stage`.
int hardBossPeriod(int stage);

constexpr int kTargetDrawRange = 10000;

/// Which hero a draw below kTargetDrawRange selects, given the living heroes' weights; none leaves it to chance.
/// The bands are not cumulative, so light heroes are picked less often than their weight suggests.
std::optional<std::size_t> SetByBeTargetRate(std::span<const float> weights, int draw);

} // namespace game
