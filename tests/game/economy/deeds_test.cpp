// The deeds that achievements count and analytics report happen all over the game. These tests do them in play.
#include "economy_test.h"

#include "game/economy/missions/achievement_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/shell/online/games_service.h"
#include "playtest/autoplay/autoplay.h"
#include "services/local/local_files.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Deeds : public EconomyTest {
protected:
    // Replaces the start in EconomyTest with nothing, because the tests here start their own game
    // through startAtStage.
    void SetUp() override {}

    /// Rich, and with every feature introduced, so that no guide or hint interrupts.
    void startAtStage(int stage, const std::vector<int>& party, nlohmann::json more = nlohmann::json::object()) {
        // Each key is a path into the saved state. The update overwrites entries of the same key
        // in the caller's patch, so the stage argument wins over a level given there.
        more.update({{"/m_playerStatue/m_iCurLevel", stage}, {"/m_gameInfo/m_HistoryLevel", stage}});
        for (const char* balance : {"m_fCurGold", "m_iCurDiamond", "m_fCurYeDiamon", "m_fCurPurDiamon"}) {
            more[std::string("/m_playerStatue/") + balance] = 1e12;
        }
        for (const char* feature : {"m_Gem", "m_Rune", "m_Halidom", "m_Rein"}) {
            more[std::string("/m_gameInfo/") + feature] = 1;
        }
        more["/m_GuideList"] = {"OpenGemGuide", "GemGuide", "HalidomGuide", "ArtGuide"};
        start({.statePatch = support::partyPatch(party, more)});
        play("wait 0.1");
        // Reading the events also deletes their file, so this drops what the start reported and
        // leaves the test with its own events.
        takeEvents();
    }

    static const AchievementRecord& counters() { return playerCache().m_achievementRecord; }

    static void slayMonsters() {
        // Walks a copy of the list, because a death may change m_MonsterList while the loop is
        // still running over it.
        for (const auto& monster : std::vector(GameCtrl::Instance().m_MonsterManager->m_MonsterList)) {
            monster->Dead(nullptr);
        }
    }
};

TEST_F(Deeds, GrowingThePartyIsCountedAndReported) {
    startAtStage(149, {101});
    playtest::autoplay(driver(), 400);

    const auto events = takeEvents();
    // Order, repeats and further events do not matter here, because autoplay is free to do more
    // than the deeds listed.
    EXPECT_THAT(namesOf(events),
                IsSupersetOf({"LogBuyHero", "LogHeroGroup", "LogHighUp", "LogLvUpSkill", "LogUsingGem", "LogUpgradeGem",
                              "LogRebuildGem", "LogUpgradeEquip", "LogClickRing", "LogUnlockAchievement"}));
    // Searches from the back for the last group reported, when the party has grown furthest. The
    // pattern wants hero 101 and four more ids from 100 to 199, so a group with an empty place,
    // such as 101,104,110,0,102, fails.
    const auto fullParty = std::find_if(events.rbegin(), events.rend(),
                                        [](const auto& event) { return event["event"] == "LogHeroGroup"; });
    ASSERT_NE(fullParty, events.rend());
    EXPECT_THAT((*fullParty)["parameters"]["Group"].get<std::string>(), testing::MatchesRegex("101(,1[0-9][0-9]){4}"));

    using enum AchievementType;
    // A count of 1 is not enough, so a deed that is counted once and then no more fails.
    for (const AchievementType type : {Skill, Equip, Artifact, Crit, Hero, Harm, HP}) {
        EXPECT_GT(counterOf(counters(), type), 1) << static_cast<int>(type);
    }
}

TEST_F(Deeds, ClearingAStageIsCountedReportedAndRanked) {
    startAtStage(300, {101});
    ASSERT_TRUE(driver().waitFor(
        [] {
            // The condition does the work as well: each time it is asked, it kills the monsters
            // then in the list, until the stage counter moves from 300 to 301.
            slayMonsters();
            return counters().iSite == 301;
        },
        120));
    EXPECT_GT(counters().ikill, 0);
    EXPECT_EQ(counters().iBoss, 1);
    EXPECT_EQ(counters().iWin, 2);
    EXPECT_THAT(namesOf(takeEvents()), IsSupersetOf({"LogTotalDiamondCount", "LogEquipInfo", "LogGemInfo"}));
    // The score is the stage that was cleared, 300, although the stage counter already stands at
    // 301.
    EXPECT_EQ(services::LocalProfile::current().bestScores.at(*GamesService::m_LeaderName), 300);
}

TEST_F(Deeds, PurchasesItemsAndAdvertsAreReported) {
    // With the tasks already claimed, no task popup opens over the elements that the script taps.
    startAtStage(50, {}, {{"/m_listTaskCacheData", support::claimedTasks()}});
    GameDateManager::Instance().GetItemDataList(2002)->m_iItemNum = 1;
    // The order of the steps matters, since each window has to be closed before the next button
    // can be tapped. The final wait gives the advert time to run before the events are read.
    play(R"(tap GamePanel/GS_Fight/FightBtn
            wait 1
            tap GamePanel/FightBag/Ctr/ItemTog
            tap GamePanel/FightBag/ItemShop/ItemSc/ItemUnit[0]/BuyBtn
            tap GamePanel/CurrencyValue/Diamon/ShopBtn
            tap StorePanel/bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit3/BuyBtn
            tap UIStorePopupPanel/bg/frame/btnBuy
            until UIOpenBoxPanel/BG/Continue
            shown UIOpenBoxPanel/BG/items/node7/RewardCell
            tap UIOpenBoxPanel/BG
            tap StorePanel/bg/ShopScroll/Other/Gem/btnGem
            tap UIStorePopupPanel/bg/frame/btnBuy
            expect UIOpenBoxPanel/BG/icon/gem/Name Ruby
            tap UIOpenBoxPanel/BG
            tap StorePanel/bg/CloseBtn
            tap GamePanel/Ctr/Ads/ADBtn
            tap UIAdvertisingPanel/Window/Scroll/Content/Gold/Button
            wait 6)");
    std::vector<std::string> names = namesOf(takeEvents());
    // An achievement may unlock between two purchases, and the exact list below would fail on the
    // extra name.
    std::erase(names, "LogUnlockAchievement");
    // Order and repeats both count: the item gives one event, while the chest, the gem and the
    // advert give two each.
    EXPECT_THAT(names, ElementsAre("LogBuyItem", "LogBuyTreasureBox", "LogBuyTreasureBox", "LogBuyGem", "LogBuyGem",
                                   "LogWatchADS", "LogWatchADS"));
}

TEST_F(Deeds, APrestigeIsCountedAndReportedWithTheStageItLeft) {
    startAtStage(120, {101}, {{"/m_listTaskCacheData", support::claimedTasks()}});
    play("tap GamePanel/Ctr/MenuBtn\n wait 1\n tap GamePanel/Ctr/Menus/ReinBtn\n tap PromotionPanel/ConfirmBtn");
    EXPECT_EQ(counters().iRelife, 1);
    auto events = takeEvents();
    std::erase_if(events, [](const auto& event) { return event["event"] != "LogShadowAgain"; });
    ASSERT_EQ(events.size(), 2U);
    for (const auto& event : events) {
        // Both events must carry 120, the stage at which the prestige was confirmed, not the one
        // from which the player begins again.
        EXPECT_EQ(event["parameters"]["iStageID"], 120);
    }
}

} // namespace
} // namespace game
