// Time away and the prestige, played through the real screens.
#include "game/economy/missions/task_manager.h"
#include "game/state/game_date_manager.h"
#include "game/state/net/time_server.h"
#include "game/state/state_settings.h"
#include "game/state/time/free_chets_cool_down.h"
#include "game/state/time/server_time_info.h"
#include "support/game_test.h"
#include "support/party_patch.h"
#include "support/state_rig.h"

#include <future>
#include <thread>

namespace game {
namespace {

// The absence is 3840 seconds, or 64 minutes. The expected 192'000 gold comes to 50 for each of
// those seconds, so changing either time means working out the reward again.
constexpr std::int64_t kLeftAt = 1'800'000'000;
constexpr std::int64_t kBackAt = kLeftAt + 3840;

class ReturningPlayer : public support::GameTest {
protected:
    /// Plays a moment at a stage, with hero 101 in the field and every early guide seen.
    void startAtStage(int stage) {
        start({.statePatch = support::partyPatch({101}, {{"/m_playerStatue/m_iCurLevel", stage},
                                                         {"/m_gameInfo/m_HistoryLevel", stage},
                                                         {"/m_gameInfo/m_Rein", 1},
                                                         {"/m_gameInfo/m_Rune", 1},
                                                         {"/m_gameInfo/m_Halidom", 1},
                                                         {"/m_GuideList", {"HalidomGuide"}}}),
               .clock = kLeftAt});
        // Unclaimed tasks would open their popups over the screen.
        for (const auto& task : TaskManager::Instance().m_listTaskData) {
            task->rateOfProgress = "2";
            task->IsGetAward = "1";
        }
        // This start carries no patch, so the game goes on from the state of the first one,
        // including the task changes made in memory above. It reuses the same clock, so no time
        // away has built up before a test moves the clock itself.
        start({.clock = kLeftAt});
    }

    /// The hero is far too weak to earn anything at stage 50, so all new gold is the reward.
    void expectRewardPaidOnce() {
        // Read before any frame is played, since the reward must show up as an exact difference
        // and not just as some growth.
        const float before = playerCache().m_fCurGold;
        play("until UIOffLinePanel 1\n expect UIOffLinePanel/Window/GoldValue 192K\n tap "
             "UIOffLinePanel/Window/ConfirmBtn\n wait 3");
        EXPECT_EQ(playerCache().m_fCurGold, before + 192'000);
        // Starting again 30 seconds later proves that the payment also used up the absence. If the
        // old leaving time survived, the panel would open again and the gold would grow twice.
        start({.clock = kBackAt + 30});
        play("wait 1\n hidden UIOffLinePanel");
        EXPECT_EQ(playerCache().m_fCurGold, before + 192'000);
    }
};

TEST_F(ReturningPlayer, IsPaidOnceForTheTimeThatTheGameWasClosed) {
    startAtStage(50);
    start({.clock = kBackAt});
    expectRewardPaidOnce();
}

TEST_F(ReturningPlayer, LosesNothingToASilentOrALateTimeServer) {
    startAtStage(50);
    std::promise<void> answer;
    // The handler blocks until the promise is fulfilled, which makes the server silent for as long
    // as the test wants. The cap of 120 seconds ends the wait even if that never happens. The
    // answer is 3845 seconds after leaving, yet the same 192'000 is expected.
    const TimeServer server(timeLoginSetting(), [allowed = answer.get_future().share()] {
        allowed.wait_for(std::chrono::seconds(120));
        return kBackAt + 5;
    });
    const support::ScratchFolder folder;
    // Written after the server exists because its port goes into the file. Doubled braces are
    // literal ones for fmt, so the single pair takes the port.
    folder.write("settings.json",
                 fmt::format(R"({{"time_servers": [{{"host": "127.0.0.1", "port": {}}}]}})", server.port()));

    // One whole run, saved at its end, hears nothing. The next hears after five seconds.
    for (int run = 0; run < 2; ++run) {
        start({.settingsFile = folder.path() + "/settings.json"});
        play("wait 5\n hidden UIOffLinePanel");
        // Saving while the time is still unknown must keep the old leaving time, or the reward
        // expected at the end would shrink or vanish.
        GameDateManager::Instance().Save();
    }
    answer.set_value();
    // Steps of zero length let the game pick up the answer without moving its own time, while the
    // sleep gives the real network exchange time to finish. If no answer comes, the loop ends
    // after at least 20 seconds and the reward check fails.
    for (int tries = 0; tries < 20'000 && !ServerTimeInfo::Instance().isKnown(); ++tries) {
        driver().application().step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    expectRewardPaidOnce();
}

TEST_F(ReturningPlayer, APrestigePaysAndLeavesAPlayableNewRun) {
    startAtStage(120);
    // Both cool-downs are set going before the prestige. Otherwise the checks on them below could
    // pass without the prestige having reset anything.
    FreeChetsCoolDown::Instance().CurTimeLinsten();
    FreeChetsCoolDown::Instance().ADCurTimeLinsten(ADType::atk);
    play("tap GamePanel/Ctr/MenuBtn\n wait 1\n tap GamePanel/Ctr/Menus/ReinBtn\n wait 1\n hidden "
         "PromotionPanel/LockBtn\n"
         "tap PromotionPanel/ConfirmBtn\n until MainPanel 3\n wait 2");
    const PlayerCache& state = playerCache();
    EXPECT_EQ(state.m_fCurPurDiamon, 5760);
    EXPECT_EQ(state.m_fCurYeDiamon, 2880);
    EXPECT_EQ(state.m_fCurGold, 0);
    EXPECT_EQ(state.m_iCurLevel, 1);
    // The current level falls back to 1, but the highest level reached must survive the prestige.
    EXPECT_EQ(state.m_HistoryLevel, 120);
    EXPECT_EQ(state.m_achievementRecord.iRelife, 1);
    EXPECT_TRUE(state.m_FightHeroIndexList.empty());
    EXPECT_FALSE(FreeChetsCoolDown::Instance().isCooling(ADType::atk));
    EXPECT_TRUE(FreeChetsCoolDown::Instance().m_isTime);

    play(R"(tap MainPanel/FightBtn
            until GamePanel/GS_Fight/FightBtn
            wait 2
            tap GamePanel/GS_Fight/FightBtn
            wait 1
            tap GamePanel/FightBag/Hero/HeroSc/Slot1/AddBtn
            wait 1
            tap SelectHeroPanel/Heron/HeroScroll/HeroIcon/SelectHeroUnit
            tap SelectHeroPanel/Heroinfo/Hero/ChoiceBtn)");
    // The field was emptied, so the script above has to seat a hero before this can come true. The
    // reference taken earlier is read again on each try, so it sees the wave and gold as they
    // change.
    EXPECT_TRUE(driver().waitFor([&] { return state.m_iWave > 1 && state.m_fCurGold > 0; }, 120));
}

TEST_F(ReturningPlayer, CannotPrestigeBeforeStage101) {
    startAtStage(100);
    play(
        "tap GamePanel/Ctr/MenuBtn\n wait 1\n tap GamePanel/Ctr/Menus/ReinBtn\n wait 1\n shown PromotionPanel/LockBtn\n"
        "hidden PromotionPanel/ConfirmBtn\n tap PromotionPanel/Crtl/CloseBtn\n hidden PromotionPanel");
}

} // namespace
} // namespace game
