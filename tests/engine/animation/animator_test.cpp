/*
 * Tests play shared clips on an actor parsed from a template and check fired events and node
 * positions after measured stretches of game time, and one test checks where a camera puts points
 * on the screen. The fixture's listener gathers event names in the order they fire, and time moves
 * only when a test calls the fixture's pass.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/field/camera.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr std::string_view kActor = R"(<Node><Node name="Lid" position="0 5 0"/><Animator start="Idle">
    <Clip name="Idle" length="1" loop="true"><Event function="breath" time="0.5"/></Clip>
    <Clip name="Open" length="1"><Node path="Lid" y="0:0 1:10l"/><Event function="creak" time="0"/></Clip>
    <Clip name="OpenSlowly" like="Open" length="4"/>
  </Animator></Node>)";

struct Animation : testing::Test {
    World running{{}};
    TemplateRef actor = parseTemplate(kActor);
    Animator& animator = instantiate(actor).get<Animator>();
    std::vector<std::string> events;

    void SetUp() override {
        animator.onEvent.add(&animator, [this](const ClipEvent& event) { events.push_back(event.function); });
    }
    // The world always steps a quarter of a second and the time scale makes up the rest: for 3
    // game seconds the scale is 12, and 12 * 0.25 = 3. One call is thus one frame, however long,
    // which lets a test jump over events.
    void pass(float gameSeconds) {
        time().setScale(gameSeconds * 4);
        running.step(0.25);
    }
};

TEST_F(Animation, EventsFireOnceEvenWhenAFrameJumpsOverThem) {
    // Added through another copy: the clips are shared.
    instantiate(actor).get<Animator>().findClip("Open")->events.push_back({.function = "done", .time = 1});
    animator.play("Open");
    pass(3);
    pass(1);
    EXPECT_THAT(events, testing::ElementsAre("creak", "done"));
    // Time runs on past the end of a clip that doesn't loop: 3 + 1 seconds over a length of 1. The
    // lid stays at the last key, which counts from its own place: 5 + 10.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 4);
    EXPECT_FLOAT_EQ(animator.node().at("Lid").localPosition().y, 15);
}

TEST_F(Animation, ALoopFiresEachRoundAndACopiedClipIsStretched) {
    for (int i = 0; i < 8; ++i) {
        pass(0.25f);
    }
    // Two seconds of a one-second loop pass the event at 0.5 and again at 1.5.
    EXPECT_THAT(events, testing::ElementsAre("breath", "breath"));
    animator.play("OpenSlowly");
    animator.setStateSpeed("OpenSlowly", 2);
    pass(1);
    // Stretched to 4 seconds and played at speed 2, the clip is half done after 1 second: 5 + 10 /
    // 2.
    EXPECT_FLOAT_EQ(animator.node().at("Lid").localPosition().y, 10);
}

TEST_F(Animation, TheCameraSeesALeftHandedWorld) {
    const Camera& camera = running.createNode("Eye").add<Camera>();
    camera.node().setRotation(eulerRotation({20, -45, 0}));
    // Backing off along its own forward direction leaves the camera looking straight at the
    // origin, which therefore lands in the middle of the screen's width.
    camera.node().setPosition(camera.node().forward() * -9.0f);
    EXPECT_GT(camera.node().position().y, 0);
    EXPECT_NEAR(camera.toScreen({0, 0, 0}).x, 540, 0.01);
    EXPECT_GT(camera.toScreen({0, 0, 1}).x, 540);
    EXPECT_GT(camera.toScreen({0, 0, 1}).y, 960);
}

} // namespace
} // namespace engine
