// A widget's rectangle, anchored in its parent's.
// The node's local position is the place of the pivot (the centre, unless set), measured from the parent's pivot with
// y up, and its world position is a screen point. So moving, scaling or tweening the node moves the widget.
// A node without a `Rect` has its parent's rectangle.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Rect : public Widget {
public:
    glm::vec2 size() const;
    void setSize(glm::vec2 size);
    /// In the node's own coordinates.
    Box box() const;

    /// The `at` of the template: from the anchor in the parent to the same point of this rectangle.
    void setAnchoredPosition(glm::vec2 position);

    /// Moves the node to where its anchors want it, unless it was moved by hand: then the anchors follow it.
    void settle(const Box& parent);
    /// For layouts: puts the rectangle's bottom left corner at a point of the parent.
    void placeCornerAt(glm::vec2 corner, const Box& parent);
    bool isLaidOut() const { return m_laidOut; }
    bool ignoresLayout() const { return m_ignoresLayout; }

    Box boxIn(const Box& parent) const;
    void configure(Attributes& attributes) override;
    void onCreate() override;
    Rect* asRect() override { return this; }

private:
    glm::vec2 sizeIn(const Box& parent) const;
    /// The node's position if `at` were zero.
    glm::vec2 homeIn(const Box& parent) const;
    void place(const Box& parent);
    /// After a change of anchors or size, which moves the descendants too.
    void replace(const Box& parent);
    Box parentBox() const;

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_at{0};
    /// Added to the span between the anchors.
    glm::vec2 m_extent{100};
    /// Where this component last put the node.
    glm::vec2 m_placed{0};
    bool m_ignoresLayout = false;
    bool m_laidOut = false;
};

/// A node's rectangle in its own coordinates.
Box localBox(const Node& node);
/// The upright box around a node's rectangle, in screen points.
Box screenBox(Node& node);
glm::vec2 screenToLocal(Node& node, glm::vec2 screenPoint);
glm::vec2 localToScreen(Node& node, glm::vec2 localPoint);

} // namespace engine
