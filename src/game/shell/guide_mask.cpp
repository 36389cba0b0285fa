/*
 * A full-screen mask with a round hole over one target. SetTarget resets the circle and starts it;
 * after that each late update steps a spring towards finalRadius and redraws through the Spotlight
 * on the same node, so the hole follows a target that moves or changes size.
 * IsRaycastLocationValid decides whether the mask keeps a tap or lets it through, and
 * onPointerClick hands kept taps near the target on to it. PlayOver ends the cycle.
 */
#include "game/shell/guide_mask.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {

constexpr float kWideOpenRadius = 1500;
constexpr float kHoleMargin = 36;

/// Runs the node's click handlers as a tap would: a button's or toggle's own last.
void deliverClick(engine::Node& target, const engine::PointerEvent& event) {
    std::vector<engine::ClickHandler*> handlers;
    for (const auto& component : target.components()) {
        if (auto* handler = dynamic_cast<engine::ClickHandler*>(component.get()); handler && component->isLive()) {
            handlers.push_back(handler);
        }
    }
    // Controls move to the back and the order is otherwise kept: button, sound, tracker runs as
    // sound, tracker, button.
    std::stable_partition(handlers.begin(), handlers.end(),
                          [](auto* handler) { return !dynamic_cast<engine::Control*>(handler); });
    for (engine::ClickHandler* handler : handlers) {
        handler->onPointerClick(event);
    }
}

} // namespace

REGISTER_COMPONENT(CircleGuideCtrl);
REGISTER_COMPONENT(GuideAnimator);

engine::Node& tapReceiver(engine::Node& element) {
    engine::Node* receiver = engine::nearestWith<engine::ClickHandler>(&element);
    return receiver ? *receiver : element;
}

bool GuideCtrl::IsRaycastLocationValid(glm::vec2 screenPoint) {
    if (m_probing) {
        return false;
    }
    if (!m_Target || !engine::screenBox(*m_Target).contains(screenPoint)) {
        return true;
    }
    // While the flag is set this method answers false, which keeps the mask itself out of the
    // search for what lies below.
    m_probing = true;
    engine::Node* below = engine::nodeAt(screenPoint);
    m_probing = false;
    // Receivers are compared, not nodes, so a label inside the target's button still counts as the
    // target. True means the mask keeps the tap.
    return !below || &tapReceiver(*below) != &tapReceiver(*m_Target);
}

void GuideCtrl::Play() {
    m_ShowAnim = true;
    InitData();
}

glm::vec2 GuideCtrl::World2CanvasPos(engine::Node& canvas, glm::vec3 point) {
    return engine::screenToLocal(canvas, glm::vec2(point));
}

void CircleGuideCtrl::configure(engine::Attributes& attributes) {
    m_Radius = attributes.number("radius", m_Radius);
    m_startRadius = attributes.number("startRadius", m_startRadius);
    m_ShrinkTime = attributes.number("shrinkTime", m_ShrinkTime);
}

void CircleGuideCtrl::SetTarget(engine::Node& target) {
    m_Target = target;
    // Play draws at once, so the radius must be reset before it.
    m_CurrentRadius = m_startRadius;
    shrinkVelocity = 0;
    Play();
}

void CircleGuideCtrl::PlayOver() {
    m_Target.reset();
    m_ShowAnim = false;
    auto& spotlight = node().get<engine::Spotlight>();
    spotlight.setCentre(engine::kScreenBox.centre());
    spotlight.setRadius(kWideOpenRadius);
}

float CircleGuideCtrl::finalRadius() const {
    const glm::vec2 size = engine::screenBox(*m_Target).size();
    // The largest of three wins: a 200 by 100 target gives 86, 100 and 90, so 100; a 300 by 280
    // one gives 176, 150 and 90, so 176. Callers must check m_Target first.
    return std::max({std::min(size.x, size.y) / 2 + kHoleMargin, std::max(size.x, size.y) / 2, m_Radius});
}

void CircleGuideCtrl::onLateUpdate() {
    if (m_Target && m_ShowAnim) {
        PlayShrinkAnim();
    }
    InitData();
}

void CircleGuideCtrl::InitData() {
    if (!m_Target) {
        return;
    }
    auto& spotlight = node().get<engine::Spotlight>();
    spotlight.setCentre(engine::screenBox(*m_Target).centre());
    spotlight.setRadius(m_CurrentRadius);
}

// A critically damped spring.
void CircleGuideCtrl::PlayShrinkAnim() {
    const float goal = finalRadius();
    const float step = engine::time().delta();
    const float stiffness = 2 / m_ShrinkTime;
    const float decay = std::exp(-stiffness * step);
    const float gap = m_CurrentRadius - goal;
    // This is the spring's exact solution for a fixed goal, so the frame rate does not change the
    // path. From 700 to 90 with a shrink time of 0.5, the radius after half a second is about 338.
    // The shrink time must stay above zero.
    const float pull = (shrinkVelocity + stiffness * gap) * step;
    shrinkVelocity = (shrinkVelocity - stiffness * pull) * decay;
    m_CurrentRadius = goal + (gap + pull) * decay;
}

void CircleGuideCtrl::onPointerClick(const engine::PointerEvent& event) {
    if (!m_Target) {
        return;
    }
    const engine::Box box = engine::screenBox(*m_Target);
    // The test uses the final circle, so taps are judged alike while the hole is still closing.
    if (box.contains(event.position) || glm::distance(event.position, box.centre()) <= finalRadius()) {
        deliverClick(tapReceiver(*m_Target), event);
    }
}

void GuideAnimator::onStart() {
    node().get<engine::Animator>().setRealTime(true);
}

} // namespace game
