// What a player has earned must still be there after the game has ended, in good order or not.
#include "engine/base/durable_file.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/free_chets_cool_down.h"
#include "game/state/time/server_time_info.h"
#include "game/state/time/time_rewards.h"
#include "playtest/autoplay/autoplay.h"
#include "support/game_test.h"
#include "support/party_patch.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kFirstStart = playtest::Options{}.clock;

class Restart : public support::GameTest {
protected:
    /// Every feature has been introduced and every task claimed, so that no guide, hint or task interrupts.
    void startAtStage(int stage, const std::vector<int>& party, nlohmann::json more = nlohmann::json::object()) {
        // update overwrites, so the stage given here wins over one in more.
        more.update({{"/m_playerStatue/m_iCurLevel", stage}, {"/m_gameInfo/m_HistoryLevel", stage}});
        more["/m_listTaskCacheData"] = support::claimedTasks();
        for (const char* feature : {"m_Gem", "m_Rune", "m_Halidom", "m_Rein"}) {
            more[std::string("/m_gameInfo/") + feature] = 1;
        }
        more["/m_GuideList"] = {"Guider",       "ActiveSkill", "MainGuide",    "ShopGuide",
                                "OpenGemGuide", "GemGuide",    "HalidomGuide", "ArtGuide"};
        start({.statePatch = support::partyPatch(party, more)});
    }

    /// Ends the game with only what is on the disk now.
    void kill() {
        // The order matters: stop() may still write the save, so the bytes are read before it and
        // put back after it. The next start then finds what was on the disk at the moment of the
        // kill.
        const std::string path = GameDateManager::savePath();
        const std::string bytes = engine::readWholeFile(path);
        stop();
        engine::replaceFile(path, bytes);
    }

    /// The save without what every start changes, and the stats that a start works out from it.
    Json progress() {
        Json save = Json::parse(driver().state());
        for (const char* clock : {"m_OffLineTime", "m_OnLineTime"}) {
            save["m_gameInfo"].erase(clock);
        }
        save["m_achievementRecord"].erase("iWin");
        for (Json& hero : save["m_HeroSaveDataList"]) {
            hero["m_imHeroData"].erase("m_HpPer");
        }
        for (const auto& hero : playerCache().m_AllHeroList) {
            const HeroMoreData& stats = hero->m_HeroData;
            // Keyed by hero id, so that a difference names the hero it belongs to. These numbers
            // are taken from the running heroes and not from the save, which shows whether a start
            // works them out again correctly.
            save["derived"][std::to_string(hero->id())] = {
                {"hp", stats.m_fCurHeroHP},
                {"damage", stats.m_fCurHeroDMG},
                {"price", stats.m_fRealUpCost},
                {"stars", hero->m_StarLvMul},
                {"suits", hero->m_GemSuitSkillList.size()},
                {"artifacts", hero->m_ArtSKillList->size()},
                {"bonusHp", hero->m_GemPropSum.m_HpPer + hero->m_EquPropSum.m_HpPer},
                {"bonusDamage", hero->m_GemPropSum.m_DmgPer + hero->m_EquPropSum.m_DmgPer}};
        }
        return save;
    }
};

TEST_F(Restart, KeepsAllThatARichPlayerBoughtClaimedAndDressed) {
    startAtStage(150, {101},
                 {{"/m_playerStatue/m_fCurGold", 1e12},
                  {"/m_playerStatue/m_iCurDiamond", 1e5},
                  {"/m_playerStatue/m_fCurYeDiamon", 1e6},
                  {"/m_playerStatue/m_fCurPurDiamon", 1e6},
                  {"/m_playerStatue/m_iFightTreasure", 3},
                  {"/m_HalidomdataList/2/m_CurHadebrisDataCount", 1000}});
    for (int box = 0; box < 8; ++box) {
        GameDateManager::Instance().RandEqu(6, 2);
        GameDateManager::Instance().RandGem();
    }
    playtest::autoplay(driver(), 400);
    const Json before = progress();
    // Guards the comparison below: if no hero had equipment, gems or rune skills, a restart that
    // lost them would go unnoticed.
    for (const char* list : {"m_EquSaveDataList", "m_GemSaveDataList", "m_RuneSkillList"}) {
        EXPECT_TRUE(
            std::ranges::any_of(before["m_HeroSaveDataList"], [&](const Json& hero) { return !hero[list].empty(); }))
            << "the player never filled " << list;
    }

    start();
    // The diff of equal saves is an empty array; otherwise the failure prints the paths that
    // changed.
    EXPECT_EQ(Json::diff(before, progress()), Json::array());
}

TEST_F(Restart, KeepsUnconfirmedGoldThroughAKillAndPaysItOnce) {
    // 3840 seconds are 64 minutes, and 192K for them is 3000 gold a minute.
    constexpr std::int64_t kBackAt = kFirstStart + 3840;
    startAtStage(50, {});
    const float gold = playerCache().m_fCurGold;
    start({.clock = kBackAt});
    play("wait 1\n expect UIOffLinePanel/Window/GoldValue 192K");
    GameDateManager::Instance().Save();
    kill();
    // The clock stands still, so no new time away is earned. The first run must pay the gold that
    // was never confirmed, and the second must not pay it again.
    for (int run = 0; run < 2; ++run) {
        start({.clock = kBackAt});
        play("wait 1\n hidden UIOffLinePanel");
        EXPECT_EQ(playerCache().m_fCurGold, gold + 192'000);
    }
}

TEST_F(Restart, AKillWhileTheGoldForTimeAwayWaitsLosesNoneAndCountsNoSecondTwice) {
    constexpr float kRefresh = 40'000;
    // 3840 and 1280 are 30 and 10 times 128, which keeps these times on the steps of the saved
    // stamps.
    constexpr std::int64_t kSavedAt = kFirstStart - 3840;
    constexpr std::int64_t kRestartAt = kFirstStart + 1280;
    struct Case {
        const char* waits;
        std::vector<int> party;
        int stage;
        const char* script;
    };
    // No hero earns at stage 50 without a party; stage 10 starts the gems' guide, which sets the panel aside. The
    // saved stamps step in 128 s, and so do the times played here.
    for (const auto& [waits, party, stage, script] :
         {Case{"on the panel", {}, 50, "wait 128"}, Case{"behind a guide", {101}, 10, "wait 128"},
          Case{"behind a guide, with more time away", {101}, 10, "wait 64\n away 640\n wait 64"}}) {
        SCOPED_TRACE(waits);
        start({.statePatch = support::partyPatch(party, {{"/m_playerStatue/m_iCurLevel", stage},
                                                         {"/m_gameInfo/m_HistoryLevel", stage},
                                                         {"/m_gameInfo/m_OffLineTime", kSavedAt},
                                                         {"/m_gameInfo/m_CurRefreshTime", kRefresh}})});
        play(script);
        const float waiting = GameDateManager::Instance().tmpValue;
        ASSERT_GE(waiting, offlineGold(64, stage));
        // Only the case without a party shows the panel; in the others the gold must wait unseen.
        EXPECT_EQ(UIPanelManager::Instance().isShown(UIPanelID::ID_OffLinePanel), party.empty());

        const std::int64_t diedAt = ServerTimeInfo::Instance().now();
        GameDateManager::Instance().Save();
        // What waited has to be in the balance right after the restart, before anything is
        // confirmed.
        const float kept = playerCache().m_fCurGold + waiting;
        kill();

        start({.clock = kRestartAt});
        EXPECT_FLOAT_EQ(playerCache().m_fCurGold, kept);
        play("wait 1");
        // Both times become floats before they are subtracted, to round as the stamps do: a float
        // holding present-day Unix seconds moves in steps of 128. After 128 s of play 1152 s
        // remain, or 19.2 minutes; the case with more time away plays 768 s and leaves 512.
        EXPECT_FLOAT_EQ(GameDateManager::Instance().tmpValue,
                        offlineGold((static_cast<float>(kRestartAt) - static_cast<float>(diedAt)) / 60, stage))
            << "only the time since the save is away";
        // From the first save to the restart are 3840 + 1280 = 5120 s, so about 34880 of the 40000
        // should remain. Time counted twice would miss by far more than the 3 s allowed.
        EXPECT_NEAR(FreeChetsCoolDown::Instance().m_CurRefreshTime,
                    kRefresh - static_cast<float>(ServerTimeInfo::Instance().now() - kSavedAt), 3)
            << "every second since the first save comes off the refresh once";
    }
}

TEST_F(Restart, KeepsTheHolyStoresRefreshThatNobodyHasLookedAt) {
    Json soldOut;
    for (int cell = 0; cell < 12; ++cell) {
        // ordered_json compares objects with their keys in order, so id has to come before
        // bIsHave, as in the save.
        soldOut.push_back({{"id", 1040}, {"bIsHave", false}});
    }
    startAtStage(50, {}, {{"/m_listHolyStoreCacheData", soldOut}, {"/m_gameInfo/m_CurRefreshTime", 5}});
    const auto offersAfterARestart = [this] {
        start();
        play("wait 1\n tap GamePanel/CurrencyValue/Diamon/ShopBtn");
        return progress()["m_listHolyStoreCacheData"];
    };
    // The first restart comes before the refresh is due and must bring back the sold-out offers
    // unchanged.
    EXPECT_EQ(offersAfterARestart(), soldOut);
    // The refresh falls due while the store is closed. The restart that follows must still show
    // new offers, so it may not depend on the panel having been opened.
    play("tap StorePanel/bg/CloseBtn\n wait 5");
    EXPECT_EQ(offersAfterARestart().at(0)["bIsHave"], true);
}

TEST_F(Restart, OpensTheChestThatWasShownWhenThePlayerQuit) {
    startAtStage(50, {}, {{"/m_playerStatue/m_iFightTreasure", 1}});
    // The count is already 0 in the save while the chest is still shown, so the count alone can no
    // longer tell a restart that a chest is owed.
    play("wait 1\n tap GamePanel/Bubbles/treasurePopup/Button\n saved /m_playerStatue/m_iFightTreasure 0");
    const auto possessions = [this] {
        const Json save = progress();
        return Json{save["m_playerStatue"], save["m_HeroSaveDataList"], save["m_ItemDataList"]};
    };
    const Json unopened = possessions();
    start();
    // Nothing is played after the start, so a change here can only come from the chest being
    // opened by the restart.
    EXPECT_NE(possessions(), unopened);
}

} // namespace
} // namespace game
