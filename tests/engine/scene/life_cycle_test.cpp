/*
 * Tests drive a world frame by frame with components that note their life-cycle steps in one
 * global list, then compare the order of those steps. The later tests cover what hangs on a
 * component's life: handles, faults, routines, delayed calls and event listeners. Frames last a
 * tenth of a second, and many expected counts follow from that.
 */
#include "engine/engine.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global so that probes made by a template or a scene, to which a test holds no reference, can
// report too. It outlives each test and is therefore cleared in SetUp.
std::vector<std::string> g_steps;

std::vector<std::string> takeSteps() {
    // The exchange leaves the list empty, so each check sees only the steps since the last take.
    return std::exchange(g_steps, {});
}

/// Notes each of its life-cycle steps, and can misbehave in them.
struct Probe : Component {
    std::function<void()> whenEnabled;
    std::function<void()> whenUpdated;
    int heard = 0;

    void note(const std::string& step) const { g_steps.push_back(node().name() + "." + step); }
    void onCreate() override { note("create"); }
    void onEnable() override {
        note("enable");
        whenEnabled ? whenEnabled() : void();
    }
    void onStart() override { note("start"); }
    void onUpdate() override { whenUpdated ? whenUpdated() : void(); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void hear(int amount) { heard += amount; }

    Routine tick(float interval) {
        for (;;) {
            // Counted before the wait, so starting the routine already gives the first count.
            ++heard;
            co_await seconds(interval);
        }
    }
    Routine failLater() {
        co_await realSeconds(1);
        throw std::runtime_error("boom");
    }
    Routine callFailing() {
        co_await failLater();
        // Reached only if the awaited routine ends without an error, so a count here would mean
        // that the error was swallowed.
        ++heard;
    }
};
// Lets templates and scene files name the component as an element.
REGISTER_COMPONENT(Probe);

struct LifeCycle : testing::Test {
    std::string folder = testing::TempDir() + "life_cycle_" + std::to_string(getpid());
    World running{{.contentFolder = folder}};

    void SetUp() override { g_steps.clear(); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    Probe& probe(const std::string& name, bool active = true) {
        return running.createNode(name, nullptr, active).add<Probe>();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            running.step(0.1);
        }
    }
};

TEST_F(LifeCycle, ACopyComesToLifeAtOnceAndItsInactivePartsWhenShown) {
    Node& copy =
        instantiate(parseTemplate(R"(<Node name="A"><Probe/><Node name="B" active="false"><Probe/></Node></Node>)"));
    EXPECT_THAT(takeSteps(), ElementsAre("A(Clone).create", "A(Clone).enable"));
    copy.setParent(&running.createNode("Holder"));
    copy.setActive(true);
    frames(2);
    // The new parent and the activation of an already active node add no steps, and the second
    // frame doesn't start the component again.
    EXPECT_THAT(takeSteps(), ElementsAre("A(Clone).start"));
    copy.at("B").setActive(true);
    // An inactive part is not even created until it is shown. Its start is absent because no frame
    // has run since.
    EXPECT_THAT(takeSteps(), ElementsAre("B.create", "B.enable"));
}

TEST_F(LifeCycle, AComponentCanHideItselfWhileBeingEnabled) {
    Probe& panel = probe("P", false);
    panel.whenEnabled = [&] { panel.node().setActive(false); };
    panel.node().setActive(true);
    frames(1);
    // Hidden from within its own enabling, the component gets its disable at once and never starts
    // in that frame. The start stays owed and comes after the next showing, with no second create.
    EXPECT_THAT(takeSteps(), ElementsAre("P.create", "P.enable", "P.disable"));
    panel.whenEnabled = nullptr;
    panel.node().setActive(true);
    frames(1);
    EXPECT_THAT(takeSteps(), ElementsAre("P.enable", "P.start"));
}

TEST_F(LifeCycle, ASceneIsCreatedWholeBeforeItStartsAndTakesItsStaticsWithIt) {
    std::filesystem::create_directories(folder + "/scenes");
    std::ofstream(folder + "/scenes/s.xml")
        << R"(<Scene><Node name="A"><Probe/></Node><Node name="B"><Probe/></Node></Scene>)";
    static SceneLocal<int> counter{7};
    *counter = 9;
    probe("Old");
    Probe& kept = probe("Kept");
    running.keepAcrossScenes(kept.node());
    const auto load = running.loadSceneAsync("s");
    load->allowActivation = false;
    frames(2);
    // Drops the steps of Old and Kept, so that the next check holds only those of the scene
    // change.
    takeSteps();
    EXPECT_FALSE(load->done);

    load->allowActivation = true;
    frames(1);
    // Kept appears nowhere in the list: it is neither disabled nor started anew. The old scene is
    // gone before the new one is created, and each stage is finished for both nodes before the
    // next begins.
    EXPECT_THAT(takeSteps(), ElementsAre("Old.disable", "Old.destroy", "A.create", "B.create", "A.enable", "B.enable",
                                         "A.start", "B.start"));
    // The scene change puts back the initial value in place of the 9 set above.
    EXPECT_EQ(*counter, 7);
    // Kept, A and B.
    EXPECT_EQ(running.nodeCount(), 3);
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameButFreesThePlace) {
    const Handle<Probe> old = probe("N");
    Node& node = old->node();
    old->destroy();
    // A destroyed component is no longer found on its node, so another of its type can be added in
    // the same frame, while the handle stays valid until the frame ends.
    EXPECT_EQ(node.findComponent<Probe>(), nullptr);
    const Handle<Probe> fresh = node.add<Probe>();
    EXPECT_TRUE(old);
    frames(1);
    EXPECT_FALSE(old);
    EXPECT_THROW(old->node(), std::logic_error);
    EXPECT_EQ(fresh, &node.get<Probe>());
}

TEST_F(LifeCycle, TagsFindOnlyActiveNodesAndPathsTheFirstOfAName) {
    Node& root = running.createNode("Root");
    Node& hidden = running.createNode("Twin", &root, false);
    running.createNode("Twin", &root);
    hidden.setTag("Goal");
    // The path finds the first Twin though it is inactive, whereas the tag lookup below passes it
    // over until it is shown.
    EXPECT_EQ(root.find("Twin"), &hidden);
    EXPECT_EQ(running.findTagged("Goal"), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(running.findTagged("Goal"), &hidden);
}

TEST_F(LifeCycle, WhatEscapesIsAFaultWithThePathAndPlayGoesOn) {
    probe("Bad").whenUpdated = [] { throw std::runtime_error("oops"); };
    Probe& good = probe("Good");
    good.whenUpdated = [&] { ++good.heard; };
    frames(2);
    EXPECT_EQ(good.heard, 2);
    // One fault a frame: a component that throws is still updated in the next frame, and the
    // others are updated in both.
    EXPECT_EQ(faults().count(), 2);
    EXPECT_THAT(faults().first(), HasSubstr("Bad: oops"));
}

TEST_F(LifeCycle, AListenerThatThrowsKeepsNoOtherFromHearingOfTheQuit) {
    Probe& saver = probe("Saver");
    running.quitting.add(&saver, [] { throw std::runtime_error("oops"); });
    running.quitting.add(&saver, [&] { saver.hear(1); });
    running.announceQuit();
    EXPECT_EQ(saver.heard, 1);
    EXPECT_THAT(faults().first(), HasSubstr("oops"));
}

TEST_F(LifeCycle, ARoutineRunsAtOnceThenOnceAFrameUntilItsNodeIsHidden) {
    Probe& owner = probe("R");
    const TaskHandle task = owner.startRoutine(owner.tick(0.01f));
    // The interval of 0.01 is far shorter than a frame, yet the routine resumes only once in each:
    // 1 at the start and 3 from the frames.
    EXPECT_EQ(owner.heard, 1);
    frames(3);
    EXPECT_EQ(owner.heard, 4);
    // Hiding ends the routine for good, even when the node is shown again before a frame has
    // passed.
    owner.node().setActive(false);
    owner.node().setActive(true);
    frames(3);
    EXPECT_EQ(owner.heard, 4);
    EXPECT_FALSE(task.running());
}

TEST_F(LifeCycle, AnErrorInANestedRoutineEndsItsCallerOnRealTime) {
    // With game time standing still, only the wait on real time can end. Nine frames make 0.9
    // seconds, short of the 1 that it waits; the tenth brings the error.
    time().setScale(0);
    Probe& owner = probe("R");
    owner.startRoutine(owner.callFailing());
    frames(9);
    EXPECT_EQ(faults().count(), 0);
    frames(1);
    EXPECT_THAT(faults().first(), HasSubstr("boom"));
    EXPECT_EQ(owner.heard, 0);
}

TEST_F(LifeCycle, DelayedCallsAndTweensOutlastHidingButNotTheirOwner) {
    int calls = 0;
    Probe& hidden = probe("Hidden");
    Probe& gone = probe("Gone");
    for (Probe* owner : {&hidden, &gone}) {
        owner->callAfter(0.5f, [&] { ++calls; });
        moveLocalYTo(owner->node(), 4, 0.5f).onComplete(*owner, [&] { ++calls; });
    }
    hidden.node().setActive(false);
    gone.node().destroy();
    frames(6);
    // Each probe has a delayed call and a tween, both due after 0.5 of the 0.6 seconds. The hidden
    // one gets its two calls; the destroyed one gets none.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(hidden.node().localPosition().y, 4);
}

TEST_F(LifeCycle, ListenersAreCalledFromASnapshotAndEndWithTheirOwner) {
    Event<int> event;
    Probe& first = probe("First");
    Probe& second = probe("Second");
    event.add(&first, [&](int) { event.remove(&second, &Probe::hear); });
    event.addOnce(&second, &Probe::hear);
    // Adding the same listener again this way has no effect, or the first event would be heard
    // twice.
    event.addOnce(&second, &Probe::hear);
    event(5);
    event(5);
    // The first event still reaches the listener that was removed during it, since the snapshot
    // was already taken; the second event no longer does.
    EXPECT_EQ(second.heard, 5);
    first.destroy();
    frames(1);
    EXPECT_THAT(event.snapshot(), IsEmpty());
}

TEST_F(LifeCycle, AListenerCanRaiseTheEventThatItHears) {
    Event<int> event;
    Probe& ear = probe("Ear");
    // Raises the event again from within, and the condition ends the recursion at depth 2. The
    // inner dispatch is done before the outer one reaches the next listener, so 2 is heard before
    // 1.
    event.add(&ear, [&](int depth) { depth < 2 ? event(depth + 1) : void(); });
    event.addOnce(&ear, &Probe::hear);
    event(1);
    EXPECT_EQ(ear.heard, 1 + 2);
}

TEST_F(LifeCycle, AChangeDuringADispatchReachesNeitherItNorACopyOfTheEvent) {
    Event<int> event;
    Probe& ear = probe("Ear");
    event.add(&ear, [&](int) { event.add(&ear, &Probe::hear); });
    // Taken while there is one listener, and it keeps that one, while the original gains another
    // with each of its two dispatches.
    const Event<int> copy = event;
    event(1);
    EXPECT_EQ(ear.heard, 0);
    event(1);
    EXPECT_EQ(ear.heard, 1);
    EXPECT_EQ(copy.size(), 1U);
    EXPECT_EQ(event.size(), 3U);
}

TEST_F(LifeCycle, ListenersWhoseOwnersAreGoneDoNotPileUp) {
    Event<int> event;
    Probe& stays = probe("Stays");
    event.add(&stays, &Probe::hear);
    const int before = listenerCount();
    for (int round = 0; round < 100; ++round) {
        Probe& passing = probe("Passing");
        for (int i = 0; i < 10; ++i) {
            event.add(&passing, &Probe::hear);
        }
        passing.node().destroy();
        frames(1);
    }
    // The rounds add 1000 listeners in all. The bound leaves room for some that are dropped a
    // little later, but not for a pile that grows with the rounds.
    EXPECT_LT(listenerCount() - before, 40);
    event(2);
    EXPECT_EQ(stays.heard, 2);
}

} // namespace
} // namespace engine
