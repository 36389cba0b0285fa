/*
 * Scrolls by moving the content node, and measures the offset from where that node really is, so
 * moves made by other code are noticed. While a finger drags, `onDrag` places the content and
 * `onLateUpdate` samples its speed; after the release, `coast` spends that speed and springs the
 * content back. Offsets are 0 at the start and grow towards the far end on either axis, and
 * `kOnward` turns them into y up coordinates.
 */
#include "engine/ui/scroll_view.h"

#include "engine/resources/attributes.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The content never gives more than this many points past an end.
constexpr float kMostGive = 220;
/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
// For comparison, a throw halves its speed in about 0.28 s under `kFriction`, but in about 0.017 s
// at this rate.
constexpr float kBrakingPastEnd = 40;
constexpr float kSpringBack = 12;
constexpr float kSpeedSmoothing = 20;
/// Points a second.
constexpr float kRestingSpeed = 10;
constexpr float kTopSpeed = 9000;
// Caps the time step, so that a long frame does not throw the content far in one go.
constexpr float kLongestScrollStep = 0.05f;

/// Scrolling on moves the content up, or to the left.
constexpr glm::vec2 kOnward{-1, 1};

/// The box of `inner`, a descendant of `outer`, in the coordinates of `outer`.
Box boxWithin(const Node& inner, const Node& outer) {
    // Adds up positions alone, so it holds for nodes that are neither scaled nor turned between
    // `inner` and `outer`.
    glm::vec2 origin(0);
    for (const Node* step = &inner; step && step != &outer; step = step->parent()) {
        origin += glm::vec2(step->localPosition());
    }
    const Box box = localBox(inner);
    return {origin + box.min, origin + box.max};
}

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::configure(Attributes& attributes) {
    m_axis = attributes.choice("direction", {{"horizontal", 0}, {"vertical", 1}}, 1);
    m_content = attributes.node("content");
    if (!m_content && node().childCount() == 0) {
        attributes.fail("content", "a scroll view needs a child to scroll");
    }
}

Node& ScrollView::content() const {
    return m_content ? *m_content : node().child(0);
}

ScrollView::Extent ScrollView::measure() const {
    const Box view = localBox(node());
    const Box whole = boxWithin(content(), node());
    // With a view from -100 to 100 and content 500 high whose top is at 150, the offset is 50 and
    // the range 300. Content smaller than the view has range 0.
    return {isVertical() ? whole.max.y - view.max.y : view.min.x - whole.min.x,
            std::max(0.0f, (whole.size() - view.size())[m_axis])};
}

void ScrollView::moveTo(float offset) {
    glm::vec3 position = content().localPosition();
    // Moves by the difference from the measured offset, so the content's pivot and anchors do not
    // matter.
    position[m_axis] += (offset - measure().offset) * kOnward[m_axis];
    content().setLocalPosition(position);
}

float ScrollView::progress() const {
    const auto [offset, range] = measure();
    return range > 0 ? offset / range : 0;
}

void ScrollView::setProgress(float progress) {
    scrollBy(progress * measure().range - measure().offset);
}

void ScrollView::scrollBy(float distance) {
    const auto [offset, range] = measure();
    // Ends any throw or spring, which would otherwise carry the content on from the new place.
    m_velocity = 0;
    m_stretched = false;
    moveTo(std::clamp(offset + distance, 0.0f, range));
}

void ScrollView::reveal(Node& target) {
    const Box view = localBox(node());
    const Box box = boxWithin(target, node());
    const float beyondMax = std::max(0.0f, (box.max - view.max)[m_axis]);
    const float beyondMin = std::max(0.0f, (view.min - box.min)[m_axis]);
    // A vertical target 30 points above the view scrolls by -30, back towards the start. One
    // already in view gives 0, which still stops a throw.
    scrollBy((beyondMin - beyondMax) * kOnward[m_axis]);
}

void ScrollView::adjust(WidgetContext& context, WidgetPass /*pass*/) {
    context.clipToBox();
}

void ScrollView::onDisable() {
    // Left set, this would keep `coast` from running once the view is enabled again.
    m_dragging = false;
    m_stretched = false;
    m_velocity = 0;
}

bool ScrollView::wantsDrag(const PointerEvent& event) const {
    const glm::vec2 travel = glm::abs(event.position - event.pressPosition);
    // In nested views, a drag across this one's axis is left to the outer view. With no outer
    // view, a drag in any direction is taken.
    return travel[m_axis] >= travel[1 - m_axis] || !nearestWith<ScrollView>(node().parent());
}

void ScrollView::onBeginDrag(const PointerEvent& /*event*/) {
    m_dragging = true;
    m_velocity = 0;
    // Starting from the measured offset keeps caught content from jumping, and the first speed
    // sample from counting older movement.
    m_dragOffset = m_lastOffset = measure().offset;
}

void ScrollView::onDrag(const PointerEvent& event) {
    // Sums the finger's travel without limits, so that the resistance below is worked out afresh
    // and does not pile up from event to event.
    m_dragOffset += event.delta[m_axis] * kOnward[m_axis];
    const float inRange = std::clamp(m_dragOffset, 0.0f, measure().range);
    const float pull = m_ends == ScrollEnds::Elastic ? m_dragOffset - inRange : 0;
    // Gives about half the pull at first and approaches `kMostGive`: a pull of 440 moves the
    // content 440 * 220 / 880 = 110 points.
    moveTo(inRange + pull * kMostGive / (std::abs(pull) + 2 * kMostGive));
}

void ScrollView::onEndDrag(const PointerEvent& /*event*/) {
    m_dragging = false;
    m_stretched = m_ends == ScrollEnds::Elastic;
}

void ScrollView::onLateUpdate() {
    const float seconds = std::min(time().realDelta(), kLongestScrollStep);
    if (!m_dragging) {
        coast(seconds);
    } else if (seconds > 0) {
        const float offset = measure().offset;
        const float speed = std::clamp((offset - m_lastOffset) / seconds, -kTopSpeed, kTopSpeed);
        // The weight depends on the frame time, so smoothing is alike at any frame rate; at 1/60 s
        // about 72% of the old speed stays. A finger held still lets the speed die away, so its
        // release throws nothing.
        m_velocity = glm::mix(speed, m_velocity, std::exp(-kSpeedSmoothing * seconds));
        m_lastOffset = offset;
    }
}

void ScrollView::coast(float seconds) {
    const auto [before, range] = measure();
    const bool moving = std::abs(m_velocity) > kRestingSpeed;
    const float offset = before + (moving ? m_velocity * seconds : 0);
    const float inRange = std::clamp(offset, 0.0f, range);
    float excess = std::clamp(offset - inRange, -kMostGive, kMostGive);

    // Only a throw or a pull may leave the content past an end. Content put there by code is
    // neither, so its excess becomes 0 and it goes straight back into range.
    m_stretched = m_ends == ScrollEnds::Elastic && (moving || m_stretched) && std::abs(excess) > 0.5f;
    m_velocity = moving ? m_velocity * std::exp(-(excess != 0 ? kBrakingPastEnd : kFriction) * seconds) : 0;
    // In a step of 0.05 s an excess of 100 shrinks to about 55.
    excess = m_stretched ? excess * std::exp(-kSpringBack * seconds) : 0;
    if (std::abs(inRange + excess - before) > 0.01f) {
        moveTo(inRange + excess);
    }
}

} // namespace engine
