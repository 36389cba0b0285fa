/*
 * Turns queued finger, key and wheel input into per-frame state for the game and into pointer
 * events for the widgets. `beginFrame` clears what belonged to the last frame and applies the
 * queue in order until an event has to wait for the next one. One finger at a time owns the
 * `Gesture`, which remembers the nodes pressed, clicked, dragged and hovered from its beginning to
 * its end; other fingers are still tracked as touches. Events reach a node's components through
 * `deliver`.
 */
#include "engine/ui/input.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

/// Points that a finger may wander before it drags.
constexpr float kDragThreshold = 20;
constexpr float kAxisPerPoint = 0.05f;
constexpr float kPointsPerNotch = 140;

/// Calls `method` on every handler of the node: all that were there when the event came, a control's own last.
template <class Handler>
void deliver(const Handle<Node>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!target) {
        return;
    }
    // The handlers are gathered as handles before the first call, because a handler may add or
    // destroy components; each handle is tested again just before its turn. A control that is not
    // usable still gets presses and releases, but no clicks.
    std::vector<Handle<Component>> handlers;
    std::vector<Handle<Component>> controls;
    for (const auto& component : target->components()) {
        if (!component->isLive() || component->isDoomed() || !dynamic_cast<Handler*>(component.get())) {
            continue;
        }
        const auto* control = dynamic_cast<Control*>(component.get());
        if (!control) {
            handlers.emplace_back(component.get());
        } else if (control->isUsable() || !std::is_same_v<Handler, ClickHandler>) {
            controls.emplace_back(component.get());
        }
    }
    handlers.insert(handlers.end(), controls.begin(), controls.end());
    for (const Handle<Component>& handler : handlers) {
        if (handler) {
            guarded(target.get(), "a pointer handler", [&] { (dynamic_cast<Handler&>(*handler).*method)(event); });
        }
    }
}

bool takesDrag(const Node& node, const PointerEvent& event) {
    return std::ranges::any_of(node.components(), [&](const auto& component) {
        const auto* handler = dynamic_cast<const DragHandler*>(component.get());
        return handler && component->isLive() && handler->wantsDrag(event);
    });
}

} // namespace

Input& input() {
    return world().system<Input>();
}

// The nearest press handler and the nearest click handler are looked up separately and may be
// different nodes. A list under the finger is stopped first, so touching it halts its movement
// even if a button in it takes the press.
void Input::Gesture::begin(glm::vec2 position) {
    Node* hit = nodeAt(position);
    event = {.position = position, .pressPosition = position, .hit = hit};
    pressed = nearestWith<PressHandler>(hit);
    clicked = nearestWith<ClickHandler>(hit);
    if (const Node* list = nearestWith<ScrollView>(hit)) {
        list->get<ScrollView>().stopMovement();
    }
    hover(hit);
    deliver(pressed, &PressHandler::onPointerDown, event);
}

void Input::Gesture::move(glm::vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    hover(nodeAt(position));
    // Measured from the press, not from the last move: steps of 12 and 9 points in one direction
    // make 21 and start a drag, while exactly 20 does not. The flag is set even when no node takes
    // the drag, so takers are looked for once in a gesture.
    if (!pastDragThreshold && glm::distance(position, event.pressPosition) > kDragThreshold) {
        pastDragThreshold = true;
        beginDrag();
    }
    deliver(dragged, &DragHandler::onDrag, event);
}

void Input::Gesture::beginDrag() {
    Node* taker = event.hit.get();
    while (taker && !takesDrag(*taker, event)) {
        taker = taker->parent();
    }
    if (!taker) {
        return;
    }
    dragged = taker;
    // A button in a list lets go once the list moves.
    if (pressed != dragged) {
        // Emptied as it is handed over, so that `end` does not send a second release.
        deliver(std::exchange(pressed, nullptr), &PressHandler::onPointerUp, event);
    }
    if (clicked != dragged) {
        clicked.reset();
    }
    deliver(dragged, &DragHandler::onBeginDrag, event);
}

void Input::Gesture::end(bool mayClick) {
    // Decided before the release is delivered, since a release handler may change what lies under
    // the finger. The test for null matters: without it, a press on nothing that ends on nothing
    // would compare equal.
    const bool isClick = mayClick && clicked && clicked == nearestWith<ClickHandler>(nodeAt(event.position));
    deliver(pressed, &PressHandler::onPointerUp, event);
    if (isClick) {
        deliver(clicked, &ClickHandler::onPointerClick, event);
    }
    deliver(dragged, &DragHandler::onEndDrag, event);
    hover(nullptr);
}

// Moving between children of one hover handler sends nothing, because the handler nodes are
// compared and not the nodes hit. A null `hit` leaves the current one.
void Input::Gesture::hover(Node* hit) {
    const Handle<Node> now = nearestWith<HoverHandler>(hit);
    if (now != hovered) {
        deliver(std::exchange(hovered, now), &HoverHandler::onPointerExit, event);
        deliver(now, &HoverHandler::onPointerEnter, event);
    }
}

// Sends press, release and click without a hit test, so it works on a node that is covered or
// scrolled away. Both targets are found before the first event, as its handler may change the
// tree.
void Input::tap(Node& node) {
    const glm::vec2 centre = screenBox(node).centre();
    const PointerEvent event{.position = centre, .pressPosition = centre, .hit = &node};
    const Handle<Node> pressed = nearestWith<PressHandler>(&node);
    const Handle<Node> clicked = nearestWith<ClickHandler>(&node);
    deliver(pressed, &PressHandler::onPointerDown, event);
    deliver(pressed, &PressHandler::onPointerUp, event);
    deliver(clicked, &ClickHandler::onPointerClick, event);
}

// Follows the touch that has been down longest: 20 points moved in this frame give 1, and the
// result is not clamped.
glm::vec2 Input::pointerAxis() const {
    return m_touches.empty() ? glm::vec2(0) : m_touches.front().delta * kAxisPerPoint;
}

void Input::releaseAll() {
    m_queue.clear();
    m_held.reset();
    for (const Touch& touch : m_touches) {
        feed(FingerInput{FingerInput::Action::Cancel, touch.finger, touch.position});
    }
}

void Input::beginFrame() {
    // An ended touch stays for the rest of its frame. A down and an up queued together therefore
    // show as began in one frame and ended in the next, and the touch is gone in the third.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = glm::vec2(0);
    }
    m_wentDown.reset();
    m_wheel = 0;
    // An event that must wait holds back everything behind it, keys too, which keeps the input in
    // order.
    while (!m_queue.empty() && !mustWait(m_queue.front())) {
        // Copied and removed before it is applied, because a handler may call `releaseAll`, which
        // clears the queue.
        const InputEvent event = m_queue.front();
        m_queue.erase(m_queue.begin());
        std::visit([this](const auto& one) { apply(one); }, event);
    }
}

/// A finger goes down or up once a frame at most, so that the game sees even the quickest tap begin and end.
bool Input::mustWait(const InputEvent& event) const {
    const auto* finger = std::get_if<FingerInput>(&event);
    if (!finger || finger->action == FingerInput::Action::Move) {
        return false;
    }
    const auto touch = std::ranges::find(m_touches, finger->finger, &Touch::finger);
    return touch != m_touches.end() && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
}

void Input::apply(const FingerInput& input) {
    using Action = FingerInput::Action;
    const auto touch = std::ranges::find(m_touches, input.finger, &Touch::finger);
    if (touch == m_touches.end()) {
        if (input.action == Action::Down) {
            m_touches.push_back(
                {.finger = input.finger, .position = input.position, .overUi = nodeAt(input.position) != nullptr});
            // A second finger gets no gesture while the first has one, and does not inherit it
            // when the first lifts.
            if (!m_gesture) {
                m_gesture = Gesture{.finger = input.finger};
                m_gesture->begin(input.position);
            }
        }
        return;
    }
    if (touch->phase == TouchPhase::Ended) {
        return;
    }

    Gesture* gesture = m_gesture && m_gesture->finger == input.finger ? &*m_gesture : nullptr;
    if (input.position != touch->position) {
        // Moves within a frame add up, so 5 and then 7 points give 12. A touch that began in this
        // frame stays `Began`, or the game would miss its start.
        touch->delta += input.position - touch->position;
        touch->position = input.position;
        touch->phase = touch->phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved;
        if (gesture) {
            gesture->move(input.position);
        }
    }
    if (input.action == Action::Up || input.action == Action::Cancel) {
        touch->phase = TouchPhase::Ended;
        if (gesture) {
            gesture->end(input.action == Action::Up);
            m_gesture.reset();
        }
    }
}

void Input::apply(const KeyInput& input) {
    const auto key = static_cast<std::size_t>(input.key);
    // Repeated downs of a held key do not count again. A key pressed and released within one frame
    // stays in `m_wentDown` though it is no longer held.
    if (input.down && !m_held.test(key)) {
        m_wentDown.set(key);
    }
    m_held.set(key, input.down);
}

void Input::apply(const WheelInput& input) {
    if (const Node* list = nearestWith<ScrollView>(nodeAt(input.position))) {
        list->get<ScrollView>().scrollBy(-input.notches * kPointsPerNotch);
    } else {
        m_wheel += input.notches;
    }
}

} // namespace engine
