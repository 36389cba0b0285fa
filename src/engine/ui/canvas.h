// The root of a tree of widgets. It covers the screen, and draws and is hit in the order of its nodes.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/widget.h"

namespace engine {

/// Its node stands at the screen's centre, which makes the world position of every widget a screen point.
class Canvas : public Component {
public:
    /// Higher canvases lie over lower ones.
    int order() const { return m_order; }

    void configure(Attributes& attributes) override;
    void onCreate() override;

private:
    int m_order = 0;
};

/// Fades a subtree, disables its buttons, or lets taps through it; the three are independent.
class CanvasGroup : public Widget, public Fadable {
public:
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    bool blocksTaps() const { return m_blocksTaps; }
    void setBlocksTaps(bool blocksTaps) { m_blocksTaps = blocksTaps; }

    void configure(Attributes& attributes) override;
    void adjust(WidgetContext& context, WidgetPass pass) override;
    void fadeTo(float alpha) override { setAlpha(alpha); }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksTaps = true;
};

/// Nothing of the node or its descendants is drawn or hit outside its rectangle.
class ClipArea : public Widget {
public:
    void adjust(WidgetContext& context, WidgetPass pass) override;
};

/// The node's rectangle is the screen for what lies in it, as for panels that shrink to make room for a strip beside
/// them: a dim or a page over all of it dims what the window shows around it too.
class ScreenArea : public Widget {
public:
    void adjust(WidgetContext& context, WidgetPass pass) override;
};

/// The enabled canvases, the lowest first.
std::vector<Canvas*> canvases();
void drawCanvases(DrawList& list);

/// The topmost node that catches a pointer at this screen point, or null.
Node* nodeAt(glm::vec2 screenPoint);

/// A node's place, clip and tint as its ancestors and its own widgets give them.
WidgetContext contextOf(Node& node);
/// Whether the node is active, under a canvas, and not faded out. It may still be covered or scrolled away.
bool isShown(Node& node);

} // namespace engine
