/*
 * Drives the orbit cameras with fed finger events, then checks how animations follow speed scales,
 * what an absence earns and how an error text is dumped. A touch goes into the shared engine
 * input, a frame begins and the rig runs briefly, so the camera has reacted before the next
 * expectation. Several tests share the static rest flag that locks the camera.
 */
#include "engine/animation/animator.h"
#include "engine/app/device.h"
#include "engine/ui/input.h"
#include "frame_rig.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/debug_info.h"
#include "game/frame/game_app.h"
#include "game/frame/scene/speed_domain.h"
#include "game/frame/scene/touch_move.h"

namespace game {
namespace {

class OrbitCamera : public FrameTest {
protected:
    using Action = engine::FingerInput::Action;

    void touch(Action action, int finger, glm::vec2 position) {
        engine::input().feed(engine::FingerInput{action, finger, position});
        engine::input().beginFrame();
        run(0.02f);
    }

    TouchMove& camera = make(R"(<Node><TouchMove target="0 1 0" distance="12"/></Node>)").get<TouchMove>();
};

TEST_F(OrbitCamera, ADragCirclesTheTargetWithinThePitchLimitsUnlessLocked) {
    touch(Action::Down, 0, {500, 1800});
    touch(Action::Move, 0, {900, 0});
    EXPECT_GT(camera.orbit.m_fXRot, 0);
    EXPECT_EQ(camera.orbit.m_fYRot, 45);
    const glm::vec3 place = camera.node().position();
    // Going 12 units forward from the camera must arrive at the target (0, 1, 0), which checks its
    // distance and its direction together.
    EXPECT_NEAR(glm::distance(place + camera.node().forward() * 12.0f, {0, 1, 0}), 0, 1e-3);

    *TouchMove::m_bIsRest = true;
    touch(Action::Move, 0, {100, 900});
    EXPECT_EQ(camera.node().position(), place);
}

TEST_F(OrbitCamera, APixelOfTheDefaultWindowIsATenthOfThePointerAxis) {
    constexpr float kPointsPerPixel = 2;
    touch(Action::Down, 0, {500, 900});
    touch(Action::Move, 0, {500 + 30 * kPointsPerPixel, 900});
    EXPECT_FLOAT_EQ(engine::input().pointerAxis().x, 3);
}

TEST_F(OrbitCamera, APinchZoomsWithinItsLimitsEvenWhenLocked) {
    *TouchMove::m_bIsRest = true;
    touch(Action::Down, 0, {100, 900});
    touch(Action::Down, 1, {500, 900});
    EXPECT_EQ(camera.orbit.m_fDistance, 12);
    // The gap grows from 400 to 500, and those 100 points bring the camera one unit closer. At
    // that rate the gap of 900 would give 7 and the last one of 10 would give 17.9, so the limits
    // 9 and 14 take over.
    touch(Action::Move, 1, {600, 900});
    EXPECT_FLOAT_EQ(camera.orbit.m_fDistance, 11);
    touch(Action::Move, 1, {1000, 900});
    EXPECT_EQ(camera.orbit.m_fDistance, 9);
    touch(Action::Move, 1, {110, 900});
    EXPECT_EQ(camera.orbit.m_fDistance, 14);
}

TEST_F(OrbitCamera, AShakeLocksTheCameraForItsGameTime) {
    engine::time().setScale(2);
    run(0.02f);
    const glm::vec3 rest = camera.node().position();
    // The shake lasts 1.5 game seconds, which is 0.75 real seconds at scale 2. The lock therefore
    // still holds after 0.3 + 0.4 = 0.7 and is gone after 0.8.
    UIEventMessage::BroadcastEvent(UIEvent::ShakeCamera, 1.5f);
    run(0.3f);
    EXPECT_NE(camera.node().position(), rest);
    run(0.4f);
    EXPECT_TRUE(*TouchMove::m_bIsRest);
    run(0.1f);
    EXPECT_FALSE(*TouchMove::m_bIsRest);
    EXPECT_EQ(camera.node().position(), rest);
}

TEST_F(OrbitCamera, TheFreeCameraIgnoresTheLockAndKeepsItsOwnLimits) {
    auto& free = make("<Node><ThirdPersonCamera/></Node>").get<ThirdPersonCamera>();
    *TouchMove::m_bIsRest = true;
    touch(Action::Down, 0, {500, 1800});
    touch(Action::Move, 0, {500, 0});
    EXPECT_EQ(free.orbit.m_fYRot, 80);
    EXPECT_NEAR(glm::length(free.node().position()), 16, 1e-3);
}

using Speeds = FrameTest;

TEST_F(Speeds, AnAnimationCanKeepRealTimeOrFollowItsDomain) {
    const std::string animator = R"(<Animator start="A"><Clip name="A" length="1"/></Animator>)";
    engine::Node& real = make("<Node><UnScaledTime/>" + animator + "</Node>");
    engine::Node& domain = make(R"(<Node><DomainComponent id="3"/><Node name="Child">)" + animator + "</Node></Node>");
    engine::time().setScale(4);
    domain.get<DomainComponent>().OnChangeSpeed(0.5f);
    run(1);
    // The clip lasts one second, so normalizedTime counts the seconds played: 1 on real time, 4 *
    // 0.5 = 2 in the domain.
    EXPECT_NEAR(real.get<engine::Animator>().normalizedTime(), 1, 0.1);
    EXPECT_NEAR(domain.get<engine::Animator>("Child").normalizedTime(), 2, 0.1);
}

TEST(AbsenceGold, GrowsWithTheStageForUpToAWeek) {
    EXPECT_EQ(absenceGold(12, 600), 1440);
    EXPECT_EQ(absenceGold(4, 600), 0);
    EXPECT_EQ(absenceGold(200, 60), 2 * 40 * 200 * 6);
    EXPECT_EQ(absenceGold(12, 1e7f), absenceGold(12, 604800));
}

using ErrorDump = FrameTest;

TEST_F(ErrorDump, HoldsOnlyTheLastTextBehindItsLength) {
    engine::device().dataFolder = content.path() + "/new";
    DebugInfo::SaveErrorToFile("/dump.txt", std::string(200, 'x'));
    // The length is written seven bits at a time, low bits first: 200 = 72 + 128, so 72 with the
    // continuation bit is C8 and the remaining 1 follows.
    EXPECT_EQ(content.read("new/dump.txt"), "\xC8\x01" + std::string(200, 'x'));
    DebugInfo::SaveErrorToFile("/dump.txt", "");
    // Built with an explicit size, because a literal holding a null byte would convert to an empty
    // string.
    EXPECT_EQ(content.read("new/dump.txt"), std::string(1, '\0'));

    EXPECT_ANY_THROW(DebugInfo::SaveErrorToFile("/dump.txt/below", "x"));
    EXPECT_THAT(DebugInfo::GetStack(), testing::HasSubstr("\r\n FileName="));
}

} // namespace
} // namespace game
