/*
 * Plays the whole game through scripted taps and checks what its menus, settings and background
 * work leave behind: the save on disk, the sound, the scenery, the balances and the panel on show.
 * Each test starts its own game, usually at a chosen stage, and then alternates between play,
 * which runs script lines in order, and direct looks at the game's singletons. A start without a
 * state patch resumes what the test's earlier run saved, which is how several tests prove that
 * something lasted.
 */
#include "engine/ui/input.h"
#include "game/economy/billing/billing_bridge.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/scene/touch_move.h"
#include "game/frame/text/text_controller.h"
#include "game/shell/online/games_service.h"
#include "game/state/time/server_time_info.h"
#include "shell_test.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using Menus = ShellTest;

// Both scripts end in a line break, so that further commands can be appended directly. kDeleteSave
// expects the settings panel to be open already.
constexpr const char* kOpenSettings = "tap GamePanel/Ctr/MenuBtn\n tap GamePanel/Ctr/Menus/SetBtn\n";
constexpr const char* kDeleteSave = "tap SetPanel/Window/Danger/DeleteBtn\n tap DeleteSavePanel/Window/DeleteBtn\n";

/// Whether the game has written its save since this was last asked.
bool hasSaved() {
    // remove returns true only if a file was there, and deleting it resets the answer. A second
    // call without a save between them therefore gives false, and a test also calls this just to
    // discard an older save.
    return std::filesystem::remove(GameDateManager::savePath());
}

TEST_F(Menus, TheExitButtonSavesAndQuits) {
    startAt(1);
    hasSaved();
    play("back\n tap EixtPanel/Window/CloseBtn");
    // The close button answers the question with no: it must neither save nor quit. Had it saved,
    // the file would be gone after this check and could not be mistaken for the exit button's save
    // below.
    EXPECT_FALSE(hasSaved() || driver().hasQuit());
    play("back\n tap EixtPanel/Window/ExitBtn");
    EXPECT_TRUE(hasSaved());
    EXPECT_TRUE(driver().hasQuit());
}

TEST_F(Menus, TheGameSavesEveryTwoMinutesAndWhenFocusChanges) {
    startAt(1);
    hasSaved();
    // The two waits straddle the interval of 120 seconds: nothing may be written at 119, and the
    // save must be there by 121.
    play("wait 119");
    EXPECT_FALSE(hasSaved());
    play("wait 2");
    EXPECT_TRUE(hasSaved());
    play("away 1");
    EXPECT_TRUE(hasSaved());
    // The second absence follows directly on the save made by the first, so it must not write the
    // file again.
    play("away 1");
    EXPECT_FALSE(hasSaved()) << "it has just saved";
}

TEST_F(Menus, TheHomeAndMenuKeysSaveWhileTheyAreDown) {
    startAt(1);
    for (const engine::Key key : {engine::Key::Home, engine::Key::Menu}) {
        hasSaved();
        // The key goes down twice with no release between, and each of the two frames must write
        // its own save, because hasSaved deletes the file every time. The frame of the release
        // must write none.
        for (const bool down : {true, true, false}) {
            engine::input().feed(engine::KeyInput{key, down});
            driver().frame();
            EXPECT_EQ(hasSaved(), down);
        }
    }
}

TEST_F(Menus, OnlyTheOrdinaryLoaderWaitsForItsBar) {
    startAt(1);
    // The first element names its type because the braces after it take theirs from it. After one
    // second the ordinary loader must still be the current scene, while the quick one has already
    // given way to the battle.
    for (const auto& [loader, waits] : {std::pair{kLoaderScene, true}, {kQuickLoaderScene, false}}) {
        engine::world().loadScene(loader);
        play("wait 1");
        EXPECT_EQ(engine::world().sceneName(), waits ? loader : kBattleScene);
        play("until GamePanel 6");
    }
}

TEST_F(Menus, TheRankListFillsItsSpareLinesWithDashes) {
    startAt(1);
    showPanel(UIPanelID::ID_RankPanel);
    engine::input().feed(engine::KeyInput{engine::Key::A});
    play("wait 0.5\n fits RankingPanel");
    const auto levels = playtest::shownElement("RankingPanel/Window/Levels").allInChildren<engine::Text>();
    // The second text still holds a level, and the third is already a spare line.
    EXPECT_EQ(levels.at(1)->text(), "300");
    EXPECT_EQ(levels.at(2)->text(), "--");
    play("tap RankingPanel/Window/CloseBtn\n hidden RankingPanel");
}

TEST_F(Menus, TheReadyPanelLeadsToTheBattle) {
    startAt(1, {{"/m_playerStatue/m_iIsFighting", 0}});
    // The panel is built here from a template, with its buttons 300 units apart so that each tap
    // meets only its own. StartBtn comes last because it leads away to the battle, after BackBtn
    // has shown the main panel.
    engine::instantiate(engine::parseTemplate(R"(<Node name="Ready"><UIReadyPanel/>
            <Node name="BackBtn" style="GreenButton" at="0 -300"/>
            <Node name="SelectBtn" style="GreenButton" at="0 300"/>
            <Node name="StartBtn" style="GreenButton"/></Node>)"),
                        UIPanelManager::Instance().node());
    play("wait 0.1\n tap Ready/SelectBtn\n tap Ready/BackBtn\n shown MainPanel\n tap Ready/StartBtn\n shown GamePanel");
}

TEST_F(Menus, ANumberOfDigitPicturesRisesOverItsTargetAndReturnsToThePool) {
    startAt(1);
    const engine::Node& target = engine::world().tagged("GameCtrl");
    const engine::TemplateRef source = Util::LoadPrefabs(Define::PrefabsPath + "DigitNumber");
    // Between them, every character that an amount can have.
    for (const bool crit : {false, true}) {
        for (const std::string text : {"0.1234", "56789K", "MBTACD", "EFGH"}) {
            engine::Node& number = PoolManager::Instance().GetGameObject(-1, source);
            number.get<TextController>().SetImagePos(&target, text, crit);
            const float startHeight = number.position().y;
            play("wait 0.2");
            std::string shown;
            for (const auto* digit : number.allInChildren<engine::Image>()) {
                // Each picture is named after its character, so the names joined in child order
                // must spell the amount again.
                shown += digit->sprite().name();
            }
            EXPECT_EQ(shown, text);
            EXPECT_GT(number.position().y, startHeight + 50);
            // After 0.4 seconds in all the number must be inactive again, which is how the pool
            // gets it back for the next round of the loop.
            play("wait 0.2");
            EXPECT_FALSE(number.isActive());
        }
    }
}

TEST_F(Menus, ARepeatedFocusEventPaysOneAbsenceOnce) {
    startAt(12);
    play("away 600\n tap UIOffLinePanel/Window/ConfirmBtn");
    // The reward for the 600 seconds has been confirmed by now. A further focus event with no
    // absence before it must not offer it again.
    engine::world().focusChanged(true);
    play("hidden UIOffLinePanel");
}

TEST_F(Menus, ALateTimeServerNeitherLosesNorDoublesTheGoldForTimeAway) {
    constexpr std::int64_t kBackAt = 1'800'003'840;
    const std::string silent = dataFolder() + "/silent.json";
    // The stream is a temporary that closes at the end of this statement, so the settings are
    // completely written before a start reads them. They name a single time server on the local
    // machine, from which no answer is expected.
    std::ofstream(silent) << R"({"time_servers": [{"host": "127.0.0.1", "port": 1}]})";
    startAt(50);

    // A whole run without an answer, and with saves, forgets nothing.
    start({.settingsFile = silent, .clock = kBackAt - 1280});
    play("wait 2\n hidden UIOffLinePanel");

    // This run begins 1280 seconds after the previous silent one. Without a server's time no
    // reward may be offered, however long the game waits.
    start({.settingsFile = silent, .clock = kBackAt});
    play("wait 20\n hidden UIOffLinePanel");
    for (int server = 1; server <= 2; ++server) {
        // Both servers report the 20 seconds that the run has already waited. Two answers must
        // still lead to one reward of 192K.
        ServerTimeInfo::Instance().accept(server, {.timenow = kBackAt + 20});
    }
    play("wait 1\n expect UIOffLinePanel/Window/GoldValue 192K\n tap UIOffLinePanel/Window/ConfirmBtn");

    // Ten seconds after the reported time the game starts once more, and the absence that was just
    // paid must not come back.
    start({.clock = kBackAt + 30});
    play("wait 2\n hidden UIOffLinePanel");
}

TEST_F(Menus, SwitchingSoundOffShowsOnItsMarkAndLeavesTheMusicPlaying) {
    startAt(1);
    play(std::string(kOpenSettings) + "tap SetPanel/Window/Sound/Toggle");
    const AudioController& audio = AudioController::Instance();
    EXPECT_TRUE(audio.BGMAudioSource->isPlaying());
    // The sound switch silences the volume of the fight alone; the music is stopped only by its
    // own switch below.
    EXPECT_EQ(*AudioController::m_iFightVolume, 0);

    play("tap SetPanel/Window/Music/Toggle");
    EXPECT_FALSE(audio.BGMAudioSource->isPlaying());

    const auto mark = [] {
        return playtest::shownElement("SetPanel/Window/Sound/Toggle").get<engine::Image>().sprite().name();
    };
    EXPECT_EQ(mark(), "checkbox_off");
    // The mark must be off in the new run as well, so the choice has to come from the save and not
    // from memory.
    start();
    play(kOpenSettings);
    EXPECT_EQ(mark(), "checkbox_off");
    play("tap SetPanel/Window/Sound/Toggle");
    EXPECT_EQ(mark(), "checkbox_on");
}

TEST_F(Menus, DeletingTheSaveGivesExactlyAFirstGame) {
    const auto progress = [this] {
        nlohmann::json save = nlohmann::json::parse(driver().state());
        // These fields follow the clock, so two games that are otherwise equal would differ in
        // them.
        for (const char* clock : {"m_OffLineTime", "m_OnLineTime", "m_CurRefreshTime"}) {
            save["m_gameInfo"].erase(clock);
        }
        save.erase("m_listHolyStoreCacheData"); // drawn at random
        return save;
    };
    start();
    const nlohmann::json firstGame = progress();

    // The old game gets diamonds, a relic's fragments, some play and a changed sound setting, so
    // that anything the deletion overlooks shows up in the comparison.
    startAt(7, {{"/m_playerStatue/m_iCurDiamond", 900}, {"/m_HalidomdataList/0/m_CurHadebrisDataCount", 5}});
    playtest::autoplay(driver(), 20);
    play(std::string(kOpenSettings) + "tap SetPanel/Window/Sound/Toggle\n" + kDeleteSave);
    play("until Guide/Step/GuideBtn");
    // An empty patch means that the two states are equal; if they are not, the failure lists the
    // paths that differ.
    EXPECT_EQ(nlohmann::json::diff(firstGame, progress()), nlohmann::json::array());

    // Resuming checks that the fresh state also went to disk and did not merely replace the old
    // one in memory.
    start();
    nlohmann::json resumed = progress();
    resumed["m_achievementRecord"]["iWin"] = firstGame["m_achievementRecord"]["iWin"]; // every start counts one
    EXPECT_EQ(nlohmann::json::diff(firstGame, resumed), nlohmann::json::array());
}

TEST_F(Menus, DeletingTheSaveAsksFirstAndEveryOtherAnswerKeepsIt) {
    const auto saveFile = [] {
        std::ifstream file(GameDateManager::savePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    startAt(12, {{"/m_listTaskCacheData", support::claimedTasks()}});
    GameDateManager::Instance().Save();
    const std::string saved = saveFile();
    ASSERT_FALSE(saved.empty());
    play(kOpenSettings);
    // The answers are the two buttons, a tap at an offset from the dialog's centre, a tap on its
    // text and the back key. Each must close the dialog, leave the settings open beneath it and
    // keep the file byte for byte. The waits add up to five seconds, far less than the two minutes
    // between the game's regular saves.
    for (const char* answer : {"tap DeleteSavePanel/Window/KeepBtn", "tap DeleteSavePanel/Window/CloseBtn",
                               "tap DeleteSavePanel 0 800", "tap DeleteSavePanel/Window/Text", "back"}) {
        play("tap SetPanel/Window/Danger/DeleteBtn\n shown DeleteSavePanel");
        play(answer);
        play("wait 1\n hidden DeleteSavePanel\n hidden EixtPanel\n shown SetPanel");
        EXPECT_EQ(engine::world().sceneName(), kBattleScene) << answer;
        EXPECT_EQ(saveFile(), saved) << answer;
        EXPECT_EQ(playerCache().m_iCurLevel, 12) << answer;
    }
    play(kDeleteSave);
    play("until Guide/Step/GuideBtn");
    EXPECT_EQ(playerCache().m_iCurLevel, 1);
    EXPECT_EQ(playerCache().m_GuideList, std::vector<std::string>{"Guider"});
}

TEST_F(Menus, TheGameAfterADeletedSaveInheritsNoCameraLockAndNoLoweredSound) {
    const auto held = [] {
        // The tuple holds copies, so atFirst keeps its values while the game goes on changing the
        // originals.
        return std::tuple(*TouchMove::m_bIsRest, *TouchMove::m_bIsFlag, *AudioController::m_bIsVolume,
                          *AudioController::m_iFightVolume, AudioController::Instance().BGMAudioSource->volume());
    };
    start();
    play("until Guide/Step/GuideBtn");
    const auto atFirst = held();

    startAt(7, {{"/m_listTaskCacheData", support::claimedTasks()}});
    play("tap GamePanel/GS_Fight/FightBtn");
    showPanel(UIPanelID::ID_Setting);
    // Without this check the test could pass for nothing: the open bag and the settings must
    // really have changed one of the values before the deletion is expected to restore them. Both
    // readings are taken when the first guide shows its button.
    ASSERT_NE(held(), atFirst);
    play(std::string("wait 0.5\n") + kDeleteSave + "until Guide/Step/GuideBtn");
    EXPECT_EQ(held(), atFirst);
}

TEST_F(Menus, APrestigeAtStage120PaysAndStartsAPlayableRun) {
    startAt(120, {{"/m_gameInfo/m_Rein", 1}});
    playtest::autoplay(driver(), 30);
    // Autoplay may have moved the stage, so it is set back to 120 before the award is read.
    playerCache().m_iCurLevel = 120;
    play(R"(tap GamePanel/Ctr/MenuBtn
            tap GamePanel/Ctr/Menus/ReinBtn
            expect PromotionPanel/Award/PurDimon/Frame/value 5.76K)");
    // The balances are read right before the confirming tap, so the differences are the award
    // alone: 5760 purple, shown as 5.76K, and half as many yellow.
    const float purple = playerCache().m_fCurPurDiamon;
    const float yellow = playerCache().m_fCurYeDiamon;
    play("tap PromotionPanel/ConfirmBtn");
    EXPECT_EQ(playerCache().m_fCurPurDiamon - purple, 5760);
    EXPECT_EQ(playerCache().m_fCurYeDiamon - yellow, 2880);

    // The new run begins at stage 1 with no gold and nobody on the field. Autoplay then has to get
    // past the first stage from there, which shows that the reset left nothing locked.
    play(R"(until MainPanel
            saved /m_playerStatue/m_iCurLevel 1
            saved /m_playerStatue/m_fCurGold 0
            saved /m_FightHeroIndexList []
            wait 1
            tap MainPanel/FightBtn
            autoplay 300)");
    EXPECT_GT(playerCache().m_iCurLevel, 1);
}

TEST_F(Menus, OnlyAnotherVersionInTheShopBringsUpTheUpdateNotice) {
    // A listing that differs only in case, or that is no version number at all, must not prompt;
    // 1.1 against 1.0-beta must.
    for (const auto& [listed, prompts] : {std::pair{"1.0-BETA", false}, {"varies with device", false}, {"1.1", true}}) {
        startAt(1);
        *BillingBridge::m_CurVer = "1.0-beta";
        *BillingBridge::m_PlayStoreVer = listed;
        play("wait 11");
        // The notice is hidden on purpose: with 1.1 listed it has to be back a tenth of a second
        // later, and otherwise it must stay away.
        hidePanel(UIPanelID::ID_VersionPanel);
        play("wait 0.1\n fits");
        EXPECT_EQ(isOpen(UIPanelID::ID_VersionPanel), prompts) << listed;
    }
}

TEST_F(Menus, TheSceneryFollowsTheStageAndChangesBehindAFlash) {
    const auto scenery = [] { return engine::world().findNamed("level")->subtree().at(1)->siblingIndex(); };
    // The cases fit four sceneries of 30 stages each: 29 lies in the first, 31 in the second, 119
    // in the fourth with index 3, and 121 wraps round to 0.
    for (const auto& [stage, expected] : {std::pair{29, 0}, {31, 1}, {121, 0}, {119, 3}}) {
        startAt(stage);
        EXPECT_EQ(scenery(), expected) << stage;
    }

    const auto& flash = engine::world().findNamed("SceneryFade/Flash")->get<engine::Image>();
    EXPECT_EQ(flash.alpha(), 0);
    playerCache().m_iScenesIndex = 3;
    // The last start left scenery 3, so this change must wrap to 0. No frame runs before the
    // checks: the scenery has to change in the same call that brings the flash to full strength,
    // or the switch would be seen.
    UIEventMessage::BroadcastEvent(UIEvent::Buffer);
    EXPECT_EQ(scenery(), 0);
    EXPECT_EQ(flash.alpha(), 1);
    hidePanel(UIPanelID::ID_GamePanel);
    EXPECT_FALSE(playtest::reaches(flash.node(), engine::kScreenBox.centre())) << "taps pass through the flash";
    play("wait 2.1");
    EXPECT_EQ(flash.alpha(), 0);
}

TEST_F(Menus, TheFightPaysOnBehindTheMenuWithoutCoinsFlyingOverIt) {
    startAt(1);
    play("tap GamePanel/Ctr/MenuBtn\n tap GamePanel/Ctr/Menus/MainBtn");
    engine::Node& flights = *engine::world().findNamed("CoinFlights");
    ASSERT_TRUE(driver().waitFor([&] { return flights.childCount() > 0; }));
    // A coin is in flight but not shown while the main panel is open, and the gold must keep
    // rising all the same.
    EXPECT_FALSE(engine::isShown(flights.child(0)));
    const float gold = playerCache().m_fCurGold;
    play("wait 1");
    EXPECT_GT(playerCache().m_fCurGold, gold);

    play("tap MainPanel/FightBtn");
    ASSERT_TRUE(driver().waitFor([&] { return flights.childCount() > 0; }));
    EXPECT_TRUE(engine::isShown(flights.child(0)));
}

TEST_F(Menus, TheSettingsSayWhenThePlayerIsSignedOut) {
    startAt(1);
    play(std::string(kOpenSettings) + "wait 1\n hidden SetPanel/Window/SignInBtn/SignedOut");
    // The player counts as signed in until this call. Afterwards the settings show the mark, and
    // the rank button brings up a tip instead of a list.
    GamesService::SignOut();
    play(R"(wait 1
            shown SetPanel/Window/SignInBtn/SignedOut
            tap SetPanel/Window/RankBtn
            fits GamesTipPanel
            tap GamesTipPanel/Window/ConfirmBtn
            hidden GamesTipPanel)");
}

TEST_F(Menus, AShortageTipShowsItsCurrency) {
    startAt(1);
    for (const auto& [key, icon] : {std::pair{"TipsGold", "gold"},
                                    {"TipsDiamond", "diamond"},
                                    {"TipsSpar", "yellow_diamond"},
                                    {"TipsAnasb", "purple_diamond"}}) {
        showShortageTip(key);
        EXPECT_EQ(playtest::shownElement("UITipsPanel/Window/Icon").get<engine::Image>().sprite().name(), icon);
        play("fits UITipsPanel\n tap UITipsPanel/Window/ConfirmBtn\n hidden UITipsPanel");
    }
}

} // namespace
} // namespace game
