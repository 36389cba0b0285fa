/*
 * Plays through the claiming of rewards for tasks, achievements and battle chests in a running
 * game. A test typically writes progress straight into the player cache and then broadcasts the
 * matching UI event, which makes the waiting rewards appear in their bubble. Tapping the bubble
 * opens UIPopupPanel and tapping its background takes the reward, after which balances, claimed
 * marks and bubbles are checked. Some tests start another game or delete the saved one to see
 * which rewards and popups carry over.
 */
#include "economy_test.h"

#include "game/battle_ui/items/fb_item_manager.h"
#include "game/config/gear_tables.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/popup_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/missions/ui_popup_panel.h"

namespace game {
namespace {

class Missions : public EconomyTest {
protected:
    // Looks up the PopupManager afresh on each call, so it also works after a restart has built a
    // new interface. The result is the button inside the bubble, for example taskPopup/Button, and
    // its active state tells whether something waits to be claimed.
    static engine::Node& bubble(const std::string& name) {
        return engine::world().tagged("UIRoot").findInChildren<PopupManager>()->node().at(name + "/Button");
    }

    // Takes whichever reward the bubble offers next; the caller cannot choose one. The bubble has
    // to be showing.
    void claim(const std::string& name) {
        driver().tap(bubble(name));
        play("tap UIPopupPanel/BG");
    }
};

TEST(BattleChest, PrizesChangeAtTheirRolls) {
    using enum OpenTreasureType;
    // Holds both edges of each band: 50 is still a Gem and 51 is already Equip. Out of 100 rolls
    // that makes 50 for Gem, 10 each for Equip and Diamond, and 15 each for Ansab and
    // DestinyCoins. Only the first entry spells out the pair type, and the others take it from
    // there.
    for (const auto& [roll, prize] : {std::pair{1, Gem},
                                      {50, Gem},
                                      {51, Equip},
                                      {60, Equip},
                                      {61, Diamond},
                                      {70, Diamond},
                                      {71, Ansab},
                                      {85, Ansab},
                                      {86, DestinyCoins},
                                      {100, DestinyCoins}}) {
        EXPECT_EQ(battleChestPrize(roll), prize) << roll;
    }
}

TEST_F(Missions, ClaimingEveryTaskUnlocksEverything) {
    PlayerCache& player = playerCache();
    // High enough to reach the site of each task in the list, so that the loop below can claim
    // them one after another without playing.
    player.m_HistoryLevel = 5000;
    player.m_GuideList.emplace_back("ArtGuide");
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        EXPECT_EQ(task->rateOfProgress, kTaskCurrent);
        claim("taskPopup");
        // Stops at the first failure, because each claim takes the next waiting task and the later
        // ones would no longer match the loop.
        ASSERT_TRUE(isClaimed(*task)) << task->id;
    }
    EXPECT_FALSE(bubble("taskPopup").isActive());
    EXPECT_EQ(player.m_achievementRecord.iHero, 10);
    EXPECT_EQ(player.m_RuneUnitCount, 3);
    EXPECT_EQ(player.m_HalidomCount, 6);
    EXPECT_EQ(player.m_ItemDataList.size(), 9U);
    for (const auto& artifact : CfgArtifact::Instance().m_ArtifactEntryList) {
        EXPECT_TRUE(artifact->m_deblocking) << artifact->m_iID;
    }
    EXPECT_FALSE(player.m_RuneDataList.empty());
    EXPECT_FALSE(player.m_GemBagList.empty());
    EXPECT_GT(diamonds(), 0);
}

TEST_F(Missions, AChainIsClaimedLinkByLinkAndReportedOnce) {
    takeEvents();
    // The largest count completes each link of the Kill chain at once, yet the links are still
    // offered one at a time.
    playerCache().m_achievementRecord.ikill = std::numeric_limits<int>::max();
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
    // The second broadcast repeats the first with nothing changed. It must not offer or report the
    // links again.
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);

    int links = 0;
    float earned = 0;
    for (const auto& link : AchievementManager::Instance().m_listAchievementData) {
        if (link->type == AchievementType::Kill) {
            EXPECT_EQ(link->isUnderway, 1);
            claim("achievementPopup");
            earned += static_cast<float>(link->award);
            // SetUp starts the game with 0 diamonds, so the balance is exactly the sum of the
            // awards claimed so far.
            EXPECT_EQ(diamonds(), earned);
            ++links;
        }
    }
    EXPECT_FALSE(bubble("achievementPopup").isActive());
    // One event for each link and no others, so a link reported at both broadcasts would break the
    // size.
    EXPECT_THAT(namesOf(takeEvents()), testing::AllOf(testing::SizeIs(links), testing::Each("LogUnlockAchievement")));

    // Starts again from the saved game. The stars must still show the claimed links, so five links
    // would read X5.
    start();
    open(UIPanelID::ID_Mission);
    // The count past what a float holds exactly is mended at the load, and the window says so first.
    play("tap SaveTrouble/Fate/Window/ConfirmBtn\n"
         "tap MissionPanel/Up/Single/Achievement\n"
         "shown MissionPanel/MissionScroll2/Content/AchievementRow/OkIcon\n"
         "expect MissionPanel/MissionScroll2/Content/AchievementRow/AchStar X" +
         std::to_string(links));
}

TEST_F(Missions, AChestAfterAnInterruptedOneStillOpens) {
    playerCache().m_iFightTreasure = 2;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Treasure, false);
    claim("treasurePopup");
    // The claim has set the first chest opening, and hiding the panel now interrupts it.
    hidePanel(UIPanelID::ID_PopupPanel);

    claim("treasurePopup");
    // The closed chest is drawn with chest_battle. A different sprite shows that the second chest
    // did open, so the interruption left nothing behind that blocks the panel.
    EXPECT_NE(playtest::shownElement("UIPopupPanel/BG/Image").get<engine::Image>().sprite().name(), "chest_battle");
    play("tap UIPopupPanel/BG\n hidden UIPopupPanel");
    // Both chests are used up, including the interrupted one.
    EXPECT_EQ(playerCache().m_iFightTreasure, 0);
}

TEST_F(Missions, AChestThatIsHiddenUnopenedPaysOnce) {
    playerCache().m_fCurGold = 0;
    playerCache().m_iFightTreasure = 20;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Treasure, false);
    // Prizes are rolled, so chests are opened and hidden until one of them pays gold or none are
    // left. The background is never tapped, so the payment comes without the player taking it.
    while (playerCache().m_iFightTreasure > 0 && playerCache().m_fCurGold == 0) {
        driver().tap(bubble("treasurePopup"));
        hidePanel(UIPanelID::ID_PopupPanel);
    }
    // Being paid twice for the same chest would leave 300.
    EXPECT_EQ(playerCache().m_fCurGold, 150);
}

TEST_F(Missions, WaitingTasksPresentThemselvesUntilTheLastIsClaimed) {
    const auto& tasks = TaskManager::Instance().m_listTaskData;
    // Reaching the site of the second task makes the first two tasks wait, hence the two popups
    // below.
    playerCache().m_HistoryLevel = tasks.at(1)->site;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    *PopupManager::m_bIsTempTaskCount = true;
    play("until UIPopupPanel 1\n tap UIPopupPanel/BG\n until UIPopupPanel 1\n tap UIPopupPanel/BG");
    EXPECT_TRUE(isClaimed(*tasks.at(1)));

    // The third task becomes ready after the waiting ones were claimed. The presenting has ended
    // by then, so no popup opens by itself.
    playerCache().m_HistoryLevel = tasks.at(2)->site;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    play("wait 1\n hidden UIPopupPanel");
}

TEST_F(Missions, OnlyTheTasksThatAGameStartsWithPresentThemselves) {
    const int secondSite = TaskManager::Instance().m_listTaskData.at(1)->site;
    // Here the start itself finds the two waiting tasks and presents them; the test sets no flag
    // for it.
    start({.statePatch = support::partyPatch({}, {{"/m_gameInfo/m_HistoryLevel", secondSite}})});
    for (const std::size_t task : {0U, 1U}) {
        play("until UIPopupPanel 1\n tap UIPopupPanel/BG");
        EXPECT_TRUE(isClaimed(*TaskManager::Instance().m_listTaskData.at(task))) << task;
    }
    play("wait 1\n hidden UIPopupPanel");

    // This game starts with no task waiting. The ones reached during play show only their bubble
    // and open no popup.
    start({.statePatch = support::partyPatch({})});
    play("wait 1");
    playerCache().m_HistoryLevel = secondSite;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    play("wait 1\n hidden UIPopupPanel\n shown GamePanel/Bubbles/taskPopup");
}

TEST_F(Missions, WaitingTasksLetADialogBeReadFirst) {
    playerCache().m_HistoryLevel = TaskManager::Instance().m_listTaskData.at(0)->site;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    showShortageTip("TipsDiamond");
    *PopupManager::m_bIsTempTaskCount = true;
    // The popup stays away for as long as the tip is open, and comes by itself once the tip is
    // confirmed.
    play("wait 1\n hidden UIPopupPanel\n tap UITipsPanel/Window/ConfirmBtn\n until UIPopupPanel 1");
}

TEST_F(Missions, EveryTaskAndAchievementFitsItsRowAndItsPopupInBothLanguages) {
    for (const char* locale : {"zh_CN", "en_US"}) {
        startIn(locale);
        for (const auto& task : TaskManager::Instance().m_listTaskData) {
            // Has to be set before the panel opens, so that the rows are drawn in this state when
            // their fit is measured.
            task->rateOfProgress = kTaskCurrent;
        }
        open(UIPanelID::ID_Mission);
        play("tap MissionPanel/Up/Single/Task\n fits MissionPanel\n tap MissionPanel/Up/Single/Achievement");
        open(UIPanelID::ID_PopupPanel);
        auto& popup = playtest::shownElement("UIPopupPanel").get<UIPopupPanel>();
        for (const auto& task : TaskManager::Instance().m_listTaskData) {
            // Refills the open popup directly instead of claiming, so each text can be measured
            // without changing the game.
            popup.SetPopupData(*task);
            play("fits UIPopupPanel");
        }
        const AchievementManager& achievements = AchievementManager::Instance();
        for (std::size_t i = 0; i < achievements.m_listAchievementData.size(); ++i) {
            popup.SetPopupData(*achievements.m_listAchievementData[i]);
            // The front row is filled with each achievement in turn, so links that a chain is not
            // showing at the moment are measured too.
            achievements.UpdateAchievementUI(achievements.m_listAchievementUI.front(), i);
            play("fits UIPopupPanel\n fits MissionPanel");
        }
    }
}

TEST_F(Missions, LateChestGoldDoesNotOverflow) {
    playerCache().m_iCurLevel = 5000;
    playerCache().m_iFightTreasure = 20;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Treasure, false);
    while (playerCache().m_iFightTreasure > 0 && playerCache().m_fCurGold < 1e6f) {
        claim("treasurePopup");
        play("tap UIPopupPanel/BG");
    }
    // The product is 6.075e9, beyond the 2,147,483,647 that a 32-bit int can hold. Near that size
    // a float moves in steps of 512, so the tolerance leaves room for rounding.
    EXPECT_NEAR(playerCache().m_fCurGold, 5000 * 4050000.0 * 0.3, 1e4);
}

TEST_F(Missions, ANewGameInheritsNoRewardsOfTheDeletedOne) {
    playerCache().m_achievementRecord.ikill = 1000000;
    playerCache().m_HistoryLevel = 50;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    ASSERT_FALSE(PopupManager::m_achievementDatas->empty());

    const engine::Handle<GameDateManager> oldGame = GameDateManager::Instance();
    oldGame->DelectSaveInfo();
    // The handle turns empty when the old manager is gone. Asking only whether a manager exists
    // would succeed at once, while the old one is still there.
    ASSERT_TRUE(driver().waitFor([&] { return !oldGame && GameDateManager::Exists(); }));
    play("wait 2");
    // The list is static, so it does not disappear together with the objects of the old game.
    EXPECT_TRUE(PopupManager::m_achievementDatas->empty());
    EXPECT_FALSE(bubble("achievementPopup").isActive());
    EXPECT_FALSE(bubble("taskPopup").isActive());
}

} // namespace
} // namespace game
