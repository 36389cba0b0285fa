/*
 * Derives monster and boss numbers from a table row by arithmetic on the caller's structs. Growth
 * comes first: bands are replayed from the row, or one is added to the caller's cache when the
 * request is just the next step. Stage factors and boss ratios multiply whatever stats they are
 * handed, so they belong on the returned copy; applied to the cache, they would compound from wave
 * to wave. The rest maps a stage, or a random draw, to a plain value.
 */
#include "game/monsters/monster_rules.h"

#include "game/monsters/monster_ids.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <vector>

namespace game {
namespace {

// The rate is added before the multiplication, so coins compound: 10 coins with rate 2 and
// multiplier 1.5 become 18, then 30. A count of zero or less changes nothing.
void applyBand(MonsterMoreData& stats, const LvUpMonster& band, int times = 1) {
    for (int i = 0; i < times; ++i) {
        stats.m_fCoins = (stats.m_fCoins + band.m_fGoldRate) * band.m_fGoldMulti;
        stats.m_fHurt += band.m_fHurtRate;
        stats.m_BaseData.m_fMaxHP += band.m_fHPRate;
        stats.m_BaseData.m_fHP = stats.m_BaseData.m_fMaxHP;
        stats.m_fAccuracyRate += band.m_fAccuracyRate;
        stats.m_fCritHurtRate += 0.1f * band.m_fCritHurtRate;
    }
}

void scaleHealth(MonsterMoreData& stats, float factor) {
    stats.m_BaseData.m_fMaxHP *= factor;
    stats.m_BaseData.m_fHP = stats.m_BaseData.m_fMaxHP;
}

/// How many whole `step`s fit into the stage: the tuning rises in stairs, not in slopes.
float stairs(int stage, int step) {
    const int whole = stage / step;
    return static_cast<float>(whole);
}

struct StageFactors {
    int upToStage;
    float hp;
    float damage;
    bool damageClimbs; ///< By one more every 500 stages.
};

// Rows must ascend by upToStage, which is inclusive: stage 50 takes the first row and 51 the
// second. The last row's limit guarantees that the search finds one.
constexpr std::array kStageFactors{
    StageFactors{50, 1, 1, false},      StageFactors{100, 1, 0.6f, false},
    StageFactors{200, 3, 0.85f, false}, StageFactors{300, 5, 1.03f, true},
    StageFactors{400, 5, 1.06f, true},  StageFactors{std::numeric_limits<int>::max(), 6, 1.08f, true},
};

BossRatios milestoneRatios(int stage) {
    if (stage % 10 == 5) {
        return {8, 1.8f};
    }
    if (stage % 10 != 0) {
        return {6, 1.5f};
    }
    const float lateHp = stairs(stage, 10);
    const float lateDamage = stairs(stage, 500);
    // Tested before 30, so stage 150 counts as a multiple of 50. From 220 on, the health ratio is
    // the stage divided by ten: 22 at stage 200, but 25 at 250.
    if (stage % 50 == 0) {
        return {stage < 220 ? 22 : lateHp, lateDamage + 3};
    }
    if (stage % 30 == 0) {
        return {stage < 220 ? 18 : lateHp, lateDamage + 2.4f};
    }
    return {stage < 300 ? 15 : lateHp, lateDamage + 2};
}

} // namespace

MonsterMoreData SetMonsterInfoA(MonsterMoreData row, int stage, int wave, const BandLookup& band) {
    for (int passed = 1; passed < stage; ++passed) {
        applyBand(row, band(passed, MonsterLvType::Wave), wavesInStage(passed) - 1);
        applyBand(row, band(passed, MonsterLvType::Stage));
    }
    // Stage 1, wave 1 is the bare row.
    if (stage != 1 || wave != 1) {
        applyBand(row, band(stage, MonsterLvType::Stage));
        applyBand(row, band(stage, MonsterLvType::Wave), wave - 1);
    }
    return row;
}

MonsterMoreData SetMonsterInfoPlanC(MonsterMoreData& cache, const MonsterMoreData& row, int stage, int wave,
                                    const BandLookup& band) {
    const bool filled = cache.m_iStage != 0;
    const bool sameStage = filled && stage == cache.m_iStage;
    if (filled && stage == cache.m_iStage + 1) {
        applyBand(cache, band(stage, MonsterLvType::Stage));
    } else if (sameStage && wave == cache.m_iWave + 1) {
        applyBand(cache, band(stage, MonsterLvType::Wave));
    } else if (!sameStage || wave != cache.m_iWave) {
        cache = SetMonsterInfoA(row, stage, wave, band);
    }
    // Written after the branches, because a rebuild overwrites the whole cache, these two fields
    // included.
    cache.m_iStage = stage;
    cache.m_iWave = wave;
    return cache;
}

void applyStageFactors(MonsterMoreData& stats, int stage) {
    const StageFactors& factors = *std::ranges::lower_bound(kStageFactors, stage, {}, &StageFactors::upToStage);
    scaleHealth(stats, factors.hp);
    // At stage 1000 this is 2 + 1.08, so damage is multiplied by 3.08; at 300 the stairs give 0
    // and leave 1.03.
    stats.m_fHurt *= factors.damageClimbs ? stairs(stage, 500) + factors.damage : factors.damage;
}

BossRatios bossRatios(int stage) {
    BossRatios ratios = milestoneRatios(stage);
    if (stage >= 80 && stage <= 200) {
        ratios.damage *= 1.2f;
        ratios.hp *= 1.5f;
    }
    // Stacks on the block above: stage 150 starts at 22 and 3, becomes 33 and 3.6, and is then
    // multiplied by 5.5 and 1.5 to 181.5 for health and 5.4 for damage.
    if (stage > 100 && stage % 50 == 0) {
        ratios.hp *= 0.9f * stairs(stage, 30) + 1;
        ratios.damage *= 0.5f * stairs(stage, 90) + 1;
    }
    return ratios;
}

void applyBossRatios(MonsterMoreData& stats, BossRatios ratios, int playerStage, bool promotionGuideSeen) {
    constexpr int kLastStageBeforePrestige = 100;
    constexpr int kPromotionWallStage = 10;
    scaleHealth(stats, ratios.hp);
    stats.m_fHurt *= ratios.damage;
    if (playerStage == kLastStageBeforePrestige) {
        scaleHealth(stats, 0.8f);
    }
    if (playerStage == kPromotionWallStage && !promotionGuideSeen) {
        scaleHealth(stats, 100);
    }
}

float bossModelScale(int stage, int bossId) {
    if (isElemental(bossId)) {
        return 2.6f;
    }
    if (stage % 50 == 0) {
        return 3.2f;
    }
    return stage % 30 == 0 ? 2.6f : 2.0f;
}

int hardBossPeriod(int stage) {
    struct Period {
        int fromStage;
        int stages;
    };
    // Highest threshold first, since the first match wins.
    for (const Period period : {Period{800, 10}, Period{500, 20}, Period{200, 30}}) {
        if (stage >= period.fromStage) {
            return period.stages;
        }
    }
    return 200;
}

std::optional<std::size_t> SetByBeTargetRate(std::span<const float> weights, int draw) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Also turns away an empty span, whose sum is 0, so the size() - 1 below cannot wrap.
    if (!(total > 0)) {
        return std::nullopt;
    }
    std::vector<float> shares;
    shares.reserve(weights.size());
    for (const float weight : weights) {
        shares.push_back(weight / total);
    }
    std::ranges::sort(shares);

    const auto value = static_cast<float>(draw);
    const auto edge = [](float share) { return static_cast<float>(kTargetDrawRange) * share; };
    const std::size_t last = shares.size() - 1;
    std::optional<float> chosen;
    if (value < edge(shares[0])) {
        chosen = shares[0];
    }
    // With shares 0.1, 0.2, 0.3 and 0.4, a draw under 1000 picks 0.1, one between 2000 and 5000
    // picks 0.3, and one between 3000 and 7000 picks 0.4. Where bands overlap, the later pass
    // wins; 1500 or 8000 lies in no band and gives none.
    for (std::size_t i = 1; i < last; ++i) {
        if (value > edge(shares[i]) && value < edge(shares[i] + shares[i + 1])) {
            chosen = shares[i + 1];
        }
    }
    if (last > 0 && value > edge(shares[last - 1]) && value < edge(shares[last])) {
        chosen = shares[last];
    }

    // Of heroes with equal shares, the last in the party stands for them all.
    for (std::size_t i = weights.size(); chosen && i-- > 0;) {
        // Exact comparison works because the same division is repeated.
        if (weights[i] / total == *chosen) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace game
