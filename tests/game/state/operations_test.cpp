/*
 * Checks single operations on a running game's state: balances, debris, equipment, gems, level
 * steps and resets. The fixture starts the game for each test, which then sets fields of the
 * player cache or the configuration tables by hand, calls one operation through the manager, the
 * hero or Util, and compares the fields afterwards. Where the operation should tell the rest of
 * the game, a listener on UIEventMessage counts or records what it hears. The exact numbers of the
 * level tests rest on plainHero, which replaces the configured stats and step costs.
 */
#include "game/config/gear_tables.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

namespace game {
namespace {

class Operations : public testing::Test, public support::StateRig {
protected:
    Operations() { start(); }

    static GameDateManager& manager() { return GameDateManager::Instance(); }
    static HeroData& hero() { return *playerCache().findHero(101); }

    /// Hero 101 with round numbers: 1000 HP and 100 damage, to which a step adds 100 and 10.
    static HeroData& plainHero() {
        HeroMoreData& row = CfgHeroDataCache::Instance().m_HeroDataList.at(0);
        row.m_fCurHeroHP = 1000;
        row.m_fCurHeroDMG = 100;
        row.m_fLvUpCost = 10;
        hero().SetValue(row);
        // The configured steps are dropped so that the two rows added here, alike but for their
        // type, are the only ones a level step can find.
        CfgLvUpHero::Instance().m_LvUpHeroList.clear();
        for (const HeroLvType type : {HeroLvType::Low, HeroLvType::High}) {
            CfgLvUpHero::Instance().m_LvUpHeroList.push_back({101, type, 1, 1000, 10, 2, 1.5f, 100});
        }
        return hero();
    }
};

TEST_F(Operations, ABalanceStaysBetweenZeroAndTheLargestFloat) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    int redraws = 0;
    UIEventMessage::AddListenr(UIEvent::UIHero_UpdateGoldValue, &manager(), [&] { ++redraws; });
    // The sum of two largest floats overflows to infinity and must come back as the largest. NaN
    // must leave 5 as it was, since a NaN balance would never recover.
    const float cases[][3] = {{800, -500, 300},        {300, -500, 0},    {kLargest, kLargest, kLargest},
                              {5, INFINITY, kLargest}, {5, -INFINITY, 0}, {5, NAN, 5}};
    for (const auto& [before, amount, after] : cases) {
        playerCache().m_fCurGold = before;
        manager().AddGold(amount);
        EXPECT_EQ(playerCache().m_fCurGold, after) << before << " + " << amount;
    }
    // Each call is announced once, even the one with NaN that changes nothing.
    EXPECT_EQ(redraws, std::ssize(cases));
}

TEST_F(Operations, DebrisStopsAtItsTarget) {
    int announced = 0;
    UIEventMessage::AddListenr(UIEvent::UIHalidom_Adddebris, &manager(), [&](int) { ++announced; });
    // The first call overshoots and fills the halidom; the second finds it full, and id 7 belongs
    // to no halidom. Neither of the last two may be announced, hence the count of 1.
    manager().AddHalidomdebris(50001, 1000);
    manager().AddHalidomdebris(50001, 1);
    manager().AddHalidomdebris(7, 1);
    EXPECT_EQ(manager().GetHalidomData(50001)->m_CurHadebrisDataCount,
              manager().GetHalidomData(50001)->m_MaxHaDebrisCount);
    EXPECT_EQ(announced, 1);
}

TEST_F(Operations, DebrisReachesADressedHalidomAsAnyOther) {
    struct Case {
        bool dressed;
        int before, added, after;
        bool announced;
    };
    // Halidom 50002 needs 3.
    constexpr std::array kCases{
        Case{false, 0, 1, 1, true}, Case{true, 0, 1, 1, true},  Case{true, 2, 7, 3, true},
        Case{true, 3, 1, 3, false}, Case{true, 2, -1, 1, true}, Case{false, 1, 50, 3, true},
    };
    HalidomData& halidom = *manager().GetHalidomData(50002);
    ASSERT_EQ(halidom.m_MaxHaDebrisCount, 3);
    bool announced = false;
    UIEventMessage::AddListenr(UIEvent::UIHalidom_Adddebris, &manager(), [&](int id) { announced = id == 50002; });
    for (const auto& [dressed, before, added, after, announces] : kCases) {
        // The listener runs only when something is announced, so a true left from the case before
        // would hide a missing announcement.
        announced = false;
        halidom.m_biActive = dressed;
        halidom.m_CurHadebrisDataCount = before;
        manager().AddHalidomdebris(50002, added);
        EXPECT_EQ(halidom.m_CurHadebrisDataCount, after) << dressed << " " << before << " + " << added;
        EXPECT_EQ(announced, announces) << dressed << " " << before << " + " << added;
        EXPECT_EQ(halidom.m_biActive, dressed);
    }
}

TEST_F(Operations, AHeroKeepsTheBetterOfTwoItemsAndItsSkillLevels) {
    constexpr int kCharm = 101006;
    const auto spare = [](int star) {
        return 0.3f * static_cast<float>(EquiUpDataCache::Instance().GetEquiLvUpData(101, star)->m_iCostOf);
    };
    manager().AddHerpEquiment(kCharm, 2);
    manager().AddHerpEquiment(kCharm, 3);
    EXPECT_EQ(playerCache().m_fCurYeDiamon, spare(2));
    // EquRepeat only quotes the price. Had it paid as well, the balance checked below would hold
    // spare(1) twice.
    EXPECT_EQ(manager().EquRepeat({kCharm, 1}), spare(1));
    manager().AddHerpEquiment(kCharm, 1);
    EXPECT_EQ(playerCache().m_fCurYeDiamon, spare(2) + spare(1));

    ASSERT_EQ(hero().m_EquList.size(), 1U);
    EXPECT_EQ(*hero().m_EquList[0], *Util::GetEquLvData(kCharm, 3));
    EXPECT_EQ(hero().m_EquList[0]->m_fEquAddDmg, 0) << "a star gives no property that the item lacks";
    // The bonus is that of the three-star item alone; the replaced and the refused item leave
    // nothing behind.
    EXPECT_EQ(hero().m_NewAllSkillList[0].m_iLv, 1 + hero().m_EquList[0]->m_iEquSkillLV);
}

TEST_F(Operations, TheFightHearsOfANewItemWithItsBonusCounted) {
    float heard = 0;
    // The number is copied while the event is being told. The pointer leads to the live hero, so
    // reading it later would hide a sum that was worked out too late.
    UIEventMessage::AddListenr(UIEvent::UIScene_UpdateHeroInfo, &manager(),
                               [&](const std::shared_ptr<HeroData>& told) { heard = told->m_EquPropSum.m_DmgPer; });
    manager().AddHerpEquiment(101001, 1);
    EXPECT_GT(heard, 0);
}

TEST_F(Operations, GuidedDrawsAreFixedAndAChestAlwaysEnds) {
    playerCache().m_ShopGuide = playerCache().m_PromotionGem = 1;
    EXPECT_EQ(manager().RandEqu(2, 0).at(0).id, 101001);
    EXPECT_EQ(playerCache().m_ShopGuide, 2);
    EXPECT_EQ(manager().RandGem(), 1111);
    EXPECT_EQ(playerCache().m_PromotionGem, 10);

    // With one item left in the table, a draw that insisted on six different items would never
    // end.
    EquipmentDataCache::Instance().m_EquDataList.resize(1);
    EXPECT_EQ(manager().RandEqu(6, 0).size(), 6U);
}

TEST_F(Operations, SuitsGrowByTwosAndMarkOnlyTheGemsThatAreWorn) {
    manager().AddHeroGem(1114, 15);
    const std::shared_ptr<GemData> inBag = playerCache().m_GemBagList.back();
    EXPECT_EQ(inBag->m_iLevel, 10);

    // One more gem is worn in each round, so the numbers are half of 1 to 6, rounded down.
    for (const int suits : {0, 1, 1, 2, 2, 3}) {
        manager().AddHeroGem(1114, 2);
        hero().m_GemList.push_back(playerCache().m_GemBagList.back());
        hero().GetGemSuitProp();
        EXPECT_EQ(std::ssize(hero().m_GemSuitSkillList), suits);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(hero().m_GemList[0]->m_GemSuitPropList.at(row).m_iSuitActive, row < suits ? 1 : 0);
        }
    }
    // The first gem was never worn. It and the table must stay unmarked, which fails if gems share
    // one list of suit properties.
    EXPECT_EQ(inBag->m_GemSuitPropList.at(0).m_iSuitActive, 0);
    EXPECT_EQ(GemSuitDataCache::Instance().GetSuitPropData(1114).at(0).m_iSuitActive, 0);
}

TEST_F(Operations, ALevelStepAppliesGearAndStarsAndHealsATenth) {
    HeroData& hero = plainHero();
    HeroMoreData& stats = hero.m_HeroData;
    hero.m_EquPropSum.m_HpPer = 10;
    hero.m_GemPropSum.m_HpPer = 5;
    hero.m_StarLvMul = 2;
    stats.m_fReduceLvCostPercent = 0.75f;
    hero.GetRealProp(HeroLvType::Low, 1, 0);
    // (1000 + 100) doubled by the stars is 2200, and 10 + 5 percent of gear makes it 2530. The
    // current HP rises from 1000 by a tenth of that, 253.
    EXPECT_EQ(stats.m_BaseData.m_fMaxHP, 2530);
    EXPECT_EQ(stats.m_BaseData.m_fHP, 1253);
    EXPECT_EQ(stats.m_fLvUpCost, 18);
    EXPECT_EQ(stats.m_fRealUpCost, 4) << "4.5 rounds to its even neighbour";

    // Set once, so each level in this loop goes on from the time that the one before left; the
    // replays further down start again from 15 each time.
    stats.m_fRebornCD = 15;
    for (const auto& [level, seconds] : {std::pair{30, 15}, {33, 15}, {34, 22}, {40, 25}}) {
        stats.m_BaseData.m_iHighLv = level;
        hero.GetRealProp(HeroLvType::High, level, 6);
        EXPECT_EQ(stats.m_fRebornCD, seconds) << level;
    }
    // A load must arrive at the time that play had reached, at odd and even levels alike.
    for (const auto& [level, seconds] : {std::pair{32, 15.0f}, {41, 25.0f}, {42, 25.0f}}) {
        stats.m_fRebornCD = 15;
        stats.m_BaseData.m_iHighLv = level;
        hero.replaySteps(level, 0);
        EXPECT_EQ(stats.m_fRebornCD, seconds) << level;
    }
}

TEST_F(Operations, ThePreviewIsWhatTheNextStepAdds) {
    HeroData& hero = plainHero();
    hero.m_StarLvMul = 2;
    hero.m_buffData.SetBuff(ItemEffectType::Atk, 50);
    hero.GetRealProp(HeroLvType::Low, 1, 0);
    hero.GetNextHeroDmg(HeroLvType::Low);
    // A step adds 10, the stars double it to 20 and the buff of 50 percent makes 30. Without the
    // buff 20 remains.
    EXPECT_EQ(hero.m_HeroData.m_fNextLvHurt, 30);

    hero.m_buffData.BuffInit();
    hero.GetNextHeroDmg(HeroLvType::Low);
    EXPECT_EQ(hero.m_HeroData.m_fNextLvHurt, 20);
}

TEST_F(Operations, AResetReturnsEveryPointButOnePerActiveSkill) {
    hero().m_HeroData.m_BaseData.m_iHighLv = 10;
    hero().m_GoldCount = 2;
    for (const int index : {0, 1, 3}) {
        SkillCfgData& skill = hero().m_NewAllSkillList.at(index);
        skill.m_bIsActive = true;
        skill.m_iLv = skill.m_CurLv = 2;
    }
    manager().ResetSp(101);
    // Level 10 gives ten points, and the three active skills keep one each.
    EXPECT_EQ(manager().GetHeroSkillCount(101), 7);
    EXPECT_EQ(hero().m_GoldCount, 0);
    EXPECT_EQ(hero().m_NewAllSkillList[3].m_iLv, 1);
}

TEST_F(Operations, ALevelResetReckonsOnlyTheParty) {
    Util::GetCurLvProp(plainHero(), 2);
    // The hero has levels but is not marked as fighting, so nothing is returned for them; the same
    // levels bring 950 once the mark is set.
    EXPECT_EQ(Util::ResetHero(), 0);
    hero().m_HeroData.m_iHeroFight = 1;
    EXPECT_EQ(Util::ResetHero(), 10 + 20 + 40 + 80 + 160 + 640);
    EXPECT_EQ(hero().level(), 1);
    EXPECT_EQ(hero().m_HeroData.m_fCurHeroDMG, 100);
    EXPECT_EQ(hero().m_HeroData.m_fRealUpCost, 10) << "the first step is not free";

    // A hero with stars keeps them through the reset.
    hero().m_StarLvMul = 2;
    Util::ResetHero();
    EXPECT_EQ(hero().m_HeroData.m_fHurt, 200);
    EXPECT_EQ(hero().m_HeroData.m_BaseData.m_fHP, 2000);
}

} // namespace
} // namespace game
