/*
 * Uses the items of the battle bag in the running game and follows their buffs to the end. Items
 * are bought with real taps, and the effect is then read from the hero, the game speed or the
 * save. The row of running buffs serves as the clock: tests wait until it is empty. Several of
 * them start the game again on its own save to see what was kept.
 */
#include "engine/engine.h"
#include "game/battle_ui/items/buff_time.h"
#include "game/battle_ui/items/fb_item_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/game_ctrl.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/state/game_date_manager.h"
#include "support/game_test.h"
#include "support/party_patch.h"

#include <algorithm>

namespace game {
namespace {

// `startWithEveryItem` has to come first: it leaves the bag open on the item tab, where `use`
// taps.
class BattleItemsTest : public support::GameTest {
protected:
    void startWithEveryItem(float diamonds) {
        start({.statePatch = support::partyPatch({101}, {{"/m_playerStatue/m_iCurDiamond", diamonds}})});
        // Unlocked once the game is running, as the item manager belongs to it. Both ends of the
        // range are included.
        for (int id = 2001; id <= 2009; ++id) {
            FB_ItemManager::Instance().UnLockItem(id);
        }
        play("tap GamePanel/GS_Fight/FightBtn\n wait 1\n tap GamePanel/FightBag/Ctr/ItemTog");
    }

    static ItemData& item(int id) { return *GameDateManager::Instance().GetItemDataList(id); }
    // Looked up anew at each call, so checks made after a restart see the hero of the new run.
    // Throws when there is none.
    static Hero& hero() { return *HeroManager::Instance().m_HeroList.at(0); }
    static int runningBuffs() { return FB_ItemManager::Instance().buffRow().childCount(); }

    // The shop's rows follow the order of the owned items, counted from 0, so the third one is
    // `ItemUnit[2]`. The item has to be unlocked, or the index points past the last row.
    void use(int id) {
        const auto& owned = playerCache().m_ItemDataList;
        const auto row = std::ranges::find(owned, id, &ItemData::m_iItemID) - owned.begin();
        driver().tap(fmt::format("GamePanel/FightBag/ItemShop/ItemSc/ItemUnit[{}]/BuyBtn", row));
    }

    // Starts without a patch, on what the last run saved. The short wait gives the saved buffs
    // time to come back.
    void restart() {
        start();
        driver().wait(0.1);
    }

    engine::Object listener;
};

TEST_F(BattleItemsTest, ATimedItemIsPaidOnceSurvivesARestartAndIsUndoneAtItsEnd) {
    struct Case {
        int id;
        std::function<bool()> works;
        /// How it works once it is back after the restart, where that differs.
        std::function<bool()> worksRestored;
    };
    const auto goldRate = [](float rate) {
        // Returns a check that holds its own copy of `rate`, so it stays valid inside the table.
        return [rate] { return hero().m_HeroData.m_UIAddGem.m_fUI_MoreGoldRate == rate; };
    };
    const std::vector<Case> cases{
        {2001, [] { return engine::time().scale() == 10; }},
        {2003, goldRate(6), goldRate(2)},
        {2008, [] { return hero().m_bInvincible; }},
        {2009, [] { return hero().GetTotalHurt(false) == 10 * hero().GetTotalHurt(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        startWithEveryItem(1000);
        // A copy, because `item` refers to the live record, whose count is about to drop.
        const ItemData before = item(c.id);
        EXPECT_FALSE(c.works());
        use(c.id);
        // The second tap comes while the buff runs. It must cost neither diamonds nor another
        // item, as the two sums below show.
        use(c.id);
        EXPECT_TRUE(c.works());
        EXPECT_EQ(playerCache().m_iCurDiamond, 1000 - before.m_ConsumeValue);

        restart();
        const auto& restored = c.worksRestored ? c.worksRestored : c.works;
        EXPECT_TRUE(restored());
        EXPECT_EQ(item(c.id).m_iItemNum, before.m_iItemNum - 1);

        // Only the speed item counts real seconds.
        const double began = engine::time().preciseRealNow();
        ASSERT_TRUE(driver().waitFor([] { return runningBuffs() == 0; }, 2 * before.m_ConTime));
        // A buff of 60 seconds at double speed would last 30 real ones. The speed item itself is
        // not divided. The tenth of tolerance covers the time already spent around the restart.
        const double lasts = before.m_ConTime / (c.id == 2001 ? 1 : engine::time().scale());
        EXPECT_NEAR(engine::time().preciseRealNow() - began, lasts, 0.1 * lasts);
        // The icon leaves the row first; the effect gets a second to follow.
        driver().wait(1);
        EXPECT_FALSE(restored());
    }
}

TEST_F(BattleItemsTest, TheLastChargeOfDoubleTimeIsSavedAndCounts) {
    startWithEveryItem(1000);
    use(2007);
    // Uses up all charges but one: with a count of 3, the loop runs twice.
    for (int charge = 1; charge < item(2007).m_BuffCount; ++charge) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BuffCount);
    }
    restart();
    ASSERT_EQ(runningBuffs(), 1);

    // The boss that takes it stays for 140 game seconds instead of 70.
    const std::string bar = "GamePanel/GS_Fight/Bar/Boss/";
    // Makes the hero strong enough to rush through the waves to a boss, which takes the last
    // charge and empties the row.
    hero().m_HeroData.m_fItemAddHurtRate = 1000;
    ASSERT_TRUE(driver().waitFor([] { return runningBuffs() == 0; }, 120));
    // Takes the hero's damage away again, so that the boss outlives its timer.
    hero().m_HeroData.m_fStateTotalDamageDiscount = 0;
    // Divided by the speed to wait 130 game seconds. A timer of 70 would be over by then, one of
    // 140 is not.
    driver().wait(130 / engine::time().scale());
    play("hidden " + bar + "KillBossBtn\n until " + bar + "KillBossBtn 10");
    // The spent charge must not come back with the save.
    restart();
    EXPECT_EQ(runningBuffs(), 0);
}

TEST_F(BattleItemsTest, TheRingMakesTapsTenTimesAsHardWhileItLasts) {
    startWithEveryItem(1000);
    float strength = 0;
    UIEventMessage::AddListenr(UIEvent::UIMonsterManager_TouchEffect, &listener,
                               [&](const FactorRange& range) { strength = range.high; });
    const auto tapField = [&] {
        // Lets the cool-down of the previous tap pass, or the new one would not count and
        // `strength` would keep its old value.
        driver().wait(1);
        driver().pressAt({540, 1100});
        return strength;
    };
    const float plain = tapField();
    ASSERT_GT(plain, 0);
    use(2005);
    EXPECT_FLOAT_EQ(tapField(), 10 * plain);
    ASSERT_TRUE(driver().waitFor([] { return runningBuffs() == 0; }, item(2005).m_ConTime));
    EXPECT_FLOAT_EQ(tapField(), plain);
}

TEST_F(BattleItemsTest, ASaveBeforeTheBuffsAreBackKeepsThem) {
    startWithEveryItem(1000);
    use(2003);
    // Started twice with no wait between: the first run may end before its buffs are back, and
    // what it saves must still contain them.
    start();
    restart();
    EXPECT_EQ(runningBuffs(), 1);
}

TEST_F(BattleItemsTest, APrestigeEndsEveryBuffEvenBehindAHiddenBattleScreen) {
    startWithEveryItem(1000);
    for (const int id : {2001, 2003, 2007, 2008}) {
        use(id);
    }
    // Kept as a handle so that the same hero is checked after the prestige.
    const engine::Handle<Hero> mage = hero();
    // The row of buffs belongs to this panel, so the buffs have to end without it being on show.
    hidePanel(UIPanelID::ID_GamePanel);
    UIEventMessage::BroadcastEvent(UIEvent::UIGameCtrl_RetFight);
    GameDateManager::Instance().GameInitOnRestart();
    GameDateManager::Instance().PEffect();
    driver().wait(3);

    EXPECT_EQ(runningBuffs(), 0);
    // 10 is the speed that item 2001 sets; which lower speed follows does not matter here.
    EXPECT_LT(engine::time().scale(), 10);
    EXPECT_FALSE(mage->m_bInvincible);
    EXPECT_EQ(playerCache().findHero(101)->m_buffData.m_BuffAddGold, 0);
    // Writes the running buffs to the save, so an empty list means that none is left to return.
    FB_ItemManager::Instance().CacheBuff();
    EXPECT_TRUE(playerCache().m_ItemBuff.empty());
}

TEST_F(BattleItemsTest, AnAdvertsBuffIsNotSavedAndIsOfferedAgainAtItsEnd) {
    startWithEveryItem(0);
    const float plain = hero().GetTotalHurt(false);
    int offers = 0;
    UIEventMessage::AddListenr(UIEvent::UIADV_SetAdv, &listener, [&](const std::shared_ptr<ItemData>&) { ++offers; });
    GameDateManager::Instance().GetBuff(ItemEffectType::Atk, 50);
    BuffTime::show(std::make_shared<ItemData>(ItemData{.m_IeType = ItemEffectType::Atk, .m_ConTime = 20}));
    // The 50 per cent enters the damage twice: a plain 100 would become 100 * 1.5 * 1.5 = 225.
    EXPECT_FLOAT_EQ(hero().GetTotalHurt(false), 1.5f * 1.5f * plain);
    FB_ItemManager::Instance().CacheBuff();
    // The buff is still running here, so it was left out of the save on purpose and not because it
    // had ended.
    EXPECT_TRUE(playerCache().m_ItemBuff.empty());

    ASSERT_TRUE(driver().waitFor([] { return runningBuffs() == 0; }));
    EXPECT_EQ(offers, 1);
    EXPECT_FLOAT_EQ(hero().GetTotalHurt(false), plain);
}

TEST_F(BattleItemsTest, WithoutDiamondsOnlyTheFreeItemWorks) {
    startWithEveryItem(0);
    const float gold = playerCache().m_fCurGold;
    const int sacks = item(2002).m_iItemNum;
    use(2004);
    // Item 2004 works with no diamonds. The bounds on gold are not exact sums, which leaves room
    // for other income in the meantime.
    EXPECT_GE(playerCache().m_fCurGold, gold + 35);
    use(2002);
    EXPECT_EQ(item(2002).m_iItemNum, sacks);
    EXPECT_LT(playerCache().m_fCurGold, gold + 5000);
    // The refused purchase has to tell the player so within a second.
    play("until UITipsPanel 1");
}

} // namespace
} // namespace game
