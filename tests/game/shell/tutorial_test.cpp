/*
 * Runs the tutorial's guides and feature hints in the whole game and checks that they start at the
 * right moment, fit on the screen, pay their gifts once and leave the game playable. The fixture
 * brings the game to the moment that starts a guide, and playtest::followGuide or the script's
 * guide command then taps through it. Guides, hints and the offline reward compete for the screen,
 * so several tests start one while another is showing and check which waits. GuideManager's
 * skippedSteps tells whether a step failed to find its element.
 */
#include "engine/base/parse.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/shell/ui_new_hint_panel.h"
#include "game/shell/ui_off_line_panel.h"
#include "playtest/guide.h"
#include "shell_test.h"
#include "support/state_rig.h"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

using testing::Contains;

constexpr const char* kBag = "GamePanel/GS_Fight/FightBtn";
constexpr const char* kCloseHint = "tap UIHint/Window/CloseBtn";

class Tutorial : public ShellTest {
protected:
    /// Follows the running guide, and the one that its chest or box leads to, for at most that many taps.
    int followThroughBox(int mostTaps = 100) {
        int taps = playtest::followGuide(driver(), mostTaps);
        // Fewer taps than allowed means that the guide has ended. If a box is open then, it is
        // opened and the guide after it gets the rest: with 5 taps allowed and 3 used, 2 remain.
        // The taps on the box itself are not counted. A result below mostTaps therefore means that
        // nothing is left to follow.
        if (taps < mostTaps && isOpen(UIPanelID::ID_OpenBoxPanel)) {
            play("until UIOpenBoxPanel/BG/Continue\n tap UIOpenBoxPanel/BG");
            taps += playtest::followGuide(driver(), mostTaps - taps);
        }
        return taps;
    }

    /// Begins at the moment in the game that starts the guide.
    void startAtGuide(const std::string& name) {
        if (name == "Guider") {
            // The game is stopped before its save is removed, so that it cannot write the file
            // again; a start without a save begins the first guide.
            stop();
            std::filesystem::remove(dataFolder() + "/" + GameDateManager::m_DataFileName);
            start();
        } else if (name == "ShopGuide") {
            // startAt leaves the first guides marked as over, so the two flags are set back to 0
            // here.
            startAt(2, {{"/m_gameInfo/m_ShopGuide", 0}, {"/m_gameInfo/m_MainGuide", 0}});
        } else if (name == "OpenGemGuide") {
            startAt(10);
        } else if (name == "ActiveSkill") {
            // With m_iLowLv at 6 the hero is one purchase short of the guide, and a single tap on
            // its level button brings it.
            startAt(1, {{"/m_gameInfo/m_IActiceSkillGuide", 0}, {"/m_HeroSaveDataList/0/m_imHeroData/m_iLowLv", 6}});
            driver().tap(kBag);
            play("wait 1\n tap GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/GradeBtn/LvBtn");
        } else if (name == "HalidomGuide") {
            // This guide does not start with its hint but when the hint is closed.
            startAt(1);
            showFeatureHint(HintType::Halidom);
            play(kCloseHint);
        } else {
            // Any name not handled above ends up here, so a new guide needs a branch of its own
            // before this one.
            startAt(1);
            UIEventMessage::BroadcastEvent(UIEvent::UI_UnlockArtifact, 400001);
        }
        // A fatal assertion returns from this helper only; the calling test carries on.
        ASSERT_TRUE(driver().waitFor(guideRuns, 1)) << name;
    }

    /// Claims the finished tasks one by one, until one of them brings a guide or a hint.
    void claimTasks() {
        // The limit of 200 ends the loop if neither a guide nor a hint comes, and the caller's own
        // checks then fail. The half second gives a claimed task time to open its popup, which is
        // closed by a press at the centre of the screen.
        for (int tap = 0; tap < 200 && !guideRuns() && !isOpen(UIPanelID::ID_NewHint); ++tap) {
            play("wait 0.5");
            if (isOpen(UIPanelID::ID_PopupPanel)) {
                driver().pressAt(engine::kScreenBox.centre());
            } else {
                driver().tap("GamePanel/Bubbles/taskPopup/Button");
            }
        }
    }

    /// Starts a guide that the game does not ship.
    void startScript(const std::string& script) {
        const support::ScratchFolder content;
        content.write(Define::LanguageFilesPath + "TestGuide.txt", script);
        // The name is copied because setFolder replaces it. The scratch folder is in force only
        // during StartGuider, which reads the script before it returns; everything loaded later
        // comes from the shipped files again.
        const std::string shipped = engine::resources().folder();
        engine::resources().setFolder(content.path());
        GuideManager::Instance().StartGuider("TestGuide");
        engine::resources().setFolder(shipped);
    }

    /// The first guide, pointing at the bag.
    void startAtTheHand() {
        start();
        // The first tap passes the opening text. The two seconds after the hand appears let the
        // spotlight finish closing in, on which the tests of its radius rely.
        play("guide 1\n until Guide/Step/Hand\n wait 2");
    }

    static glm::vec2 centreOf(const char* path) { return engine::screenBox(playtest::shownElement(path)).centre(); }
    static bool isBagOpen() { return playtest::shownElement(kBag).get<engine::Toggle>().isOn(); }
    static std::string hintTitle() { return playtest::textOf(playtest::shownElement("UIHint/Window/HeadLine")); }
};

TEST_F(Tutorial, AFreshInstallIsLedThroughEveryEarlyGuideAndGetsEachGiftOnce) {
    start();
    const PlayerCache& player = playerCache();
    const auto balances = [&] {
        // The order is yellow diamonds, diamonds, purple diamonds, and the expected gifts below
        // follow it.
        return glm::vec3(player.m_fCurYeDiamon, player.m_iCurDiamond, player.m_fCurPurDiamon);
    };
    std::vector<glm::vec3> gifts;
    glm::vec3 before = balances();
    // No other reward comes between a guide's start and its first step.
    UIEventMessage::AddListenr(UIEvent::UIHero_UpdateGoldValue, &GuideManager::Instance(), [&] {
        // exchange yields the old balances while storing the new ones, so each event sees only the
        // change since the last. Going from 20 to 520 yellow diamonds gives (500, 0, 0).
        const glm::vec3 gain = glm::round(balances() - std::exchange(before, balances()));
        // The smallest expected gift is 400; the threshold keeps small earnings during a guide out
        // of the list.
        if (guideRuns() && std::max({gain.x, gain.y, gain.z}) >= 400) {
            gifts.push_back(gain);
        }
    });

    // The cap is 90 rounds of 60 seconds, so a game that gets stuck fails the next check instead
    // of running on forever.
    for (int minute = 0; minute < 90 && player.m_iCurLevel <= 10; ++minute) {
        playtest::autoplay(driver(), 60);
    }

    EXPECT_GT(player.m_iCurLevel, 10);
    // The order is left open, but a guide that is recorded twice or missing fails.
    EXPECT_THAT(player.m_GuideList, testing::UnorderedElementsAre("Guider", "ActiveSkill", "ShopGuide", "MainGuide",
                                                                  "OpenGemGuide", "GemGuide"));
    EXPECT_EQ(GuideManager::Instance().skippedSteps, 0);
    // A finished guide is started again before the gifts are compared, and the list must still
    // hold just the three.
    GuideManager::Instance().StartGuider("OpenGemGuide");
    EXPECT_THAT(gifts, testing::ElementsAre(glm::vec3(500, 0, 0), glm::vec3(0, 550, 0), glm::vec3(0, 0, 400)));

    const HeroData& rosalie = *player.findHero(101);
    EXPECT_GE(rosalie.m_EquList.at(0)->m_iEquStarLV, 2);
    // The gem goes to whichever hero the book was last open at.
    EXPECT_TRUE(std::ranges::any_of(player.m_AllHeroList, [](const auto& hero) {
        return std::ranges::count(hero->m_GemList, 2, &GemData::m_iLevel) > 0;
    }));
    // The listener above captures this test's local variables by reference, so the game has to end
    // while they still exist.
    stop();
}

/// "ShopGuide" leads on to "MainGuide", and "OpenGemGuide" to "GemGuide".
class EveryGuide : public Tutorial, public testing::WithParamInterface<const char*> {};

// The last argument names each case after its guide; such names may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Tutorial, EveryGuide,
                         testing::Values("Guider", "ActiveSkill", "ShopGuide", "OpenGemGuide", "HalidomGuide",
                                         "ArtGuide"),
                         [](const auto& guide) { return std::string(guide.param); });

TEST_P(EveryGuide, LeavesAPlayableGameWhenThePlayerQuitsAtAnyStep) {
    // Each round starts the guide afresh and quits one tap later than the round before. A guide of
    // 4 taps is left after 0, 1, 2, 3 and 4 of them; with 5 allowed it returns 4, and the loop
    // ends.
    for (int taps = 0;; ++taps) {
        startAtGuide(GetParam());
        if (followThroughBox(taps) < taps) {
            break;
        }
        // This resumes the save that was left in the middle of the guide. The guide must not run
        // on, and hero 101 must be on the field after three seconds of play.
        start();
        EXPECT_FALSE(guideRuns()) << "after tap " << taps;
        playtest::autoplay(driver(), 3);
        EXPECT_THAT(playerCache().m_FightHeroIndexList, Contains(101)) << "after tap " << taps;
    }
    EXPECT_EQ(GuideManager::Instance().skippedSteps, 0);
}

TEST_F(Tutorial, EveryTextFitsAndAGuideThatEndsOnOneTakesTheFullEnd) {
    for (const char* language : {"English", "Chinese"}) {
        startAt(1, {{"/m_playerStatue/m_SystemLanguage", language}});
        std::string texts;
        for (const char* guide : {"Guider", "ActiveSkill", "ShopGuide", "MainGuide", "OpenGemGuide", "GemGuide",
                                  "HalidomGuide", "ArtGuide"}) {
            const std::string script = Util::LoadText(Define::LanguageFilesPath + guide);
            for (const std::string_view line : engine::split(script, '\n')) {
                // A line with a slash is the path of an element to tap, and the others name texts.
                // Only the texts are gathered, so the guide built from them needs no panel to be
                // open and ends on a text.
                if (line.find('/') == std::string_view::npos && !line.empty()) {
                    texts += std::string(line) + '\n';
                }
            }
        }
        startScript(texts);
        int read = 0;
        for (; guideRuns(); ++read) {
            play("wait 0.5\n fits Guide\n guide 1");
        }
        // Every gathered line ends in one line break, so equal counts mean that each text took
        // exactly one tap.
        EXPECT_EQ(read, std::ranges::count(texts, '\n'));
        // The question whether to leave appears only if the ended guide no longer holds the screen
        // or the keys.
        play("hidden Guide/Step/GuideBtn\n hidden Guide/Step/Mask\n back\n shown EixtPanel");
    }
}

TEST_F(Tutorial, ASlowReaderIsOvertakenByTheFightAndStillPlaysOn) {
    // A strong hero, who clears stages while the owl waits.
    start(
        {.statePatch = R"([{"op": "replace", "path": "/m_HeroSaveDataList/0/m_imHeroData/m_iHighLv", "value": 40}])"});
    for (int step = 0; step < 200 && playerCache().m_iCurLevel <= 10; ++step) {
        // The wait lets the fight run 25 seconds ahead of every single tap on the guide, so its
        // steps meet a game that has moved on.
        play("wait 25");
        if (guideRuns()) {
            play("guide 1");
        } else {
            playtest::autoplay(driver(), 1);
        }
    }
    playtest::autoplay(driver(), 5);
    EXPECT_THAT(playerCache().m_GuideList, Contains("GemGuide"));
    play("back\n shown EixtPanel");
}

TEST_F(Tutorial, TheMaskClosesInOnEachTargetAndSwallowsOtherTaps) {
    startAtTheHand();
    const auto& spotlight = playtest::shownElement("Guide/Step/Mask").get<engine::Spotlight>();
    EXPECT_EQ(spotlight.centre(), centreOf(kBag));
    EXPECT_LT(spotlight.radius(), 150);

    // This press falls outside the spotlight, so the menu must stay closed and the hand must stay
    // where it is.
    driver().pressAt(centreOf("GamePanel/Ctr/MenuBtn"));
    play("hidden GamePanel/Ctr/Menus\n shown Guide/Step/Hand\n guide 2\n until Guide/Step/Hand");
    // For the next target the circle starts wide again, above 400, and has to shrink below 350
    // within two seconds.
    EXPECT_GT(spotlight.radius(), 400);
    play("wait 2");
    EXPECT_LT(spotlight.radius(), 350);
}

TEST_F(Tutorial, TheOwlKeepsClearOfWhatComesNextAndWaitsForATapOnItsBox) {
    startAt(1);
    for (const char* next : {"GamePanel/Ctr/MenuBtn", kBag}) {
        // Both rounds use the same guide name, so the list of guides gone through is emptied to
        // let the second one start.
        playerCache().m_GuideList.clear();
        // The script is a text followed by the element to tap next. Its lines are parted by a
        // carriage return and a line feed, which the reader has to accept as well.
        startScript(fmt::format("GuideWelcome\r\n{}", next));
        play("wait 1");
        EXPECT_GT(std::abs(centreOf("Guide/Step/GuideBtn/Place/Box").y - centreOf(next).y), 900) << next;
        // A press on the coming target must not count while the owl speaks; only the tap on its
        // box leads on to the hand.
        driver().pressAt(centreOf(next));
        play("shown Guide/Step/GuideBtn\n hidden GamePanel/Ctr/Menus\n tap Guide/Step/GuideBtn/Place/Box\n until "
             "Guide/Step/Hand");
    }
}

TEST_F(Tutorial, ATapInTheSpotlightReachesACoveredTarget) {
    startAtTheHand();
    showPanel(UIPanelID::ID_Setting);
    // The settings now lie over the bag's button, yet the press must switch the bag on and move
    // the guide to its next text.
    driver().pressAt(centreOf(kBag));
    EXPECT_TRUE(isBagOpen());
    play("shown Guide/Step/GuideBtn");
}

TEST_F(Tutorial, StepsWhoseElementsAreGoneAreSkipped) {
    startAtTheHand();
    hidePanel(UIPanelID::ID_GamePanel);
    play("guide");
    // With the game panel hidden its elements cannot be found. The guide has to pass over more
    // than one step and still end properly, without its mask and with the back key working.
    EXPECT_GT(GuideManager::Instance().skippedSteps, 1);
    play("hidden Guide/Step/Mask\n back\n shown EixtPanel");
}

TEST_F(Tutorial, AReplacedGuideLetsGoOfItsElement) {
    startAtTheHand();
    GuideManager::Instance().StartGuider("ActiveSkill");
    play("wait 3\n hidden Guide/Step/Hand");
    // The bag's button must have lost the listener of the replaced guide, or a later tap on it
    // would still reach that guide.
    EXPECT_TRUE(EventTriggerListener::GetLinsten(playtest::shownElement(kBag)).m_DelegateOnclick_obj.empty());
}

TEST_F(Tutorial, AGuideWithoutAScriptEndsAtOnce) {
    startAt(1);
    const int faultsBefore = engine::faults().count();
    GuideManager::Instance().StartGuider("NoSuchGuide");
    EXPECT_GT(engine::faults().count(), faultsBefore);
    // The missing script is reported as a fault, which is expected here and is therefore removed
    // from the record.
    engine::faults().clear();
    play("hidden Guide/Step/Mask\n back\n shown EixtPanel");
}

TEST_F(Tutorial, TheHalidomStageBringsItsHintItsGuideAndItsGift) {
    startAt(60, {{"/m_gameInfo/m_Rune", 1}});
    playtest::autoplay(driver(), 1);
    EXPECT_THAT(playerCache().m_GuideList, Contains("HalidomGuide"));
    EXPECT_EQ(GuideManager::Instance().skippedSteps, 0);
    ASSERT_EQ(playerCache().m_TimeHalidomDataList.size(), 1U);
    EXPECT_TRUE(playerCache().m_TimeHalidomDataList.front()->IsActive);
}

TEST_F(Tutorial, TheTaskThatUnlocksAnArtifactStartsItsGuide) {
    // The halidom's hint and guide are marked as done, because claimTasks stops at the first guide
    // or hint and would otherwise stop at those.
    startAt(75, {{"/m_gameInfo/m_Halidom", 1}, {"/m_GuideList", {"HalidomGuide"}}});
    claimTasks();
    play("guide");
    EXPECT_THAT(playerCache().m_GuideList, Contains("ArtGuide"));
    EXPECT_EQ(GuideManager::Instance().skippedSteps, 0);
}

TEST_F(Tutorial, GoldForAnAbsenceWaitsOutAHintAndAGuideAndAddsUp) {
    // At the menu and with no hero on the field, so that only the absences change the gold.
    start({.statePatch = R"([{"op": "replace", "path": "/m_gameInfo/m_GameStart", "value": 1}])"});
    const float gold = playerCache().m_fCurGold;
    UIOffLinePanel::offer(100);
    play("shown UIOffLinePanel");

    // What the task of the sixth hero does.
    interruptWithHint(HintType::Replace);
    // The first check finds the panel gone at once, and the second that it does not return while
    // the hint is still open.
    play("hidden UIOffLinePanel\n wait 2\n hidden UIOffLinePanel");
    play(kCloseHint);
    play("until UIOffLinePanel 1\n expect UIOffLinePanel/Window/GoldValue 100");

    startScript("GuideWelcome");
    play("hidden UIOffLinePanel");
    UIOffLinePanel::offer(20); // the player was away again meanwhile
    play("hidden UIOffLinePanel\n wait 2\n hidden UIOffLinePanel\n guide");
    play("until UIOffLinePanel 1\n expect UIOffLinePanel/Window/GoldValue 120");
    // Offering a reward pays nothing yet: the 100 and the 20 have been added together, but the
    // gold changes only with the confirming tap below.
    EXPECT_EQ(playerCache().m_fCurGold, gold);
    play("tap UIOffLinePanel/Window/ConfirmBtn\n wait 2\n hidden UIOffLinePanel");
    EXPECT_EQ(playerCache().m_fCurGold, gold + 120);
}

TEST_F(Tutorial, PlaySendsFiveHints) {
    const auto expectHint = [this](const char* title) {
        play("until UIHint 3");
        EXPECT_EQ(hintTitle(), title);
    };
    startAt(40);
    expectHint("Runes");
    startAt(45, {{"/m_gameInfo/m_Replace", 0}});
    claimTasks();
    expectHint("Swap Heroes");
    startAt(60);
    expectHint("Halidoms");
    startAt(101, {{"/m_GuideList", {"ArtGuide"}}});
    expectHint("Prestige");

    // The gold covers any price, and the hero's two level values leave it one purchase short of
    // the hint, so a single tap on the level button brings it.
    startAt(1, {{"/m_gameInfo/m_property", 0},
                {"/m_playerStatue/m_fCurGold", 1e30},
                {"/m_HeroSaveDataList/0/m_imHeroData/m_iHighLv", 59},
                {"/m_HeroSaveDataList/0/m_imHeroData/m_iLowLv", 6}});
    driver().tap(kBag);
    play("wait 0.5\n tap GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/GradeBtn/LvBtn");
    expectHint("Property Points");
}

TEST_F(Tutorial, EveryHintHasPagesThatFit) {
    using enum HintType;
    for (const char* language : {"English", "Chinese"}) {
        // HalidomGuide counts as done here, so closing the halidom's hint does not start a guide
        // over the next one.
        startAt(1, {{"/m_playerStatue/m_SystemLanguage", language}, {"/m_GuideList", {"HalidomGuide"}}});
        for (const auto& [hint, pages] :
             {std::pair{Rune, 4}, {Rein, 1}, {Halidom, 5}, {Replace, 1}, {property, 1}, {Item, 1}, {Artifact, 1}}) {
            showFeatureHint(hint);
            // A hint of one page has no page buttons. On the others a tap to the left comes first,
            // which must leave the first page in place.
            play(pages == 1 ? "fits UIHint\n hidden UIHint/Window/Func" : "tap UIHint/Window/Func/LeftBtn");
            // One step more than there are pages tests the far end: with 4 pages the counter must
            // read 1/4, 2/4, 3/4, 4/4 and again 4/4.
            for (int page = 1; pages > 1 && page <= pages + 1; ++page) {
                play(fmt::format("expect UIHint/Window/Func/Count {}/{}", std::min(page, pages), pages));
                play("fits UIHint\n tap UIHint/Window/Func/RightBtn");
            }
            play(kCloseHint);
            play("hidden UIHint");
        }
    }
}

TEST_F(Tutorial, AnUnreadHintOutlastsALaterHintAndAGuide) {
    startAt(1);
    showFeatureHint(HintType::Halidom);
    // The hint is taken away without its close button, so it still counts as unread and must
    // return.
    UIPanelManager::Instance().HideHintPanel();
    showFeatureHint(HintType::Rein);
    GuideManager::Instance().StartGuider("ActiveSkill");
    // Both hints wait while the guide runs and then come back in the order in which they were
    // first shown.
    play("wait 3\n hidden UIHint\n guide\n until UIHint 2");

    EXPECT_EQ(hintTitle(), "Halidoms");
    play(kCloseHint);
    EXPECT_EQ(hintTitle(), "Prestige");
    EXPECT_FALSE(guideRuns());
    play(kCloseHint);
    // The halidom's guide waits until the last hint is closed, although its own hint was closed
    // first.
    EXPECT_TRUE(guideRuns());
    EXPECT_EQ(playerCache().m_TimeHalidomDataList.size(), 1U);
}

} // namespace
} // namespace game
