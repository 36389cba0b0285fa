// The growth tables, walked step by step as a game would, far beyond where anyone has been. A gap in the bands or a
// multiplier that compounds shows here as a price of zero or a number that overflows.
#include "game/config/monster_tables.h"
#include "game/economy/rewards/reward_amounts.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_rules.h"
#include "game/state/game_date_manager.h"
#include "support/state_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kFarStage = 2000;
/// Far more than the gold of that stage buys.
constexpr int kFarLevel = 2000;
/// Gear, skills, items and sums over a party or a month multiply the tables' numbers, by much less than this.
constexpr float kHeadroom = 1e9f;

class Growth : public testing::Test, public support::StateRig {
protected:
    void SetUp() override { start(); }

    static bool areSound(std::initializer_list<float> numbers) {
        return std::ranges::all_of(numbers,
                                   [](float number) { return number > 0 && std::isfinite(number * kHeadroom); });
    }

    static bool isSound(const MonsterMoreData& monster) {
        return areSound({monster.m_BaseData.m_fMaxHP, monster.m_fHurt, monster.m_fCoins, monster.m_fAccuracyRate,
                         monster.m_fAttackRate, monster.m_fCritHurtRate});
    }
};

TEST_F(Growth, EveryWaveIsFiniteAndNoPoorerThanTheLast) {
    const BandLookup band = [](int stage, MonsterLvType type) {
        return CfgLvUpMonster::Instance().GetMonsterUpDataByStage(0, stage, type);
    };
    const MonsterMoreData row = CfgMonsterDataCache::Instance().GetCommMonsterData();
    MonsterMoreData cache;
    MonsterMoreData last;
    for (int stage = 1; stage <= kFarStage; ++stage) {
        for (int wave = 1; wave <= wavesInStage(stage); ++wave) {
            const MonsterMoreData plain = SetMonsterInfoPlanC(cache, row, stage, wave, band);
            ASSERT_GT(plain.m_BaseData.m_fMaxHP, last.m_BaseData.m_fMaxHP) << "stage " << stage;
            ASSERT_GT(plain.m_fCoins, last.m_fCoins) << "stage " << stage;
            last = plain;
        }
        MonsterMoreData ordinary = last;
        applyStageFactors(ordinary, stage);
        MonsterMoreData boss = last;
        applyBossRatios(boss, bossRatios(stage), stage, true);
        ASSERT_TRUE(isSound(ordinary) && isSound(boss)) << "stage " << stage;
        ASSERT_TRUE(areSound({stageGold(stage), stagePurpleDiamonds(stage), stageYellowDiamonds(stage)})) << stage;
    }
}

TEST_F(Growth, EveryLevelStepHasAPriceAndAGain) {
    for (const auto& hero : playerCache().m_AllHeroList) {
        const HeroMoreData& stats = hero->m_HeroData;
        for (int level = 1; level <= kFarLevel; ++level) {
            for (int step = 0; step <= kSubStepsPerLevel; ++step) {
                const HeroMoreData before = stats;
                hero->GetRealProp(step < kSubStepsPerLevel ? HeroLvType::Low : HeroLvType::High, level, step);
                ASSERT_TRUE(
                    areSound({before.m_fRealUpCost, stats.m_fHurt, stats.m_BaseData.m_fMaxHP, stats.m_fAttackRate}) &&
                    stats.m_fRealUpCost > before.m_fRealUpCost && stats.m_fCurHeroDMG > before.m_fCurHeroDMG &&
                    stats.m_fCurHeroHP > before.m_fCurHeroHP)
                    << "hero " << hero->id() << ", level " << level;
            }
        }
    }
}

} // namespace
} // namespace game
