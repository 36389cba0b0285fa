/*
 * Turns a stage into reward sizes through tables and formulas, without state or dice. Gold and
 * diamonds look up the first band above the stage and grow by full hundreds once the table ends,
 * while the advert and boss figures use small formulas with caps.
 */
#include "game/economy/rewards/reward_amounts.h"

#include <algorithm>
#include <array>
#include <span>

namespace game {
namespace {

// The limit is exclusive, and the rows must ascend because findBand takes the first match. Stage
// 50 belongs to the row below 100.
struct StageBand {
    int below;
    float value;
};

/// Gold for each stage reached.
constexpr auto kGoldBands = std::to_array<StageBand>({
    {50, 500},      {100, 650},     {150, 1000},    {200, 2000},    {300, 4000},    {400, 8000},   {500, 10000},
    {600, 18000},   {700, 29000},   {800, 40000},   {850, 60000},   {900, 80000},   {950, 100000}, {1000, 150000},
    {1100, 220000}, {1200, 280000}, {1300, 370000}, {1400, 450000}, {1500, 550000},
});

constexpr auto kPurpleBands = std::to_array<StageBand>({
    {50, 160},
    {100, 200},
    {150, 220},
    {200, 240},
    {300, 260},
    {400, 280},
    {500, 320},
    {600, 360},
    {700, 380},
    {800, 400},
    {850, 480},
    {900, 600},
    {950, 720},
    {1000, 920},
    {1100, 1120},
});

/// Up to this stage the advert offers do not grow.
constexpr int kLastFlatAdvertStage = 200;

const StageBand* findBand(std::span<const StageBand> bands, int stage) {
    const auto band = std::ranges::find_if(bands, [stage](const StageBand& b) { return stage < b.below; });
    return band == bands.end() ? nullptr : &*band;
}

// Expects a stage at or past the table's end. Integer division drops the rest, so 1699 counts one
// hundred past 1500.
float fullHundredsPast(const StageBand& last, int stage) {
    const int hundreds = (stage - last.below) / 100;
    return static_cast<float>(hundreds);
}

} // namespace

float stageGold(int stage) {
    const StageBand* band = findBand(kGoldBands, stage);
    const StageBand& last = kGoldBands.back();
    // The table's value is per stage: stage 120 gives 120 × 1000 = 120000, and stage 1650 gives
    // 1650 × 650000.
    return static_cast<float>(stage) * (band ? band->value : last.value + 100000 * fullHundredsPast(last, stage));
}

float stagePurpleDiamonds(int stage) {
    const StageBand* band = findBand(kPurpleBands, stage);
    // Here a band holds the whole amount. Past the table, stage 1250 gives (3000 + 120) × 0.4 =
    // 1248.
    return band ? band->value : (3000 + 120 * fullHundredsPast(kPurpleBands.back(), stage)) * 0.4f;
}

float stageYellowDiamonds(int stage) {
    return stagePurpleDiamonds(stage) * 0.5f;
}

Range<int> advertAttackPercent(int stage) {
    // Stage 200 gives 20 to 40, and stage 260 gives 38 to 58.
    const int most = stage > kLastFlatAdvertStage ? (stage - kLastFlatAdvertStage) / 20 + 55 : 40;
    return {most - 20, most};
}

Range<int> advertDiamonds(int stage) {
    return {20, stage > kLastFlatAdvertStage ? std::min(50, (stage - 300) / 20 + 31) : 30};
}

float bossAwardRate(int stage) {
    // Reaches its cap at stage 1200, where 8 + 2 = 10.
    return std::min(10.0f, static_cast<float>(stage) / 150 + 2);
}

Range<float> bossAwardLuck(int stage) {
    struct LuckBand {
        int upTo;
        Range<float> luck;
    };
    constexpr auto kBands = std::to_array<LuckBand>({{200, {0.8f, 1.1f}}, {400, {0.9f, 1.2f}}, {500, {1.0f, 1.3f}}});
    for (const LuckBand& band : kBands) {
        // Unlike the bands above, this limit is inclusive: stage 200 still has the first luck.
        if (stage <= band.upTo) {
            return band.luck;
        }
    }
    return {1.1f, 1.4f};
}

} // namespace game
