/*
 * Checks how a hero's fighting numbers are assembled from a base block, stars, gear, buffs, spent
 * points and skill contributions. The fixture resets the stats from a record's block and then
 * layers the record on top; tests change the record and layer again, or apply skills directly.
 * Layering is repeated at will, so it must neither lose skill shares nor count the same share
 * twice.
 */
#include "game/heroes/hero_stats.h"

#include "game/state/hero_data.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Percentages are fractions, 0.05 being 5 %. One id fills both id fields, so a repeated call with
// it stands for the same source.
SkillCfgData statSource(int id, float percent, float value = 0) {
    return {.m_iSkillID = id, .m_iCfgID = id, .m_fPercent = percent, .m_fValue = value, .m_fScaling = 1};
}

class HeroStatsTest : public testing::Test {
protected:
    HeroStatsTest() {
        HeroMoreData& block = record.m_HeroData;
        block.m_BaseData.m_fHP = block.m_BaseData.m_fMaxHP = block.m_fCurHeroHP = 1000;
        block.m_fHurt = block.m_fCurHeroDMG = 100;
        block.m_fAttackRate = record.m_fBaseAtkSpeed = 2;
        block.m_fCritRate = 5;
        block.m_fDodgeRate = 4;
        stats.resetStats(block);
        layer();
    }

    void layer() { stats.layerRecord(record, worth); }

    HeroData record;
    // What one spent point is worth: two HP points add 2 * 0.05 = 10 %, while dodge and crit
    // points add plain values.
    HeroAddSPRatio worth{.m_fAddHPRatio = 0.05f,
                         .m_fAddAtkRatio = 0.1f,
                         .m_fAddDodgeValue = 0.5f,
                         .m_fAddCritValue = 1,
                         .m_fAddAtkRateRatio = 0.01f,
                         .m_fAddShieldRatio = 0.1f};
    HeroStats stats;
    HeroMoreData& live = stats.m_HeroData;
};

TEST(PropertyTableTest, SourcesReplaceOrStackAndCanBeWithdrawn) {
    PropertyTable table;
    SkillCfgData stacking = statSource(1, 0.05f);
    stacking.m_iSummation = SkillSummation::Multi;
    for (int i = 0; i < 3; ++i) {
        table.SetValueDictProperty(10, stacking);
        table.SetValueDictProperty(10, statSource(2, 0.5f));
    }
    // Three stacking calls give 3 * 0.05 = 0.15, while the other source replaces itself and stays
    // at 0.5. Withdrawing then takes off all three stacks at once.
    EXPECT_FLOAT_EQ(table.GetHeroValue(10).fTotalAddPercent, 0.65f);
    table.withdraw(10, stacking);
    EXPECT_FLOAT_EQ(table.GetHeroValue(10).fTotalAddPercent, 0.5f);
}

TEST(PropertyTableTest, ABonusForOneSkillIsSeenAndSpentByThatSkillAlone) {
    PropertyTable table;
    SkillCfgData forMainSkill = statSource(1, 0.3f);
    forMainSkill.m_iForSkillID = 10101;
    table.SetValueDictProperty(3007, forMainSkill);
    table.SetValueDictProperty(3007, statSource(2, 0.1f));

    // The skill sees 0.3 and not 0.4, as the general bonus is not mixed in. This read also empties
    // the entry, so the next one gets 0.
    EXPECT_FLOAT_EQ(table.GetHeroValueAutoReset0(3007, 10101).fTotalAddPercent, 0.3f);
    EXPECT_EQ(table.GetHeroValue(3007, 10101).fTotalAddPercent, 0);
    EXPECT_FLOAT_EQ(table.GetHeroValue(3007).fTotalAddPercent, 0.1f);
}

TEST_F(HeroStatsTest, EachPropertyHasItsFormula) {
    struct Case {
        int property;
        float expected;
    };
    live.m_fCurStarMulti = 2;
    // From a base of 10, a gear rate of 0.1, and a source of 20 % and 3 points.
    for (const Case& c : {Case{9, 7},
                          {16, 16},
                          {18, 15.1f},
                          {20, 10.3f},
                          {1006, 13.3f},
                          {1014, 13},
                          {2011, 13},
                          {3001, 7},
                          {3013, 26},
                          {kStatPointShield, 10.3f}}) {
        stats.m_DictPropertyAdded.SetValueDictProperty(c.property, statSource(777, 0.2f, 3));
        // Property 9 shrinks, 10 * (1 - 0.1 - 0.2) = 7; 16 grows and adds the points, 10 * 1.3 + 3
        // = 16; 3013 also takes the star factor, 2 * 10 * 1.3 = 26.
        EXPECT_FLOAT_EQ(stats.UpdateProperty(c.property, 10, 0.1f), c.expected) << c.property;
    }
}

TEST_F(HeroStatsTest, LayersStarsGearBuffsAndPointsAndKeepsSkillShares) {
    stats.contribute(idOf(HeroPropertyType::Hero_AttackRate), statSource(777, 0.1f));
    record.m_StarLvMul = 2;
    record.m_GemPropSum = {.m_DmgPer = 10, .m_HpPer = 10, .m_AtkSpeedPer = 50, .m_CriPer = 10};
    record.m_EquPropSum = {.m_DmgPer = 20, .m_HpPer = 20, .m_DefPer = 100};
    record.m_buffData.m_BuffAdddmg = 50;
    record.m_HpCount = record.m_DmgCount = record.m_AsCount = record.m_CriCount = record.m_DodgeCount = 2;
    record.m_HeroData.m_BaseData.m_fHP = 500;
    layer();

    // Gems with 10 %, equipment with 20 % and two points of 5 % are summed before the star factor
    // applies: 2000 * 1.4 = 2800.
    EXPECT_FLOAT_EQ(stats.maxHp(), 2 * 1000 * 1.4f);
    EXPECT_FLOAT_EQ(stats.hp(), 500);
    EXPECT_FLOAT_EQ(live.m_fAttackRate, 2 * (1 - 0.1f - 0.02f - 0.05f));
    EXPECT_FLOAT_EQ(stats.GetTotalCritRate(), 5 + 2 + 2);
    EXPECT_FLOAT_EQ(live.m_fDodgeRate, 4 + 1) << "dodge points count";
    EXPECT_FLOAT_EQ(live.m_fReduceHurt, 0.15f);
    EXPECT_FLOAT_EQ(stats.GetTotalHurt(true), 1.5f * 2 * 120 * 1.8f);

    live.m_fWarItemAddHurtAndHP = 10;
    // Passing true leaves the war item factor out of the total.
    EXPECT_FLOAT_EQ(stats.GetTotalHurt(false), 10 * stats.GetTotalHurt(true));
}

TEST_F(HeroStatsTest, TheShieldNeverGoesBelowZero) {
    record.m_sliCount = 3;
    layer();
    EXPECT_FLOAT_EQ(live.m_fCurShield, 0.3f);
    // With 0.05 left, withdrawing points worth 0.3 would end at -0.25.
    live.m_fCurShield = 0.05f;
    record.m_sliCount = 0;
    layer();
    EXPECT_EQ(live.m_fCurShield, 0) << "points refunded from a worn shield";

    stats.addSkillShield(statSource(777, 0.4f));
    live.m_fCurShield = 0.1f;
    stats.addSkillShield(statSource(777, 0.4f));
    EXPECT_FLOAT_EQ(live.m_fCurShield, 0.4f) << "a second cast refills up to the capacity";
    live.m_fCurShield = 0.1f;
    stats.addSkillShield(statSource(777, 0));
    EXPECT_EQ(live.m_fCurShield, 0) << "a worn skill shield taken off";
}

TEST_F(HeroStatsTest, CapsStopASkillAndRestartTheReapersHarvest) {
    SkillCfgData capped = statSource(777, 0.1f);
    capped.m_fMaxPercent = 0.3f;
    EXPECT_FALSE(stats.CheckLessMaxLimit(capped)) << "never registered";
    stats.m_DictPercentAddLimit[777] = {};
    // Each allowed call adds 0.1, so the third reaches 0.3 and the fourth would pass it. The
    // second check refuses then too, but starts over with 0.1.
    for (const bool allowed : {true, true, true, false}) {
        EXPECT_EQ(stats.CheckLessMaxLimit(capped), allowed);
        EXPECT_EQ(stats.CheckSpiritismMaxLimit(101, capped), allowed);
    }
    EXPECT_FLOAT_EQ(stats.m_DictSpiritismLimit[101].fTotalAddPercent, 0.1f);

    stats.resetStats(record.m_HeroData);
    EXPECT_TRUE(stats.CheckLessMaxLimit(capped)) << "a reset empties the count but keeps the skill registered";
}

TEST_F(HeroStatsTest, HasteFromLostHitPointsIsCappedAndLeavesNoResidue) {
    SkillCfgData frenzy = statSource(777, 0.5f);
    frenzy.m_fMaxPercent = 0.3f;
    stats.setHp(500);
    stats.hastenByLostHp(frenzy);
    EXPECT_FLOAT_EQ(live.m_fAttackRate, 1.5f);
    stats.setHp(250);
    // Three quarters lost would give 0.75 * 0.5 = 0.375, held to 0.3. It is taken from the base of
    // 2, not from the 1.5 reached before: 2 * 0.7 = 1.4.
    stats.hastenByLostHp(frenzy);
    EXPECT_FLOAT_EQ(live.m_fAttackRate, 1.4f);

    layer();
    frenzy.m_fPercent = 0;
    stats.hastenByLostHp(frenzy);
    EXPECT_FLOAT_EQ(live.m_fAttackRate, 2);
}

TEST_F(HeroStatsTest, TheSoulTowerKeepsTheLastKillsOrNone) {
    stats.m_iHoly501GetKilledAtkPercent = 1;
    stats.rememberKill(7);
    EXPECT_FLOAT_EQ(stats.GetTotalHurt(true), 100) << "a count of 0";
    stats.m_iHoly501GetKilledCount = 3;
    for (const float attack : {1.0f, 2.0f, 4.0f, 8.0f}) {
        stats.rememberKill(attack);
    }
    // The kill worth 1 has dropped out of the three that are kept: 100 + 2 + 4 + 8.
    EXPECT_FLOAT_EQ(stats.GetTotalHurt(true), 114);
}

} // namespace
} // namespace game
