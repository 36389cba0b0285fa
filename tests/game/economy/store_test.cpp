/*
 * Drives both pages of the store, one with packs and chests and one with the holy offers, by
 * tapping through the panels, and then checks diamonds, goods, reported events and saves. The
 * fixture holds the tap scripts and the helpers for the holy page. buy() works on the first offer
 * cell and replaces its row, so a test reads the outcome of a purchase from offers()[0]. Balances
 * are often set directly, to put a purchase right at its price or just under it.
 */
#include "economy_test.h"

#include "game/economy/billing/billing_bridge.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/single_holy.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/state/time/free_chets_cool_down.h"
#include "services/local/stand_in.h"

#include <algorithm>

namespace game {
namespace {

using testing::ElementsAre;

class Store : public EconomyTest {
protected:
    // Needs the store to be open. The first tap brings up a popup, and the second one buys.
    static inline const std::string kSilverChest =
        "tap StorePanel/bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit2/BuyBtn\n"
        "tap UIStorePopupPanel/bg/frame/btnBuy\n";
    static inline const std::string kSecondPack = "tap StorePanel/bg/ShopScroll/Other/Bag/BoxGrid/shopUnit2/BuyBtn\n";

    static StoreDataManager& store() { return StoreDataManager::Instance(); }
    static float silverPrice() { return static_cast<float>(store().priceOf(StorePopupType::silver)); }

    void openHolyStore() {
        // Raised to the higher of the two thresholds, so that neither keeps the page or its offers
        // locked.
        playerCache().m_HistoryLevel = std::max(store().m_funUnlockData.holy, store().m_funUnlockData.legend);
        open(UIPanelID::ID_Store);
        play("tap StorePanel/bg/Single/Shop2");
    }

    /// The cells' rows, negative for what is sold out.
    static std::vector<int> offers() {
        std::vector<int> ids;
        for (const auto& cell : store().m_listSingleHoly) {
            ids.push_back(cell->m_holyUnit.holyData.id * (cell->m_holyUnit.bIsHave ? 1 : -1));
        }
        return ids;
    }

    /// Puts the first row of that kind, and of that item if one is given, into the first cell and taps its button.
    HolyData buy(HolyType type, int itemId = 0) {
        SingleHoly& cell = *store().m_listSingleHoly.at(0);
        // A matching row has to exist, since the search result is dereferenced at once. The flag
        // after it marks the offer as unsold, whatever the cell held before.
        cell.m_holyUnit = {*std::ranges::find_if(store().m_listHolyData,
                                                 [&](const HolyData& row) {
                                                     return row.type == type && (itemId == 0 || row.itemID == itemId);
                                                 }),
                           true};
        cell.SetHolyUnitUI();
        driver().tap(cell.node().at("BuyBtn"));
        // Returned by value, because the next call overwrites this same cell.
        return cell.m_holyUnit.holyData;
    }
};

TEST_F(Store, APackIsCreditedSavedAndReportedOnce) {
    open(UIPanelID::ID_Store);
    takeEvents();
    play(kSecondPack + "tap BillingDialog/Confirm\n wait 1");
    const auto events = takeEvents();
    ASSERT_THAT(namesOf(events),
                ElementsAre("LogBeginCheckout", "fb_mobile_initiated_checkout", "LogBuySuccess", "fb_mobile_purchase"));
    EXPECT_EQ(events[1]["parameters"]["SKU"], "4.99USD");
    EXPECT_EQ(events[2]["parameters"]["strSKU"], "buy.d4.99");
    EXPECT_TRUE(events[2]["parameters"]["TotalTime"].is_number_integer());

    // What is on disk now, before any further save, is what a crash would leave.
    const std::string save = GameDateManager::savePath();
    // stop() could write a save of its own, so the file is moved aside first and then put back
    // over whatever stop() left. The restart thus loads what the purchase itself had written.
    ASSERT_EQ(std::rename(save.c_str(), (save + ".kept").c_str()), 0);
    stop();
    ASSERT_EQ(std::rename((save + ".kept").c_str(), save.c_str()), 0);
    start();
    EXPECT_EQ(diamonds(), 1320);
}

TEST_F(Store, BadAnswersOfTheBillingServiceAreHarmless) {
    GameCtrl& game = GameCtrl::Instance();
    game.m_IABInfoTable.clear();
    // An entry is id, price in millionths and currency. The last one is complete, and its 4990000
    // becomes 4.99EUR. The others lack a part, have one too many, or give a price that is not a
    // number, is empty or exceeds 64 bits.
    for (const char* info : {"buy.d1.99/1990000", "buy.d1.99/1990000/USD/x", "buy.d1.99/cheap/USD", "buy.d1.99//USD",
                             "buy.d1.99/99999999999999999999/USD", "buy.d4.99/4990000/EUR"}) {
        game.OnGetItemInfo(info);
    }
    EXPECT_THAT(game.m_IABInfoTable, ElementsAre(testing::Pair("buy.d4.99", "4.99EUR")));
    // Ids are matched by case, so this spelling belongs to no pack and pays nothing.
    game.BuyEndSetDia("BUY.D4.99");
    EXPECT_EQ(diamonds(), 0);

    services::localOptions().billingFails = true;
    BillingBridge::CheckPlayService();
    open(UIPanelID::ID_Store);
    EXPECT_FALSE(*BillingBridge::m_bCanUse);
    // With billing unavailable the button shows 4.99USD and not the 4.99EUR in the table, and
    // tapping it opens no dialog.
    play("expect StorePanel/bg/ShopScroll/Other/Bag/BoxGrid/shopUnit2/BuyBtn 4.99USD\n" + kSecondPack +
         "hidden BillingDialog");
}

TEST_F(Store, AChestTakesExactlyItsPriceAndNoLess) {
    // One diamond short is refused and costs nothing. The single diamond added later makes the
    // balance exactly the price, which must be enough and leave 0.
    diamonds() = silverPrice() - 1;
    open(UIPanelID::ID_Store);
    play(kSilverChest + "hidden UIOpenBoxPanel\n tap UITipsPanel/Window/ConfirmBtn");
    EXPECT_EQ(diamonds(), silverPrice() - 1);

    GameDateManager::Instance().AddDiamon(1);
    play(kSilverChest + "shown UIOpenBoxPanel");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(playerCache().m_achievementRecord.iDiamond, store().priceOf(StorePopupType::silver));
}

TEST_F(Store, AChestsBonusIsPaidOnceHoweverThePanelIsHidden) {
    // The panel is hidden at four moments, from almost at once to seconds later, because the bonus
    // must arrive in full and once in each case.
    for (const double seconds : {0.1, 0.8, 2.0, 5.0}) {
        SCOPED_TRACE(seconds);
        diamonds() = silverPrice();
        open(UIPanelID::ID_Store);
        play(kSilverChest);
        // Read after the purchase, since the bonus is credited later than the tap. The limits
        // below stand for 100 to 199, with a little room for float rounding.
        const float before = playerCache().m_fCurYeDiamon;
        engine::Node& background = playtest::shownElement("UIOpenBoxPanel/BG");
        driver().wait(seconds);
        UIPanelManager::Instance().HideHintPanel();
        play("wait 5");

        EXPECT_THAT(playerCache().m_fCurYeDiamon - before, testing::AllOf(testing::Ge(99.9), testing::Le(199.1)));
        // Hiding also has to reset the panel: leftover cells or an icon stopped in mid-movement
        // would show at the next opening.
        EXPECT_EQ(background.at("items/node1").childCount(), 0);
        EXPECT_FALSE(background.at("icon/silver").activeSelf());
        EXPECT_EQ(background.at("icon/silver").localPosition().y, 0);
    }

    diamonds() = silverPrice();
    open(UIPanelID::ID_Store);
    play(kSilverChest);
    const float beforeQuitting = playerCache().m_fCurYeDiamon;
    // Restarting with the panel still up stands for quitting; the bonus that was not yet shown
    // must not be lost.
    start();
    EXPECT_GT(playerCache().m_fCurYeDiamon, beforeQuitting + 99);
}

TEST_F(Store, TheHolyStoreOpensAtTheRuneStage) {
    for (const bool reached : {false, true}) {
        SCOPED_TRACE(reached);
        const std::string lock = reached ? "hidden" : "shown";
        const std::string page = reached ? "shown" : "hidden";
        playerCache().m_HistoryLevel = store().m_funUnlockData.legend - (reached ? 0 : 1);
        open(UIPanelID::ID_Store);
        play(lock + " StorePanel/bg/Single/Shop2/Lock\n tap StorePanel/bg/Single/Shop2\n" + page +
             " StorePanel/bg/ShopScroll2/RefreshTime/Button\n tap StorePanel/bg/CloseBtn");
    }
}

TEST_F(Store, EverySetOfHolyOffersKeepsToItsGroups) {
    open(UIPanelID::ID_Store);
    for (const bool unlocked : {false, true}) {
        playerCache().m_HistoryLevel = unlocked ? 999 : 1;
        for (int set = 0; set < 30; ++set) {
            // The flag asks for a new set and the next frame draws it. Many sets are drawn because
            // a single random one could keep the rules by chance.
            FreeChetsCoolDown::Instance().m_isRefresh = true;
            driver().frame();
            std::map<HolyType, int> groups;
            for (const auto& cell : store().m_listSingleHoly) {
                ++groups[cell->m_holyUnit.holyData.type];
                EXPECT_THAT(kTaskLockedItems, testing::Not(testing::Contains(cell->m_holyUnit.holyData.itemID)));
            }
            // A kind with no offer reads as 0 here. Before the unlock there is no legend offer and
            // at most one debris; after it there are at least one and two.
            EXPECT_EQ(groups[HolyType::Legend] >= 1, unlocked);
            EXPECT_EQ(groups[HolyType::Debris] >= 2, unlocked);
            for (const HolyType type : {HolyType::Gem, HolyType::Spar, HolyType::Ansab}) {
                EXPECT_THAT(groups[type], testing::AnyOf(1, 2));
            }
        }
    }
}

TEST_F(Store, EachKindOfHolyOfferIsChargedAndGranted) {
    diamonds() = 100000;
    openHolyStore();
    const PlayerCache& player = playerCache();
    const AnalyticsResInfo before = GameDateManager::Instance().GetResInfo();
    const int sacks = GameDateManager::Instance().GetItemDataList(2002)->m_iItemNum;

    // Braced lists are evaluated in order, so the purchases happen from left to right, each in the
    // first cell, and the indices below follow that order.
    const std::array bought{buy(HolyType::Legend), buy(HolyType::Debris), buy(HolyType::Gem),
                            buy(HolyType::Spar),   buy(HolyType::Ansab),  buy(HolyType::Item, 2002)};
    EXPECT_EQ(player.m_RuneDataList.at(0)->m_RuneID, bought[0].itemID);
    EXPECT_EQ(GameDateManager::Instance().GetHalidomData(bought[1].itemID)->m_CurHadebrisDataCount, 1);
    EXPECT_EQ(player.m_GemBagList.at(0)->m_iLevel, bought[2].level);
    EXPECT_EQ(player.m_fCurYeDiamon - before.fYellowStone, bought[3].count);
    EXPECT_EQ(player.m_fCurPurDiamon - before.fPurStone, bought[4].count);
    EXPECT_EQ(GameDateManager::Instance().GetItemDataList(2002)->m_iItemNum - sacks, bought[5].count);

    // The cell still holds the item bought last. Tapping it again must not charge, so the spending
    // has to equal the six prices.
    driver().tap(store().m_listSingleHoly[0]->node().at("BuyBtn"));
    float spent = 0;
    for (const HolyData& row : bought) {
        spent += row.price;
    }
    EXPECT_EQ(diamonds(), before.fDiamond - spent) << "the last offer was sold twice";
}

TEST_F(Store, ARefreshTakesItsFeeAndRestocksWhatWasSold) {
    diamonds() = 1000;
    openHolyStore();
    takeEvents();
    buy(HolyType::Spar);
    EXPECT_THAT(takeEvents().at(0)["parameters"]["BuyArtiMark"].get<std::string>(), testing::HasSubstr("SKU:YeStone"));

    const std::string refresh = "tap StorePanel/bg/ShopScroll2/RefreshTime/Button\n";
    // The fee is 20. With 19 the refresh is refused and the first cell stays sold out; with 20 the
    // balance drops to 0 and every cell is for sale again.
    diamonds() = 19;
    play(refresh + "tap UITipsPanel/Window/ConfirmBtn");
    EXPECT_LT(offers()[0], 0);
    diamonds() = 20;
    play(refresh);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_THAT(offers(), testing::Each(testing::Gt(0)));
}

TEST_F(Store, EveryHolyOfferFitsItsCellAndItsDetailsInBothLanguages) {
    for (const char* locale : {"zh_CN", "en_US"}) {
        startIn(locale);
        openHolyStore();
        // Looked up after each restart, since a reference from the previous run might no longer be
        // valid.
        SingleHoly& cell = *store().m_listSingleHoly.at(0);
        for (const HolyData& row : store().m_listHolyData) {
            SCOPED_TRACE(row.id);
            cell.m_holyUnit = {row, true};
            cell.SetHolyUnitUI();
            UIEventMessage::BroadcastEvent(UIEvent::UIStore_TipsPanel, row);
            play("fits StorePanel");
        }
    }
}

TEST_F(Store, WhatCannotBeHeldIsRefusedBeforeCharging) {
    diamonds() = 1000;
    openHolyStore();
    const auto halidom = GameDateManager::Instance().GetHalidomData(50003);
    // A full halidom has no room for another piece, so its debris must be refused.
    halidom->m_CurHadebrisDataCount = halidom->m_MaxHaDebrisCount;
    for (const auto& [type, itemId] : {std::pair{HolyType::Debris, 50003}, std::pair{HolyType::Item, 2001}}) {
        buy(type, itemId);
        play("tap UITipsPanel/Window/ConfirmBtn");
        EXPECT_EQ(diamonds(), 1000);
        EXPECT_GT(offers()[0], 0);
    }
}

TEST_F(Store, HolyOffersSurviveARestartUnlessOneHasLostItsRow) {
    diamonds() = 1000;
    openHolyStore();
    buy(HolyType::Spar);
    const std::vector<int> before = offers();
    // The tasks of the stages that the holy store needs are taken, so that none presents itself at the restart.
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        task->IsGetAward = "1";
    }
    start();
    openHolyStore();
    EXPECT_EQ(offers(), before);

    start();
    // No row has this id. One such entry makes the whole set be drawn anew, so even the first
    // cell, sold before, is positive again. The change has to come before the store page reads the
    // cache.
    playerCache().m_listHolyStoreCacheData.at(5).id = 4321;
    openHolyStore();
    EXPECT_THAT(offers(), testing::AllOf(testing::SizeIs(12), testing::Each(testing::Gt(0))));
    GameDateManager::Instance().Save();
}

} // namespace
} // namespace game
