// A clipped window onto a larger content node, moved by dragging, with inertia, and by the wheel. It runs on real
// time. Content that code moves out of range is put back to the nearest place in range.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// What happens at the ends: the content gives way and springs back, or it stops dead.
enum class ScrollEnds { Elastic, Clamped };

class ScrollView : public Widget, public DragHandler {
public:
    /// The first child, unless the template names another node.
    Node& content() const;
    bool isVertical() const { return m_axis == 1; }
    void setEnds(ScrollEnds ends) { m_ends = ends; }

    /// 0 at the top or left, 1 at the other end.
    float progress() const;
    void setProgress(float progress);
    /// Moves towards the far end by this many points, within range.
    void scrollBy(float distance);
    /// Scrolls no further than it takes to show a node of the content.
    void reveal(Node& target);
    void stopMovement() { m_velocity = 0; }

    void configure(Attributes& attributes) override;
    void onLateUpdate() override;
    void onDisable() override;
    void adjust(WidgetContext& context, WidgetPass pass) override;
    bool catchesPointer(glm::vec2 /*screenPoint*/) override { return true; }
    bool wantsDrag(const PointerEvent& event) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    struct Extent {
        /// How far the content is scrolled from its start, and how far it can be.
        float offset = 0;
        float range = 0;
    };
    Extent measure() const;
    void moveTo(float offset);
    void coast(float seconds);

    Handle<Node> m_content;
    int m_axis = 1;
    ScrollEnds m_ends = ScrollEnds::Elastic;
    bool m_dragging = false;
    /// Where the finger would have the content, were there no ends.
    float m_dragOffset = 0;
    float m_velocity = 0;
    float m_lastOffset = 0;
    /// Pulled or thrown past an end, and not yet back.
    bool m_stretched = false;
};

} // namespace engine
