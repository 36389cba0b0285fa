/*
 * Runs timers in a small world and counts their ticks, updates and ends. The fixture brings up the
 * driver, a helper attaches both handlers to a timer and starts it, and the world steps then
 * advance the running timers. Timers are looked up by flag or by pointer, so tests can see when
 * one has gone.
 */
#include "engine/engine.h"
#include "game/frame/timepiece.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class TimedScreen : public engine::Component {
public:
    void tick(float secondsLeft) { ticks.push_back(engine::toInt(secondsLeft)); }
    void end() { ++ends; }

    std::vector<int> ticks;
    int ends = 0;
};

class Timers : public testing::Test {
protected:
    Timers() { TimerDriver::Get(); }

    Timepiece::Ptr start(float seconds, const std::string& flag, bool loop = false) {
        const auto timer = Timepiece::create(screen, seconds, flag, loop);
        timer->AddIntervalEvent(&screen, &TimedScreen::tick).AddCompleteEvent(&screen, &TimedScreen::end);
        return Timepiece::StartTimePiece(timer);
    }

    void run(float seconds) {
        for (int frame = 0; frame < engine::toInt(seconds * 16); ++frame) {
            // A sixteenth is exact in binary, so many frames add up without rounding error.
            world.step(1.0 / 16);
        }
    }

    engine::World world{{}};
    TimedScreen& screen = world.createNode("Screen").add<TimedScreen>();
};

TEST_F(Timers, TicksAndEndsOnceOnRealTimeWhileItsScreenIsHidden) {
    engine::time().setScale(10);
    screen.node().setActive(false);
    const auto timer = start(3, "rune");
    // The same handler is added and the running timer started a second time, yet ends becomes 1.
    // The tick at 0 comes first; the end follows in a later frame.
    timer->AddCompleteEvent(&screen, &TimedScreen::end);
    Timepiece::StartTimePiece(timer);

    run(3);
    EXPECT_THAT(screen.ticks, testing::ElementsAre(2, 1, 0));
    EXPECT_EQ(screen.ends, 0);
    run(2);
    EXPECT_EQ(screen.ends, 1);
    EXPECT_FALSE(Timepiece::ExistOfflag("rune"));
}

TEST_F(Timers, OneThatEndsDoesNotRobTheOthersOfTheirFrame) {
    for (const char* flag : {"a", "b", "c"}) {
        start(1, flag);
    }
    // One step ends all three one-second timers in the same pass, so dropping one must not make
    // the pass skip its neighbour.
    world.step(1.5);
    EXPECT_EQ(screen.ends, 3);
}

TEST_F(Timers, ALoopRunsUntilItsOwnerIsDestroyed) {
    const auto timer = start(1, "loop", true);
    run(3.5f);
    EXPECT_EQ(screen.ends, 3);

    screen.node().destroy();
    run(2);
    EXPECT_FALSE(Timepiece::ExistOfTimer(timer));
}

TEST_F(Timers, StartingARunningTimerRewindsItAndItStillRunsOnceAFrame) {
    const auto timer = start(2, "twice");
    int updates = 0;
    timer->AddUpdateEvent(&screen, [&](float) { ++updates; });
    run(1);
    Timepiece::StartTimePiece(timer);
    updates = 0;

    run(1.5f);
    // 1.5 seconds are 24 frames; a second registration would double that. Without the rewind the
    // timer would already have ended, as 1 + 1.5 is more than its 2 seconds.
    EXPECT_EQ(updates, 24);
    EXPECT_EQ(screen.ends, 0);
    run(1);
    EXPECT_EQ(screen.ends, 1);
    EXPECT_FALSE(Timepiece::ExistOfTimer(timer));
}

TEST_F(Timers, ACompletionHandlerCanStartItsTimerAgain) {
    const auto timer = start(1, "again");
    timer->AddCompleteEvent(&screen, [] { Timepiece::StartTimePiece(Timepiece::GetTimepiece("again")); });
    run(2.5f);
    EXPECT_EQ(screen.ends, 2);
}

TEST_F(Timers, OneThatAHandlerStartsRunsInTheSameFrame) {
    const auto first = start(1, "first");
    first->AddCompleteEvent(&screen, [this] { start(5, "second"); });
    world.step(1.25);
    // The 5 shows that the 1.25-second step in which the second timer starts is not charged to it.
    EXPECT_THAT(screen.ticks, testing::ElementsAre(0, 5));
    EXPECT_EQ(screen.ends, 1);
}

TEST_F(Timers, NeitherARestartNorAChainOfTimersCanHoldUpTheFrame) {
    // Both end at every update, and each end starts a timer anew.
    const auto restarted = Timepiece::create(screen, -1, "restarted");
    int restarts = 0;
    restarted->AddCompleteEvent(&screen, [&] {
        ++restarts;
        restarted->StopTimePiece();
        Timepiece::StartTimePiece(restarted);
    });
    Timepiece::StartTimePiece(restarted);

    std::function<void()> link = [&] {
        const auto next = Timepiece::create(screen, -1, "link");
        next->AddCompleteEvent(&screen, [&] {
            ++screen.ends;
            link();
        });
        Timepiece::StartTimePiece(next);
    };
    link();
    for (int frame = 0; frame < 3; ++frame) {
        world.step(0.1);
    }
    // A restarted timer waits for the next frame, so three frames give three restarts.
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(screen.ends, 2 * 3); // each link, and the one that it starts
}

} // namespace
} // namespace game
