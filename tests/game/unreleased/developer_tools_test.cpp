/*
 * Drives the developer tools partly through scripted taps on their scene and partly by calling
 * their functions directly. Tests on the shared fixture call begin() first, because the tools read
 * tables, heroes and settings from singletons that a running game fills. The last two tests need
 * no game and check plain values. Results are read back from dump files, the event log, captured
 * log output or the scene itself.
 */
#include "engine/base/durable_file.h"
#include "engine/base/log.h"
#include "engine/ui/input.h"
#include "game/config/gear_tables.h"
#include "game/config/hero_tables.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/shell/online/games_service.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/hero_data.h"
#include "game/unreleased/developer/artifact_shortcut.h"
#include "game/unreleased/developer/balance_dumps.h"
#include "game/unreleased/developer/copy_experiments.h"
#include "game/unreleased/developer/developer_scene.h"
#include "game/unreleased/developer/tarn_test.h"
#include "game/unreleased/hero_book/heros_panel.h"
#include "game/unreleased/leftovers/real_time_info.h"
#include "prototype_test.h"
#include "services/services.h"
#include "services/social.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using DeveloperTools = PrototypeTest;

// Only the newline is stripped, so a carriage return stays at the end of a line, and one check
// below relies on that. A file that can't be opened gives an empty list.
std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(DeveloperTools, DumpsALinePerStepWaveAndSkill) {
    const std::string folder = dataFolder() + "/dumps/new";
    begin({}, {{"dump_folder", folder}});

    ShowTestHeroData();
    const auto steps = linesOf(folder + "/Heroinfo_101.txt");
    ASSERT_EQ(steps.size(), 1400U);
    // Works out the expected value independently: a fresh hero 101 replayed through two steps must
    // have the maximum HP printed on the seventh line, the one labelled 1.6 and 2.0.
    HeroData hero;
    hero.SetValue(CfgHeroDataCache::Instance().GetDataByHeroID(101));
    hero.replaySteps(2, 0);
    EXPECT_THAT(steps[6],
                StartsWith("//1.6,2.0\tHP:\t" + Util::plainNumber(hero.m_HeroData.m_BaseData.m_fMaxHP) + "\t"));

    ShowTestMonsterData();
    const auto waves = linesOf(folder + "/MonsterInfo.txt");
    // 19 stages of 5 waves and 181 of 10 give 95 + 1810 = 1905 lines. The fifth line is therefore
    // the last wave of stage 1, where the boss appears, and the fourth has none.
    ASSERT_EQ(waves.size(), 19U * 5 + 181 * 10);
    EXPECT_THAT(waves[3], testing::Not(HasSubstr("Boss")));
    EXPECT_THAT(waves[4], testing::AllOf(StartsWith("//1.5,"), HasSubstr("\tBossHP:\t")));

    ExportSkillData();
    const auto skills = linesOf(folder + "/Data.txt");
    EXPECT_THAT(skills, testing::Contains(StartsWith("//0\tID:\t10101\t")));
    EXPECT_THAT(skills, testing::Contains(testing::EndsWith("见主技能描述\r")));
    EXPECT_THAT(skills, testing::Each(testing::Not(HasSubstr("<$"))));
    EXPECT_THAT(skills.back(), StartsWith("//6\t"));
    // A second export adds to the file instead of replacing it, so the line count doubles.
    ExportSkillData();
    EXPECT_EQ(linesOf(folder + "/Data.txt").size(), 2 * skills.size());

    EXPECT_THROW(SaveToFile(folder, "a folder is no file"), std::runtime_error);
}

TEST_F(DeveloperTools, TheShortLoaderBringsTheGemSkillsAndEightHeroes) {
    begin();
    CfgSkillDataCache& skills = CfgSkillDataCache::Instance();
    // Empties the cache that begin() filled, and the flag below is cleared for the same reason:
    // whatever is found afterwards must come from InitGame().
    skills = {};
    GameCtrl::Instance().m_bStartGame = false;
    InitGame();
    EXPECT_FALSE(skills.m_GemSkills.empty());
    // The edge of the eight heroes lies between these two skills: 10801 is loaded and 10901 is
    // left out.
    EXPECT_FALSE(skills.GetAllLVDataBySkillID(10801).empty());
    EXPECT_TRUE(skills.GetAllLVDataBySkillID(10901).empty());
    EXPECT_TRUE(GameCtrl::Instance().m_bStartGame);
}

TEST_F(DeveloperTools, TheTabPanelShowsItsPagesAndLeadsToTheTrials) {
    begin();
    engine::Node& scene = openDeveloperScene();
    // Pages opened by earlier taps stay shown when the next tab is tapped, and the last tab is
    // back in its rest look once the tap is over.
    play("wait 0.1\n hidden Tabs/SetPanel\n tap Tabs/tab1\n tap Tabs/tab2\n tap Tabs/tab3\n"
         "shown Tabs/SetPanel\n shown Tabs/AchievementPanel\n shown Tabs/tab3/Rest\n hidden Tabs/tab3/Pressed");
    scene.get<HeroInfo>("Developer/Tabs/HeroInfoPanel").SetHeroInfo("Rosalie", 2);
    play("expect Tabs/HeroInfoPanel/UpInfo/Name Rosalie\n shown Tabs/HeroInfoPanel/UpInfo/HeroType/Buff");
    expectFits("Tabs");
    play("tap Tabs/Bg/down/Scroll/GameObject/Fight/fightBtn\n hidden Tabs\n shown Trials");
}

TEST_F(DeveloperTools, TheTrialsReachThePluginTheServicesAndTheFight) {
    begin({101});
    engine::Node& scene = openDeveloperScene();
    play("wait 0.1\n tap Tabs/Bg/down/Scroll/GameObject/Fight/fightBtn");
    expectFits("Trials");
    EXPECT_EQ(TarnTest::add(5, 7), 12);
    EXPECT_NO_THROW(TarnTest::SetPosition(1, 2, 3));

    // Social and games logins are separate: logging out of the games service must leave the social
    // login standing.
    play("tap Trials/Social/DevLogIn\n tap Trials/Social/DevShare\n tap Trials/Games/DevLogOut\n wait 1");
    EXPECT_TRUE(services::use<services::Social>().isLoggedIn());
    EXPECT_THAT(engine::readWholeFile(dataFolder() + "/events.jsonl"), HasSubstr("link_shared"));
    EXPECT_FALSE(GamesService::Authenticated());
    play("tap Trials/Games/DevLogIn\n wait 1\n tap Trials/Games/DevPostScore\n tap Trials/Games/DevLeaderboard\n"
         "expect LeaderboardDialog/Entry/Score 123\n tap LeaderboardDialog/Close");

    // The scenery wraps around after six: press 1 shows index 1, press 5 shows index 5, and press
    // 6 gives 6 % 6 = 0, the first again.
    for (int presses = 1; presses <= 6; ++presses) {
        play("tap Trials/SceneryBtn");
        for (const engine::Node* scenery : scene.at("Sceneries").children()) {
            EXPECT_EQ(scenery->isActive(), scenery->siblingIndex() == presses % 6);
        }
    }

    play("tap Trials/FastBtn");
    EXPECT_EQ(engine::time().scale(), 5);
    auto& button = scene.get<BtnInGame>("Developer/Trials/FastBtn");
    engine::Handle<engine::Node> levelled;
    // The listener keeps the target of the level-up event, so the check can tell that the button
    // levelled the first hero in the list.
    gameBus().AddEventListener(EVENT_TARN::ON_HERO_LVUP, &button,
                               [&](const CBaseEvent& event) { levelled = event.Params.target; });
    button.OnBtnUp1();
    EXPECT_TRUE(levelled == &GameCtrl::Instance().m_HeroList.at(0)->node());
    button.OnTestBuy();
    play("until BillingDialog\n wait 4");
    EXPECT_EQ(scene.get<RealTimeInfo>().m_fTimer, 3);
}

TEST_F(DeveloperTools, EachSlashUnlocksOneArtifact) {
    // Polls the shortcut on every frame, as the tool expects a caller to do. The wait spans time
    // in which a single press must not unlock more than one artifact.
    struct Shortcut : engine::Component {
        void onUpdate() override { TestUnlockArti(); }
    };
    begin();
    engine::world().createNode("Shortcut").add<Shortcut>();
    const auto& artifacts = CfgArtifact::Instance().m_ArtifactEntryList;
    for (int presses = 0; presses < 3; ++presses) {
        play("wait 0.1");
        // Counted before the press of the same round, so the rounds expect 0, 1 and 2.
        EXPECT_EQ(std::ranges::count(artifacts, true, &ArtifactEntry::m_deblocking), presses);
        press(engine::Key::Slash);
    }
}

TEST(CopyExperiments, OnlyASharedRecordChanges) {
    const auto shared = std::make_shared<TestC1>(TestC1{1, 2});
    ChangeC1(shared);
    EXPECT_EQ(std::pair(shared->AA, shared->BB), std::pair(99, 0));
    // The message is logged below Warning, so the level is lowered for the capture and put back
    // afterwards, as it is shared with other tests.
    engine::setLogLevel(engine::LogLevel::Info);
    testing::internal::CaptureStderr();
    Test1();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("shared: 99 0, value: 1 2"));
    engine::setLogLevel(engine::LogLevel::Warning);
}

TEST(SkillMessages, KnowTheirPackedSize) {
    const Receiver three{3, {101, 102, 103}};
    // A count and three ids at four bytes each make 4 + 12 = 16. The 25 further down is no
    // multiple of four, which shows that the sizes leave out padding and can differ from sizeof.
    EXPECT_EQ(three.GetSize(), 16);
    EXPECT_EQ(SimpleHeroSkill().GetSize(), 8);
    EXPECT_EQ(Skill_Base().GetSize(), 25);
    EXPECT_EQ(Skill_Creative().GetSize(), 16);
    EXPECT_EQ(Skill_AtoB{.rReceiver = three}.GetSize(), 28);
    EXPECT_EQ(Skill_State{.rReceiver = three}.GetSize(), 32);
    EXPECT_EQ(Skill_RateOrValue{.rReceiver = three}.GetSize(), 40);
    EXPECT_EQ(Skill_Property{.rReceiver = three}.GetSize(), 44);
}

} // namespace
} // namespace game
