/*
 * Checks how the game learns the real time from servers and what it then does with the saved time
 * stamp, the cool-downs and the time spent away. Most tests write a save with known remaining
 * times, restart from it and call OffLineAward(), then feed replies straight into ServerTimeInfo;
 * an absence is taken off only once a reply is believed. Stepping the rig plays time within a run,
 * while passUnseen() lets time pass without frames. The tests with NetMsgToGame or TimeServer run
 * the client or server itself, some of them over local sockets. The last test covers the reward
 * formulas and needs no rig.
 */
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
#include <gmock/gmock.h>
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
// Being 100 * 128 seconds earlier, this is exact in a float as well. The steps and absences below
// are chosen so that the stamps compared as floats are also multiples of 128.
constexpr std::int64_t kStartedAt = kSavedAt - 12800;
constexpr std::int64_t kTenDays = 864'000;

int countOf(std::string_view text, std::string_view words) {
    int count = 0;
    // Moves on by one character after each match, so overlapping matches count too.
    for (auto at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        ++count;
    }
    return count;
}

class WallClock : public testing::Test, public support::StateRig {
protected:
    /// A game saved with 5000 s left on the chest, 100 s on the refresh and 200 s on the attack advert.
    void resume(std::int64_t stamp) {
        start();
        auto save = document();
        // Edits the document of a freshly started game, so fields not named here keep valid
        // values. A stamp of 0 stands for a save without one.
        save["m_gameInfo"].update({{"m_OffLineTime", stamp},
                                   {"m_OnLineTime", kStartedAt},
                                   {"m_iChestCoolDowm", 1},
                                   {"m_CurChestTime", 5000},
                                   {"m_CurRefreshTime", 100}});
        save["m_curDisADTime"]["iAtk"] = 200;
        startFrom(save);
        // Has to follow the restart, and the reply has to follow this: the award waits here until
        // the time is known.
        GameDateManager::Instance().OffLineAward();
    }

    /// Gives the connection's threads time between the frames.
    void stepUntil(const std::function<bool()>& done, double frameSeconds) {
        // Gives up after 20,000 rounds without failing, so callers check the condition themselves.
        // A frame length of 0 keeps the game's clock still while real time passes for the sockets.
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            step(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Restarts from the last save, and returns how much the time away took off the store's refresh once a lone
    /// server says `backAt`.
    std::int64_t timeAwayPaidOnReturnAt(std::int64_t backAt) {
        const auto refreshLeft = static_cast<std::int64_t>(saved("m_CurRefreshTime"));
        startFrom(document());
        GameDateManager::Instance().OffLineAward();
        reply(backAt);
        constexpr std::int64_t kRefreshSeconds = 43200;
        // The refresh starts over every 43200 s, so the difference is taken modulo that. With 1000
        // s left and 3840 s away it stands at 40360, and (1000 - 40360 + 43200) % 43200 = 3840.
        // Absences of 43200 s or more would not be told apart.
        return (refreshLeft - static_cast<std::int64_t>(coolDowns().m_CurRefreshTime) + kRefreshSeconds) %
               kRefreshSeconds;
    }

    static void reply(std::int64_t time) { ServerTimeInfo::Instance().accept(1, {.timenow = time}); }
    static FreeChetsCoolDown& coolDowns() { return FreeChetsCoolDown::Instance(); }
    static double saved(const char* key) { return document()["m_gameInfo"][key]; }
};

TEST_F(WallClock, ALateReplyTakesTheAbsenceOffTheResumedCoolDownsOnce) {
    resume(kSavedAt);
    step(64);
    // A time of 0 is not believed, so the 64 s just played are all that has come off: 200 - 64 =
    // 136.
    reply(0);
    EXPECT_EQ(saved("m_OffLineTime"), kSavedAt) << "an unknown clock moves the stamp on by the time played alone";
    EXPECT_EQ(saved("m_OnLineTime"), kStartedAt) << "and the time of the last start";
    EXPECT_EQ(coolDowns().secondsLeft(ADType::atk), 136);
    // Started during this run, so the absence that is settled below must leave it alone.
    coolDowns().ADCurTimeLinsten(ADType::gold);

    // The reply lies 3904 s after the save, of which 64 were played here, so 3840 are the absence.
    // The same reply again must take nothing more.
    reply(kSavedAt + 3840 + 64);
    reply(kSavedAt + 3840 + 64);
    EXPECT_EQ(coolDowns().m_CurDisPlayTime, 5000 - 3840 - 64);
    EXPECT_TRUE(coolDowns().m_isRefresh);
    // The 36 s still left run out during the absence, and a new period of 43200 s starts with the
    // overshoot already taken off.
    EXPECT_EQ(coolDowns().m_CurRefreshTime, 100 - 3840 - 64 + 43200);
    EXPECT_FALSE(coolDowns().isCooling(ADType::atk));
    EXPECT_EQ(coolDowns().secondsLeft(ADType::gold), 60) << "it was started after the absence";
    EXPECT_GT(playerCache().m_OnLineTime, kSavedAt);

    step(64);
    // 3904 + 64: between replies the clock runs on with the game.
    EXPECT_EQ(ServerTimeInfo::Instance().now(), kSavedAt + 3968);
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), kSavedAt + 3968);
}

TEST_F(WallClock, NoStampAndAClockBehindTheStampMeanNoAbsenceAndTheStampHolds) {
    // Stamp 0 has nothing to count from, and a stamp ten days ahead would give a negative absence;
    // in both cases the chest keeps its 5000 s.
    for (const std::int64_t stamp : {std::int64_t{0}, kSavedAt + kTenDays}) {
        resume(stamp);
        reply(kSavedAt);
        EXPECT_EQ(coolDowns().m_CurDisPlayTime, 5000) << stamp;
        step(1280);
        // Without a stamp the first believed time becomes one, so it ends at kSavedAt + 1280; the
        // stamp ahead moves on from its own value.
        EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), (stamp == 0 ? kSavedAt : stamp) + 1280)
            << "the time played moves the stamp on, and a clock that lies behind does not take it back";
    }
    // Two minutes later, on an honest clock.
    startFrom(document());
    GameDateManager::Instance().OffLineAward();
    reply(kSavedAt + kTenDays + 1280 + 128);
    // Continues from the save of the second round, whose chest has 3720 s left and whose stamp
    // lies 128 s before this reply, so only those 128 come off.
    EXPECT_EQ(coolDowns().m_CurDisPlayTime, 5000 - 1280 - 128);
}

TEST_F(WallClock, AStampFarAheadOfTheClockGivesWayAfterAWeekOfPlay) {
    constexpr std::int64_t kYear2200 = 7'258'118'400;
    resume(kYear2200);
    reply(kSavedAt);
    // Stops 1280 s short of the week to show that the stamp still holds; the next step ends 1280 s
    // past it.
    step(kLongestAbsence - 1280);
    EXPECT_GE(saved("m_OffLineTime"), kYear2200);
    step(2560);
    const std::int64_t now = ServerTimeInfo::Instance().now();
    EXPECT_EQ(now, kSavedAt + kLongestAbsence + 1280);
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), now);

    // Once the stamp is back at the real time, an ordinary absence counts in full again.
    EXPECT_EQ(timeAwayPaidOnReturnAt(now + 3840), 3840);
}

TEST_F(WallClock, TheWeekPlayedBehindALoneServersStampIsCountedOverRuns) {
    constexpr std::int64_t kYear2200 = 7'258'118'400;
    constexpr double kFourDays = 345'600;
    constexpr double kThreeDays = 259'200;
    start();
    auto save = document();
    save["m_gameInfo"]["m_OffLineTime"] = kYear2200;
    save["m_gameInfo"].erase("m_PlayedBehindStamp"); // As an older version saved it.
    testing::internal::CaptureStderr();
    startFrom(save);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("m_PlayedBehindStamp")))
        << "a save without the count needs no mend";
    GameDateManager::Instance().OffLineAward();
    reply(kSavedAt);
    // The count is written to the save, since the next runs have to add to it.
    step(kFourDays);
    EXPECT_EQ(saved("m_PlayedBehindStamp"), kFourDays);

    startFrom(document());
    GameDateManager::Instance().OffLineAward();
    // No reply comes in this run, so these 1280 s cannot be told to lie behind the stamp and do
    // not count.
    step(1280);
    EXPECT_EQ(saved("m_PlayedBehindStamp"), kFourDays) << "a run that never learns the time leaves the count";

    startFrom(document());
    GameDateManager::Instance().OffLineAward();
    reply(kSavedAt + kFourDays + 3840);
    // Four days from the first run and this step make a week less 1280 s, so the stamp must still
    // hold; 2560 s more take it over the week.
    step(kThreeDays - 1280);
    EXPECT_GE(saved("m_OffLineTime"), kYear2200) << "not yet a week in all";
    step(2560);
    const std::int64_t now = ServerTimeInfo::Instance().now();
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), now) << "more than a week in all";
    // Cleared when the stamp gives way, so that a later stamp ahead of the clock needs a full week
    // of its own.
    EXPECT_EQ(saved("m_PlayedBehindStamp"), 0);
    EXPECT_EQ(timeAwayPaidOnReturnAt(now + 3840), 3840);
}

TEST_F(WallClock, WithinARunTheClockNeverGoesBackAndTheLogSaysSoOnce) {
    start();
    reply(kSavedAt);
    step(60);
    testing::internal::CaptureStderr();
    // A step back of ten days and one of a single second are treated alike: the clock stays at
    // kSavedAt + 60. The three replies leave one line in the log, which quotes the first of them.
    for (const std::int64_t lie : {kSavedAt - kTenDays, kSavedAt + 59, kSavedAt - kTenDays + 60}) {
        reply(lie);
        EXPECT_EQ(ServerTimeInfo::Instance().now(), kSavedAt + 60) << lie;
    }
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(logged, "the clock does not go back"), 1) << logged;
    EXPECT_THAT(logged, testing::HasSubstr(std::to_string(kSavedAt - kTenDays)));
    reply(kSavedAt + 3600);
    EXPECT_EQ(ServerTimeInfo::Instance().now(), kSavedAt + 3600) << "a clock ahead is believed";
}

// Every liar of a case tells the same lie, so that liars agree with each other as well as they can.
TEST_F(WallClock, AMajorityOfTheServersSetsTheClockWhateverTheOrderOfTheirReplies) {
    enum class Clock { Unknown, Honest, Lie };
    struct Case {
        const char* what;
        int servers;
        std::set<int> liars;
        std::vector<int> replies; ///< Servers in the order of their replies.
        Clock clock;
    };
    // A majority is more than half of the expected servers, not of those that answered: 2 of 3, 3
    // of 5, both of 2, or a lone one. A server counts once however often it replies, so {3, 1, 3}
    // is still one against one, and two against two of five decides nothing.
    const Case cases[] = {
        {"the liar listed first", 3, {1}, {1, 2, 3}, Clock::Honest},
        {"the liar listed in the middle", 3, {2}, {1, 2, 3}, Clock::Honest},
        {"the liar listed last", 3, {3}, {1, 2, 3}, Clock::Honest},
        {"the liar answers twice before the others", 3, {1}, {1, 1, 2, 3}, Clock::Honest},
        {"the liar answers again and again", 3, {2}, {2, 2, 2, 1, 2, 3, 2}, Clock::Honest},
        {"one honest server and a liar that answers twice", 3, {3}, {3, 1, 3}, Clock::Unknown},
        {"two liars of five", 5, {1, 2}, {1, 2, 1, 2, 3, 4, 5}, Clock::Honest},
        {"two liars of five and two honest ones", 5, {2, 4}, {2, 4, 1, 3, 2, 4}, Clock::Unknown},
        {"one liar of five, answering first", 5, {3}, {3, 3, 1, 2, 4}, Clock::Honest},
        {"a lone server is believed", 1, {1}, {1}, Clock::Lie},
        {"of two, a liar is never believed", 2, {2}, {1, 2, 2, 1}, Clock::Unknown},
        {"of two, a liar is not believed first either", 2, {1}, {1, 1, 2}, Clock::Unknown},
        {"two honest servers", 2, {}, {2, 1}, Clock::Honest},
    };
    constexpr std::int64_t kDay = 86'400;
    // Late enough that a lie 40 days behind is still after the build day.
    constexpr std::int64_t kHonest = kSavedAt + 100 * kDay;
    // The smallest lies are a minute, well beyond the few seconds by which two readings may differ
    // and still agree.
    for (const std::int64_t lie : {-40 * kDay, -3 * kDay, std::int64_t{-3600}, std::int64_t{-60}, std::int64_t{60},
                                   std::int64_t{3600}, 5 * kDay, 7'258'118'400 - kHonest}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{}, lying by {} s", test.what, lie));
            start();
            ServerTimeInfo& clock = ServerTimeInfo::Instance();
            // Has to come before the first reply, because the number of servers decides how many
            // must agree. Each case starts the game anew, so no clock carries over.
            clock.expectServers(test.servers);
            const std::int64_t told = test.clock == Clock::Lie ? kHonest + lie : kHonest;
            for (const int server : test.replies) {
                clock.accept(server, {.timenow = test.liars.contains(server) ? kHonest + lie : kHonest});
                // Checked after each reply and not just at the end, so a lie may not even be
                // believed for a moment.
                ASSERT_TRUE(!clock.isKnown() || clock.now() == told)
                    << "the clock read " << clock.now() << " after server " << server;
            }
            EXPECT_EQ(clock.isKnown(), test.clock != Clock::Unknown);
        }
    }
}

TEST_F(WallClock, AReadingSpansTheRoundTripOfItsReplyAndNoMore) {
    struct Case {
        std::int64_t off; ///< How far the second server's reply is from the first server's time.
        double roundTrip;
        bool agreed;
    };
    // Each reading may also be a few seconds off, as whole seconds and good clocks allow.
    for (const auto& [off, roundTrip, agreed] : {Case{-8, 0, true}, Case{-12, 0, false}, Case{-12, 6, true},
                                                 Case{12, 6, false}, Case{-30, 10, false}, Case{-3, 11, false}}) {
        SCOPED_TRACE(fmt::format("{} s off after a round trip of {} s", off, roundTrip));
        start();
        ServerTimeInfo& clock = ServerTimeInfo::Instance();
        clock.expectServers(2);
        clock.accept(1, {.timenow = kSavedAt});
        step(1);
        // The first reading has aged by one second in the step, hence the + 1 before the offset is
        // applied.
        clock.accept(2, {.timenow = kSavedAt + 1 + off}, roundTrip);
        EXPECT_EQ(clock.isKnown(), agreed);
        if (agreed) {
            EXPECT_NEAR(static_cast<double>(clock.now()), kSavedAt + 1, 4) << "the middle of what both allow";
        }
    }
}

TEST_F(WallClock, AnAgreeingMajorityFarBehindTheStampMakesItGiveWayAtOnce) {
    constexpr std::int64_t kDay = 86'400;
    struct Case {
        int servers;
        std::int64_t stampAhead;
        bool givesWay;
    };
    // Several agreeing servers move the stamp at once if it lies more than a week ahead. Six days
    // are too few, and a lone server has to wait for the week of play even at eight days.
    for (const auto& [servers, ahead, givesWay] :
         {Case{3, 8 * kDay, true}, Case{2, 80'000 * kDay, true}, Case{5, 6 * kDay, false}, Case{1, 8 * kDay, false}}) {
        SCOPED_TRACE(fmt::format("{} servers, {} days behind the stamp", servers, ahead / kDay));
        resume(kSavedAt + ahead);
        ServerTimeInfo::Instance().expectServers(servers);
        testing::internal::CaptureStderr();
        // Sends just enough replies for a majority: 2 of 3, 2 of 2, 3 of 5, or 1 of 1.
        for (int server = 1; server <= servers / 2 + 1; ++server) {
            ServerTimeInfo::Instance().accept(server, {.timenow = kSavedAt});
        }
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(coolDowns().m_CurDisPlayTime, 5000) << "nothing is paid";
        EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), givesWay ? kSavedAt : kSavedAt + ahead);
        EXPECT_EQ(countOf(logged, "the stamp gives way"), givesWay ? 1 : 0) << logged;
        if (givesWay) {
            EXPECT_EQ(timeAwayPaidOnReturnAt(kSavedAt + 3840), 3840) << "an hour away pays";
        }
    }
}

TEST_F(WallClock, AServerThatTellsOfADayBeforeTheBuildIsNotBelieved) {
    start();
    const std::int64_t built = ServerTimeInfo::buildDay();
    // The fixed times in this file only work while they lie after the build day; on a later build
    // the replies made from them would be refused.
    EXPECT_LE(built, kStartedAt) << "the tests' clocks would be lies";
    for (const std::int64_t lie : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{86'400}, built - 1}) {
        reply(lie);
        EXPECT_FALSE(ServerTimeInfo::Instance().isKnown()) << lie;
    }
    reply(built);
    // The build day itself is accepted, and an impossible time that comes afterwards does not
    // disturb the clock.
    reply(86'400);
    EXPECT_EQ(ServerTimeInfo::Instance().now(), built);
}

TEST_F(WallClock, ARunThatNeverLearnsTheTimeIsNotTimeAwayButItsTimeOutOfSightIs) {
    resume(kSavedAt);
    step(1280);
    engine::world().setFocused(false);
    engine::time().passUnseen(1280);
    // Played time moves the stamp on even without a known clock, while the 1280 s out of sight do
    // not, which leaves them to be counted as absence by the next run.
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), kSavedAt + 1280);
    EXPECT_EQ(saved("m_CurChestTime"), 5000 - 1280);

    startFrom(document());
    GameDateManager::Instance().OffLineAward();
    reply(kSavedAt + 3840);
    // The stamp stands at 1280, so the absence is 3840 - 1280 = 2560; with the 1280 already played
    // that makes 3840.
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
        // Counts upwards until enough free numbers lie below the limit. With 0, 1, 2 and 5 open
        // and room for 3, the free ones are 3, 4 and 6, so the limit becomes 7. Numbers in use
        // cost no room, and gaps between them do.
        for (; room > 0; ++cramped.rlim_cur) {
            room -= open.contains(cramped.rlim_cur) ? 0 : 1;
        }
        setrlimit(RLIMIT_NOFILE, &cramped);
    }
    // A copy would put the normal limit back as soon as it was destroyed, while the original is
    // still meant to hold it down.
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    // Only the soft limit was lowered, so the process may raise it again without special rights.
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &m_normal); }

private:
    rlimit m_normal{};
};

TEST_F(WallClock, ASwarmOfSilentClientsLeavesTheSaveItsDescriptors) {
    constexpr int kSwarm = 100;
    start();
    const TimeServer server(timeLoginSetting(), [] { return kSavedAt; });
    // Declared before the sockets that use it, so that it outlives them.
    asio::io_context io;
    std::vector<asio::ip::tcp::socket> swarm;
    {
        // Clients and server share this process, so each accepted client costs two descriptors.
        // The 100 client sockets leave 20 for all else; a server that took every connection would
        // use them up, and the save could not open its file.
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
    // The limit is lifted by now, so this restart shows whether the diamonds reached the save and
    // not whether it can be read under pressure.
    start();
    EXPECT_EQ(playerCache().m_iCurDiamond, 1234);
}

TEST_F(WallClock, TimeOutOfSightIsCountedOnReturnOrLeftForTheNextStart) {
    resume(kSavedAt);
    reply(kSavedAt);
    engine::world().setFocused(false);
    engine::time().passUnseen(1280);
    // While the game is out of sight the save keeps its old values, so a run that ends here leaves
    // these 1280 s to be counted by the next start.
    EXPECT_EQ(saved("m_OffLineTime"), kSavedAt);
    EXPECT_EQ(saved("m_CurChestTime"), 5000);

    // Getting the focus back counts the unseen time and saves the result.
    engine::world().setFocused(true);
    EXPECT_EQ(static_cast<float>(saved("m_OffLineTime")), kSavedAt + 1280);
    EXPECT_EQ(saved("m_CurChestTime"), 5000 - 1280);
    // The chest has 3720 s left, so 4000 s of play finish it.
    step(4000);
    EXPECT_FALSE(coolDowns().m_isTime);
    EXPECT_EQ(playerCache().m_iChestCoolDowm, 0);
}

TEST_F(WallClock, OurOwnServerTellsAVirtualTimeOnTheFirstFrame) {
    start();
    // Set before the client is created, so that its first request already gets the virtual time.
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
    // Records the thread on which the event arrives. Replies come in on the connection's own
    // threads, but listeners change game state and have to be called on the thread that runs the
    // frames.
    gameBus().AddEventListener(EVENT_TARN::NET_Test, &coolDowns(),
                               [&](const CBaseEvent&) { heardOn = std::this_thread::get_id(); });
    const std::int64_t before = engine::device().unixSeconds();
    // Frames of 0 s keep the game's clock from running ahead of the machine's, so the time told
    // must lie between the two readings of the device's clock.
    stepUntil([] { return ServerTimeInfo::Instance().isKnown(); }, 0);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    EXPECT_GE(ServerTimeInfo::Instance().now(), before);
    EXPECT_LE(ServerTimeInfo::Instance().now(), engine::device().unixSeconds());
}

TEST_F(WallClock, AReplyThatWaitedThroughALongGapIsAskedForAgain) {
    start();
    // Atomic because the server asks for its time on a thread of its own while the test reads the
    // count.
    std::atomic<int> answers = 0;
    const TimeServer server(timeLoginSetting(), [&] { return kSavedAt + answers++; });
    auto settings = nlohmann::json::parse(engine::device().settings);
    // Points the client at the server above, whose port is known only once it has been created;
    // the settings must be in place before the client is.
    settings["time_servers"] = {{{"host", TimeServer::kHost}, {"port", server.port()}}};
    engine::device().settings = settings.dump();
    engine::world().createNode("Net").add<NetMsgToGame>();

    // Each frame skips 6 s, so a reply has waited through such a gap by the time it is picked up.
    // The server goes on being asked, yet none of its first five answers may set the clock.
    stepUntil([&] { return answers >= 5; }, 6);
    EXPECT_GE(answers, 5);
    EXPECT_FALSE(ServerTimeInfo::Instance().isKnown());
    // Without gaps between the frames the next reply is fresh and gets believed.
    stepUntil([] { return ServerTimeInfo::Instance().isKnown(); }, 0);
    EXPECT_TRUE(ServerTimeInfo::Instance().isKnown());
    start(); // The client goes before its server.
}

TEST(TimeRewards, FollowTheStage) {
    EXPECT_EQ(offlineGold(64, 4), 0);
    // Stage 250 gives 64 * 6 * 250 * 50 * 2 = 9,600,000, while stage 4 is too early to give
    // anything.
    EXPECT_EQ(offlineGold(64, 250), 64 * 6 * 250 * 50 * 2);
    // Stages 100 and 101 pin the edge where purple jumps from 4 to 48 a stage: 400 / 100 against
    // 4848 / 101. Yellow is half of purple at each of these stages.
    for (const auto& [stage, purple] :
         {std::pair{100, 400}, {101, 4848}, {120, 5760}, {150, 8400}, {499, 57884}, {520, 65728}}) {
        EXPECT_FLOAT_EQ(prestigeReward(stage).purple, purple) << stage;
        EXPECT_FLOAT_EQ(prestigeReward(stage).yellow, purple / 2.0) << stage;
    }
}

} // namespace
} // namespace game
