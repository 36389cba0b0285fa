// How components hear of fingers and the mouse: derive from `Component` and from the handlers that you need.
// An event goes to the nearest node, from the one that was hit upwards, that has a handler for its kind. All of that
// node's handlers are gathered first and all run, a button's or toggle's own last.
#pragma once

#include "engine/scene/node.h"

namespace engine {

struct PointerEvent {
    /// In screen points.
    glm::vec2 position{0};
    /// Since the last event of this pointer.
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// The topmost node under the pointer when it went down.
    Handle<Node> hit;
};

/// The node that took the press also gets the release, wherever that happens.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
};

/// A press and a release on the same node, unless another node took the pointer away by dragging.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Return false to leave the drag to a node further up, such as a scroll view.
    virtual bool wantsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

/// A pointer that is down comes onto the node, or leaves it or lifts.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}
};

/// Lets pointers through parts of a node that would catch them.
class PointerFilter {
public:
    virtual ~PointerFilter() = default;
    virtual bool takesPointerAt(glm::vec2 screenPoint) = 0;
};

/// The nearest node, from `node` upwards, with an enabled `Handler`; null if there is none.
template <class Handler>
Node* nearestWith(Node* node) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            if (component->isLive() && !component->isDoomed() && dynamic_cast<Handler*>(component.get())) {
                return node;
            }
        }
    }
    return nullptr;
}

} // namespace engine
