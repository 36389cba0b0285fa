/*
 * Feeds known numbers to the damage formulas and compares the results with values worked out by
 * hand. No hero or world is needed: a stats block is filled in directly, and a deferred debt
 * carries its own state from one payment to the next.
 */
#include "game/heroes/damage_formulas.h"

#include "game/records/hero_more_data.h"
#include "game/records/skills/skill_watch.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DamageFormulasTest, DefenceShieldAndReduction) {
    struct Case {
        const char* what;
        float blow;
        float shield;
        float reduction;
        float cost;
    };
    // A hero of 1000 hit points and 10 defence, with half of its reduction from a passing source.
    for (const Case& c : {Case{"plain", 110, 0, 0, 100},
                          {"a miss", 0, 0, 0, 0},
                          {"too weak", 5, 0, 0, 1},
                          {"stopped by the shield", 50, 0.1f, 0, 0},
                          {"through the shield", 150, 0.1f, 0, 40},
                          {"reduced", 110, 0, 0.4f, 60},
                          {"reduced past the cap", 110, 0, 1.1f, 10}}) {
        const HeroMoreData stats{.m_BaseData = {.m_fMaxHP = 1000, .m_fPhysicalDefense = 10},
                                 .m_fReduceHurt = c.reduction / 2,
                                 .m_fTempReduceHurtResetOnReborn = c.reduction / 2,
                                 .m_fCurShield = c.shield};
        // Defence takes 10 off and the shield holds 0.1 * 1000 = 100, so 150 - 10 - 100 = 40. A
        // blow below the defence still costs 1, and reduction stops at 0.9: 100 * 0.1 = 10.
        EXPECT_NEAR(afterReduction(afterDefence(c.blow, stats), stats), c.cost, 1e-4) << c.what;
    }
    EXPECT_EQ(afterMagicResistance(100, 1.5f), 0) << "resistance never heals";
}

TEST(DamageFormulasTest, CritsAndClipSpeed) {
    EXPECT_FLOAT_EQ(criticalDamage(100, {.m_fCritHurtRate = 1.5f}), 250);
    // m_fOnceHurtRate multiplies on top of the crit: 100 * 2.5 * 2 = 500.
    EXPECT_FLOAT_EQ(criticalDamage(100, {.m_fCritHurtRate = 1.5f, .m_fOnceHurtRate = 1}), 500);
    EXPECT_FLOAT_EQ(attackClipSpeed(2, 3), 1);
    EXPECT_FLOAT_EQ(attackClipSpeed(2, 1), 3);
    EXPECT_FLOAT_EQ(attackClipSpeed(2, -1), 5);
}

TEST(DamageFormulasTest, DeferredDamageIsPaidInEqualStepsASecondApart) {
    HurtLater debt{.fDmg = 50, .fCurRemain = 50};
    std::vector<float> paidAt;
    for (int quarter = 0; quarter < 40; ++quarter) {
        const float now = 100 + static_cast<float>(quarter) / 4;
        if (const float paid = payInstalment(debt, 4, now); paid > 0) {
            EXPECT_EQ(paid, 12.5f);
            paidAt.push_back(now);
        }
    }
    // The first step is paid at once. After exactly one second nothing is due yet, so with
    // quarter-second checks the steps lie 1.25 apart, and 4 * 12.5 clears the 50.
    EXPECT_EQ(paidAt, (std::vector{100.0f, 101.25f, 102.5f, 103.75f}));

    for (const float owed : {50.0f, 1.1e9f, 7.7e12f}) {
        for (const float seconds : {2.5f, 3.0f, 8.0f}) {
            HurtLater large{.fDmg = owed, .fCurRemain = owed};
            float paid = 0;
            for (int turn = 1; turn <= 12; ++turn) {
                paid += payInstalment(large, seconds, static_cast<float>(2 * turn));
            }
            // Compared as a ratio, since near 7.7e12 neighbouring floats are already 524288 apart.
            EXPECT_NEAR(paid / owed, 1, 1e-4) << owed << " over " << seconds;
        }
    }
}

TEST(DamageFormulasTest, SettlingAPoisonPaysWhatIsLeftUpToACap) {
    // The poison runs from 10 to 18, so 5 seconds are left at 13 and none at 19. In the last case
    // 57 are left and the cap makes them 18.
    EXPECT_FLOAT_EQ(poisonSecondsToSettle(10, 8, 13), 5);
    EXPECT_FLOAT_EQ(poisonSecondsToSettle(10, 8, 19), 0);
    EXPECT_FLOAT_EQ(poisonSecondsToSettle(10, 60, 13), 18);
}

} // namespace
} // namespace game
