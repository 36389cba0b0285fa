/*
 * Checks the arithmetic of monster stats, boss ratios and target choice through plain function
 * calls, without a running game. The inputs are mostly ones and round steps, so each expected
 * number can be traced back to the steps or factors that made it.
 */
#include "game/monsters/monster_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

/// A stage step adds 1000 health and a wave step 1, so the health tells which steps were taken.
LvUpMonster countingBand(int /*stage*/, MonsterLvType type) {
    return {.m_fHPRate = type == MonsterLvType::Stage ? 1000.0f : 1.0f, .m_fGoldMulti = 1};
}

// Health and hurt are 1, so the result of a function is the factor it applied.
MonsterMoreData unitMonster() {
    return {.m_BaseData = {.m_fHP = 1, .m_fMaxHP = 1}, .m_fHurt = 1};
}

TEST(MonsterStats, StepFromTheWaveBeforeAndAreRebuiltAfterAJump) {
    struct Case {
        int stage, wave;
        float health;
        const char* why;
    };
    // The cache carries over from one case to the next, so the order of the cases is part of the
    // test.
    MonsterMoreData cache;
    for (const Case& next : {
             Case{1, 1, 0, "the table row"},
             Case{1, 1, 0, "another monster of the wave"},
             Case{1, 2, 1, "one wave step"},
             Case{2, 1, 1001, "one stage step"},
             Case{1, 2, 1001, "a rebuild takes a stage step more than play does"},
             Case{21, 3, 21'000 + 19 * 4 + 9 + 2, "long stages count nine wave steps"},
         }) {
        // The last case jumps to stage 21 and is rebuilt from the start. It takes 21 stage steps,
        // four wave steps for each of the first 19 stages, nine for stage 20, and two to reach
        // wave 3: 21,000 + 76 + 9 + 2 = 21,087.
        const MonsterMoreData stats = SetMonsterInfoPlanC(cache, {}, next.stage, next.wave, countingBand);
        EXPECT_EQ(stats.m_BaseData.m_fMaxHP, next.health) << next.why;
        EXPECT_EQ(stats.m_BaseData.m_fHP, next.health) << next.why;
    }
}

TEST(MonsterStats, AddGoldBeforeMultiplyingIt) {
    const auto band = [](int, MonsterLvType) {
        return LvUpMonster{.m_fHurtRate = 3, .m_fCritHurtRate = 5, .m_fGoldRate = 2, .m_fGoldMulti = 1.5f};
    };
    MonsterMoreData cache{.m_fCoins = 10, .m_iStage = 4, .m_iWave = 1};
    const MonsterMoreData stats = SetMonsterInfoPlanC(cache, {}, 4, 2, band);
    // One wave step gives (10 + 2) * 1.5 = 18. Multiplying first would give 17.
    EXPECT_EQ(stats.m_fCoins, 18);
    EXPECT_EQ(stats.m_fHurt, 3);
    // The band's 5 arrives as 0.5, so this rate counts in tenths, while the hurt rate of 3 is
    // added whole.
    EXPECT_FLOAT_EQ(stats.m_fCritHurtRate, 0.5f);
}

// One row of expected multipliers for health and damage, shared by the stage table and the boss
// table.
struct Factors {
    int stage;
    float hp, damage;
};

TEST(MonsterStats, GrowWithTheRangeOfStages) {
    // Damage does not rise throughout: it falls from 1 at stage 50 to 0.6 at stage 51 and passes 1
    // again by stage 201.
    for (const Factors& expected : std::vector<Factors>{{50, 1, 1},
                                                        {51, 1, 0.6f},
                                                        {101, 3, 0.85f},
                                                        {201, 5, 1.03f},
                                                        {400, 5, 1.06f},
                                                        {450, 6, 1.08f},
                                                        {520, 6, 2.08f}}) {
        MonsterMoreData stats = unitMonster();
        applyStageFactors(stats, expected.stage);
        EXPECT_FLOAT_EQ(stats.m_BaseData.m_fHP, expected.hp) << expected.stage;
        EXPECT_FLOAT_EQ(stats.m_fHurt, expected.damage) << expected.stage;
    }
}

TEST(Bosses, AreStrongerAtMilestones) {
    // The ratios follow the milestones and not the stage number alone: stage 85 lies below stage
    // 50, and stage 230 has the same 15 and 2 as stage 20.
    for (const Factors& expected : std::vector<Factors>{{1, 6, 1.5f},
                                                        {15, 8, 1.8f},
                                                        {20, 15, 2},
                                                        {30, 18, 2.4f},
                                                        {50, 22, 3},
                                                        {85, 12, 2.16f},
                                                        {150, 181.5f, 5.4f},
                                                        {230, 15, 2},
                                                        {240, 24, 2.4f},
                                                        {520, 52, 3}}) {
        EXPECT_FLOAT_EQ(bossRatios(expected.stage).hp, expected.hp) << expected.stage;
        EXPECT_FLOAT_EQ(bossRatios(expected.stage).damage, expected.damage) << expected.stage;
    }
}

TEST(Bosses, YieldAtStage100AndBarTheWayAtStage10WithoutTheGuide) {
    const auto health = [](int stage, bool guideSeen) {
        MonsterMoreData stats = unitMonster();
        // The base ratio is 10. Stage 100 keeps 0.8 of it, and stage 10 without the guide
        // multiplies it by 100.
        applyBossRatios(stats, {10, 1}, stage, guideSeen);
        return stats.m_BaseData.m_fHP;
    };
    EXPECT_FLOAT_EQ(health(100, true), 8);
    EXPECT_FLOAT_EQ(health(10, true), 10);
    EXPECT_FLOAT_EQ(health(10, false), 1000);
}

TEST(MonsterTargets, FollowTheWeights) {
    struct Case {
        std::vector<float> weights;
        int draw;
        // An empty value means that no hero is chosen, which is a regular result for high draws.
        std::optional<std::size_t> hero;
    };
    // Weights of 9 and 1 are shares of 9000 and 1000 out of 10,000. A draw of 500 falls to the
    // small share, 8000 fits only the large one, and 9500 lies above both. No heroes, or weights
    // that sum to 0, leave nobody to choose.
    for (const Case& one : std::vector<Case>{
             {{3}, 9999, 0},
             {{1, 1, 1, 1, 1}, 1999, 4},
             {{1, 1, 1, 1, 1}, 3999, 4},
             {{1, 1, 1, 1, 1}, 4001, std::nullopt},
             {{9, 1}, 500, 1},
             {{9, 1}, 8000, 0},
             {{9, 1}, 9500, std::nullopt},
             {{0, 0}, 1, std::nullopt},
             {{}, 1, std::nullopt},
         }) {
        EXPECT_EQ(SetByBeTargetRate(one.weights, one.draw), one.hero) << one.weights.size() << " heroes, " << one.draw;
    }
}

} // namespace
} // namespace game
