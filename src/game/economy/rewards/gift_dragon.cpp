/*
 * Runs the dragon's cycle of waiting, visiting and climbing away. Each frame checks the timer and
 * the touches and moves the circle on, even while the dragon is hidden. appear starts a visit, a
 * tap or the end of the minute finishes it, and beginWaiting closes the cycle by hiding the parts
 * and restarting the timer. One routine, held in m_visit, owns the visit, so whoever cuts it short
 * must stop it first.
 */
#include "game/economy/rewards/gift_dragon.h"

#include "engine/animation/animator.h"
#include "engine/field/camera.h"
#include "engine/ui/input.h"
#include "game/frame/panels/ui_helpers.h"

#include <cmath>

namespace game {
namespace {

constexpr double kDragonAwaySeconds = 600;
constexpr float kDragonStaySeconds = 60;
constexpr float kDragonClimbSeconds = 2;
/// Above the top of the view.
constexpr float kDragonSkyHeight = 10;

constexpr std::size_t kDragonGift = 0;
constexpr std::size_t kDragonGlow = 2;

} // namespace

REGISTER_COMPONENT(GiftDragon);

void GiftDragon::configure(engine::Attributes& attributes) {
    m_pfbBox = engine::loadTemplate(attributes.requiredText("box"));
    m_objDragon = {attributes.node("gift"), attributes.node("body"), attributes.node("glow")};
    m_collider = attributes.node("collider");
    m_tapRadius = attributes.number("tapRadius", m_tapRadius);
}

void GiftDragon::onCreate() {
    const glm::vec3 place = node().position();
    m_fPosY = place.y;
    m_radius = glm::length(glm::vec2(place.x, place.z));
    // Real time keeps the wings in step with the tweens and the stay, which also ignore the game's
    // speed.
    for (engine::Animator* animator : node().allInChildren<engine::Animator>(engine::Search::IncludeInactive)) {
        animator->setRealTime(true);
    }
    UIEventMessage::AddListenr(UIEvent::UI_HideGiftDragon, this, &GiftDragon::SetGiftDragonHide);
}

void GiftDragon::onStart() {
    beginWaiting();
}

void GiftDragon::onUpdate() {
    ShowOrHide();
    RayDetection();
    circle();
}

void GiftDragon::circle() {
    m_degrees = (m_degrees + 1) % 360;
    const float angle = engine::toRadians(static_cast<float>(m_degrees));
    const glm::vec2 ground = glm::vec2(std::cos(angle), std::sin(angle)) * m_radius;
    node().setPosition({ground.x, node().position().y, ground.y});
    // Faces along the tangent: at 90 degrees the place is (0, r) and the heading is (-r, 0), the
    // way the angle grows.
    node().setRotation(engine::lookRotation({-ground.y, 0, ground.x}));
}

void GiftDragon::ShowOrHide() {
    // The timer is not reset on arrival, so this stays true for the whole visit and appear turns
    // the repeated calls away.
    if (engine::time().preciseRealNow() - m_iTime >= kDragonAwaySeconds) {
        appear();
    }
}

void GiftDragon::Test() {
    engine::logDebug("{}", m_bIs);
    appear();
}

void GiftDragon::appear() {
    if (!m_bIs || *m_bIsAppear) {
        return;
    }
    m_bIs = false;
    startRoutine(SetDiagonSound());
    // Puts the dragon in the sky at once, before its parts are shown, so it is not seen at its old
    // height.
    changeHeight(kDragonSkyHeight, m_fPosY);
    setPresent(true);
    m_visit = startRoutine(WaitTimeHide(true));
}

void GiftDragon::RayDetection() {
    for (const engine::Touch& touch : engine::input().touches()) {
        if (touch.phase == engine::TouchPhase::Began && isAt(touch.position)) {
            dropGift();
        }
    }
}

bool GiftDragon::isAt(glm::vec2 screenPoint) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !m_collider->isActive()) {
        return false;
    }
    const glm::vec3 seen = camera->toScreen(m_collider->position());
    // The tap radius shrinks with distance: a radius of 1 at a focal length of 1000 and a depth of
    // 20 covers 50 units on the screen. A depth of zero or less lies behind the camera.
    return seen.z > 0 && glm::distance(glm::vec2(seen), screenPoint) <= m_tapRadius * camera->focalLength() / seen.z;
}

void GiftDragon::dropGift() {
    // m_bIsUnClick is left set, so the sound routine ends with the tap sound at its next check, up
    // to a second later.
    m_bIsSoundPlay = true;
    engine::Node& box = engine::instantiate(m_pfbBox);
    const glm::vec3 hit = m_collider->position();
    box.setPosition({hit.x, box.position().y, hit.z});
    engine::logDebug("碰撞对象：{}", m_collider->name());
    // Without this the minute's wait would run on and end the visit a second time.
    m_visit.stop();
    m_visit = startRoutine(WaitTimeHide(false));
}

void GiftDragon::SetGiftDragonHide() {
    *m_bIsAppear = true;
    m_bIsSoundPlay = true;
    m_bIsUnClick = false;
    m_visit.stop();
    climbAway();
    beginWaiting();
    // beginWaiting has already set m_bIs, so until this clears the flag it is what holds back
    // Test. The timer alone holds back ShowOrHide.
    callAfter(5, [] { *m_bIsAppear = false; });
}

engine::Routine GiftDragon::SetDiagonSound() {
    m_bIsSoundPlay = false;
    m_bIsUnClick = true;
    playFightSound("Dragon/Ad_dragon_escape");
    do {
        co_await engine::realSeconds(1);
    } while (!m_bIsSoundPlay);
    if (m_bIsUnClick) {
        playFightSound("Dragon/Ad_dragon_tap");
    }
}

engine::Routine GiftDragon::WaitTimeHide(bool stay) {
    if (stay) {
        co_await engine::realSeconds(kDragonStaySeconds);
        m_bIsSoundPlay = true;
        m_bIsUnClick = false;
    } else {
        m_objDragon[kDragonGift]->setActive(false);
        m_objDragon[kDragonGlow]->setActive(false);
        m_collider->setActive(false);
    }
    // Both ways out meet here. The parts stay active until the climb is over, and the last wait is
    // in game time, so a paused game delays the next count.
    climbAway();
    co_await engine::realSeconds(kDragonClimbSeconds);
    co_await engine::seconds(2);
    beginWaiting();
}

void GiftDragon::climbAway() {
    // Starts from the present height, so a descent that is cut short turns round without a jump.
    changeHeight(node().position().y, kDragonSkyHeight);
}

void GiftDragon::changeHeight(float from, float to) {
    // Two running tweens would both write the height.
    m_climb.kill();
    setHeight(from);
    m_climb = engine::tweenValue(*this, from, to, kDragonClimbSeconds, [this](float y) { setHeight(y); }).realTime();
}

void GiftDragon::setHeight(float height) {
    const glm::vec3 place = node().position();
    node().setPosition({place.x, height, place.z});
}

void GiftDragon::setPresent(bool present) {
    for (const auto& part : m_objDragon) {
        part->setActive(present);
    }
    m_collider->setActive(present);
}

void GiftDragon::beginWaiting() {
    setPresent(false);
    m_iTime = engine::time().preciseRealNow();
    m_bIs = true;
}

} // namespace game
