#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/frame/bus/event_manager.h"
#include "game/state/game_date_manager.h"
#include "game/state/state_settings.h"
#include "game/state/time/free_chets_cool_down.h"
#include "game/state/time/net_msg_to_game.h"
#include "game/state/time/server_time_info.h"
#include "game/state/time/time_rewards.h"
#include "support/state_rig.h"

#include <asio/ip/tcp.hpp>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <set>
#include <thread>

namespace game {
namespace {

using namespace std::chrono_literals;

/// A multiple of 128, which a float holds exactly.
constexpr std::int64_t kSavedAt = 1'800'000'000;
constexpr std::int64_t kStartedAt = kSavedAt - 12800;

class WallClock : public testing::Test, public support::StateRig {
protected:
    /// A game saved with 5000 s left on the chest, 100 s on the refresh and 200 s on the attack advert.
    void resume(std::int64_t stamp) {
        start();
        auto save = document();
        save["m_gameInfo"].update({{"m_OffLineTime", stamp},
                                   {"m_OnLineTime", kStartedAt},
                                   {"m_iChestCoolDowm", 1},
                                   {"m_CurChestTime", 5000},
                                   {"m_CurRefreshTime", 100}});
        save["m_curDisADTime"]["iAtk"] = 200;
        startFrom(save);
        GameDateManager::Instance().OffLineAward();
    }

    /// Gives the connection's threads time between the frames.
    void stepUntil(const std::function<bool()>& done, double frameSeconds) {
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            step(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static void reply(std::int64_t time) { ServerTimeInfo::Instance().accept(1, {.timenow = time}); }
    static FreeChetsCoolDown& coolDowns() { return FreeChetsCoolDown::Instance(); }
    static double saved(const char* key) { return document()["m_gameInfo"][key]; }
};

TEST_F(WallClock, ALateReplyTakesTheAbsenceOffTheResumedCoolDownsOnce) {
    resume(kSavedAt);
    step(64);
    reply(0);
    EXPECT_EQ(saved("m_OffLineTime"), kSavedAt) << "an unknown clock moves the stamp on by the time played alone";
    EXPECT_EQ(saved("m_OnLineTime"), kStartedAt) << "and the time of the last start";
    EXPECT_EQ(coolDowns().secondsLeft(ADType::atk), 136);
    coolDowns().ADCurTimeLinsten(ADType::gold);

    reply(kSavedAt + 3840 + 64);
    reply(kSavedAt + 3840 + 64);
    EXPECT_EQ(coolDowns().m_CurDisPlayTime, 5000 - 3840 - 64);
    EXPECT_TRUE(coolDowns().m_isRefresh);
    EXPECT_EQ(coolDowns().m_CurRefreshTime, 100 - 3840 - 64 + 43200);
    EXPECT_FALSE(coolDowns().isCooling(ADType::atk));
    EXPECT_EQ(coolDowns().secondsLeft(ADType::gold), 60) << "it was started after the absence";
    EXPECT_GT(playerCache().m_OnLineTime, kSavedAt);

    step(64);
    EXPECT_EQ(ServerTimeInfo::Instance().now(), kSavedAt + 3968);
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), kSavedAt + 3968);
}

TEST_F(WallClock, NoStampAndAStampFromTheFutureMeanNoAbsence) {
    for (const std::int64_t stamp : {std::int64_t{0}, kSavedAt + 12800}) {
        resume(stamp);
        reply(kSavedAt);
        EXPECT_EQ(coolDowns().m_CurDisPlayTime, 5000) << stamp;
        EXPECT_EQ(playerCache().m_OffLineTime, stamp == 0 ? 0 : kSavedAt) << "a stamp from the future gives way to now";
    }
}

TEST_F(WallClock, AServerThatTellsOfADayBeforeTheBuildIsNotBelieved) {
    start();
    const std::int64_t built = ServerTimeInfo::buildDay();
    EXPECT_LE(built, kStartedAt) << "the tests' clocks would be lies";
    for (const std::int64_t lie : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{86'400}, built - 1}) {
        reply(lie);
        EXPECT_FALSE(ServerTimeInfo::Instance().isKnown()) << lie;
    }
    reply(built);
    reply(86'400);
    EXPECT_EQ(ServerTimeInfo::Instance().now(), built);
}

TEST_F(WallClock, ARunThatNeverLearnsTheTimeIsNotTimeAwayButItsTimeOutOfSightIs) {
    resume(kSavedAt);
    step(1280);
    engine::world().setFocused(false);
    engine::time().passUnseen(1280);
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), kSavedAt + 1280);
    EXPECT_EQ(saved("m_CurChestTime"), 5000 - 1280);

    startFrom(document());
    GameDateManager::Instance().OffLineAward();
    reply(kSavedAt + 3840);
    EXPECT_EQ(coolDowns().m_CurDisPlayTime, 5000 - 3840) << "every second since the first save comes off once";
    EXPECT_EQ(coolDowns().secondsLeft(ADType::atk), 0);
}

/// Lets the process open no more than `room` descriptors beyond those that it has.
class FewDescriptors {
public:
    explicit FewDescriptors(rlim_t room) {
        getrlimit(RLIMIT_NOFILE, &m_normal);
        std::set<rlim_t> open;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            open.insert(std::stoul(entry.path().filename().string()));
        }
        // A new descriptor takes the lowest free number, and the limit is on numbers.
        rlimit cramped{0, m_normal.rlim_max};
        for (; room > 0; ++cramped.rlim_cur) {
            room -= open.contains(cramped.rlim_cur) ? 0 : 1;
        }
        setrlimit(RLIMIT_NOFILE, &cramped);
    }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &m_normal); }

private:
    rlimit m_normal{};
};

TEST_F(WallClock, ASwarmOfSilentClientsLeavesTheSaveItsDescriptors) {
    constexpr int kSwarm = 100;
    start();
    const TimeServer server(timeLoginSetting(), [] { return kSavedAt; });
    asio::io_context io;
    std::vector<asio::ip::tcp::socket> swarm;
    {
        const FewDescriptors few(kSwarm + 20);
        for (int i = 0; i < kSwarm; ++i) {
            swarm.emplace_back(io).connect(
                {asio::ip::make_address_v4(TimeServer::kHost), static_cast<std::uint16_t>(server.port())});
        }
        std::this_thread::sleep_for(200ms); // The server takes what it will meanwhile.
        playerCache().m_iCurDiamond = 1234;
        GameDateManager::Instance().Save();
        EXPECT_EQ(engine::faults().count(), 0) << engine::faults().first();
    }
    swarm.clear();
    start();
    EXPECT_EQ(playerCache().m_iCurDiamond, 1234);
}

TEST_F(WallClock, TimeOutOfSightIsCountedOnReturnOrLeftForTheNextStart) {
    resume(kSavedAt);
    reply(kSavedAt);
    engine::world().setFocused(false);
    engine::time().passUnseen(1280);
    EXPECT_EQ(saved("m_OffLineTime"), kSavedAt);
    EXPECT_EQ(saved("m_CurChestTime"), 5000);

    engine::world().setFocused(true);
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), kSavedAt + 1280);
    EXPECT_EQ(saved("m_CurChestTime"), 5000 - 1280);
    step(4000);
    EXPECT_FALSE(coolDowns().m_isTime);
    EXPECT_EQ(playerCache().m_iChestCoolDowm, 0);
}

TEST_F(WallClock, OurOwnServerTellsAVirtualTimeOnTheFirstFrame) {
    start();
    engine::device().virtualClockStart = kSavedAt;
    engine::world().createNode("Net").add<NetMsgToGame>();
    step();
    EXPECT_EQ(ServerTimeInfo::Instance().m_RealSrvTime.timenow, kSavedAt);
    step(61);
    EXPECT_EQ(ServerTimeInfo::Instance().m_RealSrvTime.timenow, kSavedAt + 61);
}

TEST_F(WallClock, OurOwnServerTellsTheMachinesTimeToTheMainThread) {
    start();
    engine::world().createNode("Net").add<NetMsgToGame>();
    std::thread::id heardOn;
    gameBus().AddEventListener(EVENT_TARN::NET_Test, &coolDowns(),
                               [&](const CBaseEvent&) { heardOn = std::this_thread::get_id(); });
    const std::int64_t before = engine::device().unixSeconds();
    stepUntil([] { return ServerTimeInfo::Instance().isKnown(); }, 0);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    EXPECT_GE(ServerTimeInfo::Instance().now(), before);
    EXPECT_LE(ServerTimeInfo::Instance().now(), engine::device().unixSeconds());
}

TEST_F(WallClock, AReplyThatWaitedThroughALongGapIsAskedForAgain) {
    start();
    std::atomic<int> answers = 0;
    const TimeServer server(timeLoginSetting(), [&] { return kSavedAt + answers++; });
    auto settings = nlohmann::json::parse(engine::device().settings);
    settings["time_servers"] = {{{"host", TimeServer::kHost}, {"port", server.port()}}};
    engine::device().settings = settings.dump();
    engine::world().createNode("Net").add<NetMsgToGame>();

    stepUntil([&] { return answers >= 5; }, 6);
    EXPECT_GE(answers, 5);
    EXPECT_FALSE(ServerTimeInfo::Instance().isKnown());
    stepUntil([] { return ServerTimeInfo::Instance().isKnown(); }, 0);
    EXPECT_TRUE(ServerTimeInfo::Instance().isKnown());
    start(); // The client goes before its server.
}

TEST(TimeRewards, FollowTheStage) {
    EXPECT_EQ(offlineGold(64, 4), 0);
    EXPECT_EQ(offlineGold(64, 250), 64 * 6 * 250 * 50 * 2);
    for (const auto& [stage, purple] :
         {std::pair{100, 400}, {101, 4848}, {120, 5760}, {150, 8400}, {499, 57884}, {520, 65728}}) {
        EXPECT_FLOAT_EQ(prestigeReward(stage).purple, purple) << stage;
        EXPECT_FLOAT_EQ(prestigeReward(stage).yellow, purple / 2.0) << stage;
    }
}

} // namespace
} // namespace game
