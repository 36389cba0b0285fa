/*
 * Checks halidoms and artifacts from the bag's tabs through to the skills that run in the fight.
 * The halidom tests centre on one id that exists twice, as a timed loan and as the player's own
 * piece, and tell the two apart by their levels: the loan stays at 1 while the twin is raised to
 * 2. After each change they compare the slots in the heroes' records with the running skills. The
 * artifact tests cover unlocking through a task, the limit of three and upgrades with and without
 * equipping.
 */
#include "progression_test.h"

#include "game/battle_ui/hud/hero_skill_btn.h"
#include "game/config/gear_tables.h"
#include "game/economy/missions/task_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/heroes/carriers/hero_artifact.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/progression/progression_ui.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

// The loan and the player's own halidom share this id, so the id alone does not tell which slot
// belongs to which.
constexpr int kLentHalidom = 50003;
const std::string kTwin = "GamePanel/FightBag/Halidom/List/HalidomUnit[2]/Info/";
const std::string kLoanDress = "GamePanel/FightBag/Halidom/List/TimeHalidomUnit/DressBtn";
const std::string kArtifact = "GamePanel/FightBag/Alchemy/AlchemySc/AlcUnit";

class RelicsTest : public ProgressionTest {
protected:
    // Lifts the stage high enough for the upgrade's requirement but leaves the currency alone, so
    // a test can still let the price be what is missing.
    void upgradeTwin() {
        playerCache().m_iCurLevel = 2000;
        tap(kTwin + "UpBtn");
    }

    void waitOutTheLoan() {
        // Long enough for the loan to run out, as the assertion below confirms. The panel about
        // the time away is put aside, so that later taps reach the bag.
        driver().away(400);
        UIPanelManager::Instance().HideUIPanel(UIPanelID::ID_OffLinePanel);
        driver().frame();
        ASSERT_TRUE(playerCache().m_TimeHalidomDataList.empty());
    }

    /// Checks every hero's record, and what the fight runs.
    static void expectHalidomLevels(const std::multiset<int>& levels) {
        for (const auto& hero : playerCache().m_AllHeroList) {
            // A multiset, because two slots may hold the same level and both have to count.
            std::multiset<int> slots;
            for (const auto& slot : hero->m_HalidonSkillList) {
                slots.insert(slot->m_SkiiLv);
            }
            EXPECT_EQ(slots, levels) << hero->id();
        }
        // A plain set here: it tells which levels run, not how many skills run at each.
        std::set<int> running;
        for (const SkillCfgData& skill : fighter().m_Holy->m_UpdateSkills) {
            running.insert(skill.m_iLv);
        }
        EXPECT_EQ(running, std::set<int>(levels.begin(), levels.end()));
    }
};

TEST_F(RelicsTest, UpgradingAnUndressedHalidomLeavesItsTimedTwinAlone) {
    openBag("HaTog");
    tap(kLoanDress);
    upgradeTwin();
    ASSERT_EQ(GameDateManager::Instance().GetHalidomData(kLentHalidom)->m_CurLevel, 2);
    // The player's own piece is at level 2 but undressed, so the one slot must still hold the
    // loan's level 1.
    expectHalidomLevels({1});
    waitOutTheLoan();
    expectHalidomLevels({});
}

TEST_F(RelicsTest, UpgradingAndUndressingTakeOnlyTheHalidomsOwnSlot) {
    openBag("HaTog");
    tap(kLoanDress);
    tap(kTwin + "DressBtn");
    upgradeTwin();
    expectHalidomLevels({1, 2});
    tap(kTwin + "UnloadBtn");
    // Loan and twin have the same id, so undressing has to pick the slot at level 2 and leave the
    // other.
    expectHalidomLevels({1});
    waitOutTheLoan();
    expectHalidomLevels({});
}

TEST_F(RelicsTest, AnExpiringLoanLeavesTheDressedTwinRunning) {
    openBag("HaTog");
    tap(kTwin + "DressBtn");
    upgradeTwin();
    tap(kLoanDress);
    waitOutTheLoan();
    expectHalidomLevels({2});
}

TEST_F(RelicsTest, AHalidomUpgradeNamesWhatIsMissingAndChargesNothing) {
    const SkillCfgData row = progression::skillRow(SkillCarrier::Holy, kLentHalidom, 1);
    ASSERT_EQ(row.m_iUpType, SkillUpType::StageID);
    openBag("HaTog");
    // Both conditions start one short. The first tap must name the stage. Once upgradeTwin() has
    // lifted that, only the price is missing, and the general tip appears instead.
    playerCache().m_fCurPurDiamon = row.m_fNextLvCost - 1;

    playerCache().m_iCurLevel = row.m_iUpLimit - 1;
    tap(kTwin + "UpBtn");
    // Looks just for the number, so the wording of the tip may change.
    EXPECT_NE(text("UiHaliomUpTip/Window/Desc").find(std::to_string(row.m_iUpLimit)), std::string::npos);
    tap("UiHaliomUpTip/Window/ConfirmBtn");
    upgradeTwin();
    tap("UITipsPanel/Window/CloseBtn");
    EXPECT_EQ(text(kTwin + "Level"), "Lv 1");

    playerCache().m_fCurPurDiamon += 1;
    // Stage and price are now met, the price exactly, so the balance ends at 0.
    upgradeTwin();
    EXPECT_EQ(text(kTwin + "Level"), "Lv 2");
    EXPECT_EQ(playerCache().m_fCurPurDiamon, 0);
}

TEST_F(RelicsTest, AHalidomAtItsLastLevelOffersNoUpgradeAndNamesNoRequirement) {
    const auto halidom = GameDateManager::Instance().GetHalidomData(kLentHalidom);
    halidom->m_CurLevel = halidom->m_MaxLevel - 1;
    const SkillCfgData row = progression::skillRow(SkillCarrier::Holy, kLentHalidom, halidom->m_CurLevel);
    ASSERT_EQ(row.m_iUpType, SkillUpType::Artifact);
    // The row before the last level asks for an artifact's level. Meeting it here lets the tap
    // below make the final upgrade.
    CfgArtifact::Instance().find(row.m_iUpID)->m_iLv = row.m_iUpLimit;
    ASSERT_EQ(progression::skillRow(SkillCarrier::Holy, kLentHalidom, halidom->m_MaxLevel).m_iUpType, SkillUpType::Non);
    openBag("HaTog");
    tap(kTwin + "UpBtn");
    ASSERT_EQ(halidom->m_CurLevel, halidom->m_MaxLevel);

    const float purple = playerCache().m_fCurPurDiamon;
    // First the state right after the upgrade, then the one that a new start builds from the save.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) {
            restart();
            openBag("HaTog");
            EXPECT_EQ(text(kTwin + "Level"), "Lv " + std::to_string(halidom->m_MaxLevel));
        }
        EXPECT_FALSE(shown(kTwin + "UpBtn"));
        tap(kTwin + "Max");
        EXPECT_FALSE(shown("UiHaliomUpTip"));
        EXPECT_FALSE(shown("UITipsPanel"));
        EXPECT_EQ(playerCache().m_fCurPurDiamon, purple);
    }
}

TEST_F(RelicsTest, TheBellBansEverySkillThroughARestartAndAThaw) {
    const std::string bell = "GamePanel/FightBag/Halidom/List/HalidomUnit[6]/Info/";
    // Looks up the button and the fighter anew at each call, so it can be used across the restart.
    // The ban must show on hero 101's button and also hold in the fight.
    const auto banned = [] {
        const auto buttons = playtest::findElement("GamePanel")->allInChildren<HeroSkillBtn>();
        const auto own = std::ranges::find(buttons, 101, &HeroSkillBtn::heroId);
        return own != buttons.end() && (*own)->node().at("ban").activeSelf() && fighter().m_bDontUseSkill;
    };
    GameDateManager::Instance().AddHalidomdebris(idOf(HolyIDs::BellOfSilence), 1000);
    openBag("HaTog");
    tap(bell + "DressBtn");
    EXPECT_TRUE(banned());

    restart();
    EXPECT_TRUE(banned());
    // The event that lifts a ban, as a thaw sends it for hero 101. The bell is still dressed, so
    // the ban has to stay.
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BanHeroSkill, HeroFlag{101, false});
    EXPECT_TRUE(banned());

    openBag("HaTog");
    tap(bell + "UnloadBtn");
    EXPECT_FALSE(fighter().m_bDontUseSkill);
    for (const HeroSkillBtn* button : playtest::findElement("GamePanel")->allInChildren<HeroSkillBtn>()) {
        EXPECT_FALSE(button->node().at("ban").activeSelf());
    }
}

TEST_F(RelicsTest, ATaskUnlocksItsArtifactAndTheGuideEquipsIt) {
    const auto artifactTask = [] {
        return *std::ranges::find(TaskManager::Instance().m_listTaskData, TaskType::artifact, &TaskData::type);
    };
    const int id = std::stoi(artifactTask()->itemID);
    const std::string stage = std::to_string(artifactTask()->site);
    // Locks the artifact and forgets its guide, then restarts so that the game comes up in that
    // state.
    CfgArtifact::Instance().find(id)->m_deblocking = false;
    std::erase(playerCache().m_GuideList, "ArtGuide");
    restart();
    // Claimable only from now on, so that it waits in its bubble.
    const auto task = artifactTask();
    task->IsGetAward = "0";
    // Raises the history to the stage that the task asks for and never lowers it.
    playerCache().m_HistoryLevel = std::max(playerCache().m_HistoryLevel, task->site);
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    openBag("AlcTog");
    EXPECT_NE(text(kArtifact + "1/Lock/Text").find(stage), std::string::npos);
    EXPECT_FALSE(playtest::canTap(playtest::shownElement(kArtifact + "1/BuyBtn")));

    // Claims the task from its bubble and then follows the guide. No dress button is tapped here,
    // so the equipped artifact at the end is the guide's work.
    play(R"(tap GamePanel/FightBag/ReturnBtn
            wait 1
            tap GamePanel/Bubbles/taskPopup/Button
            tap UIPopupPanel/BG
            guide)");
    EXPECT_FALSE(shown(kArtifact + "1/Lock"));
    EXPECT_EQ(levelsOf(fighter().m_GodArtifact->m_UpdateSkills), (Levels{{id, 1}}));
}

TEST_F(RelicsTest, ThreeArtifactsFitHoweverOftenTheGameIsStarted) {
    openBag("AlcTog");
    tap(kArtifact + "1/DressBtn");
    tap(kArtifact + "2/DressBtn");
    restart();
    // Started twice, so that anything each start adds to the equipped artifacts would push the
    // count past 2.
    restart();
    EXPECT_EQ(fighter().m_GodArtifact->m_UpdateSkills.size(), 2U);

    openBag("AlcTog");
    tap(kArtifact + "3/DressBtn");
    // The third still fits, which would fail if the restarts had used up places. The fourth is
    // turned away with a tip.
    EXPECT_FALSE(shown("UIEquipTipsPanel"));
    tap(kArtifact + "4/DressBtn");
    tap("UIEquipTipsPanel/Window/CloseBtn");
    // A tap on the button of an equipped artifact takes it off, which makes room for the fourth.
    // The result is therefore 2, 3 and 4.
    tap(kArtifact + "1/DressBtn");
    tap(kArtifact + "4/DressBtn");
    EXPECT_EQ(levelsOf(fighter().m_GodArtifact->m_UpdateSkills), (Levels{{400002, 1}, {400003, 1}, {400004, 1}}));
}

TEST_F(RelicsTest, AnArtifactUpgradeReplacesItsSkillOnlyWhileItIsEquipped) {
    openBag("AlcTog");
    tap(kArtifact + "1/DressBtn");
    // The second artifact is upgraded without being equipped, so it must not turn up among the
    // fight's skills below.
    tap(kArtifact + "2/BuyBtn");
    // Set after that purchase, so that it covers exactly one upgrade of the first artifact. The
    // second attempt then finds 0 and brings up the tip.
    playerCache().m_fCurPurDiamon = progression::skillRow(SkillCarrier::Artifact, 400001, 1).m_fNextLvCost;
    tap(kArtifact + "1/BuyBtn");
    EXPECT_EQ(playerCache().m_fCurPurDiamon, 0);
    tap(kArtifact + "1/BuyBtn");
    EXPECT_TRUE(shown("UITipsPanel"));

    // Asked of another hero than the default one, since the artifacts apply to hero 102 as well.
    // The old level 1 entry must be gone, not joined by the new one.
    EXPECT_EQ(levelsOf(fighter(102).m_GodArtifact->m_UpdateSkills), (Levels{{400001, 2}}));
    EXPECT_EQ(playerCache().m_achievementRecord.iArtifact, 2);
}

} // namespace
} // namespace game
