// The base of every component that the canvas consults when it draws a node or looks for what a pointer hits.
#pragma once

#include "engine/draw/box.h"
#include "engine/draw/color.h"
#include "engine/scene/node.h"

namespace engine {

class DrawList;
class Rect;

/// A canvas's rectangle, and the parent of a node that is in none yet.
inline constexpr Box kCanvasBox{{-kScreenSize.x / 2, -kScreenSize.y / 2}, {kScreenSize.x / 2, kScreenSize.y / 2}};

/// How a node's own coordinates lie on the screen.
struct Placement {
    glm::vec2 origin{0};
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};

    glm::vec2 toScreen(glm::vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// The smallest upright box around `local` on the screen.
    Box toScreen(const Box& local) const;
    /// Not finite when the node is scaled to nothing.
    glm::vec2 toLocal(glm::vec2 screen) const;
    Placement child(const Pose& pose) const;
    /// Neither turned, flipped nor scaled.
    bool isPlain() const { return xAxis == glm::vec2(1, 0) && yAxis == glm::vec2(0, 1); }
    float scale() const { return glm::max(glm::length(xAxis), glm::length(yAxis)); }
};

/// What a node inherits from its ancestors, and its own widgets may change for it and its descendants.
struct WidgetContext {
    Placement placement;
    /// The node's rectangle in its own coordinates.
    Box box = kCanvasBox;
    /// On the screen.
    Box clip = kScreenBox;
    /// The screen as the node's ancestors take it, on the screen: smaller inside panels that make room for a strip.
    /// Whatever covers all of it covers what a wider window shows beyond it too.
    Box screen = kScreenBox;
    Color tint{1};
    bool grey = false;
    bool blocksTaps = true;

    void clipToBox() { clip = clip.intersection(placement.toScreen(box)); }
    /// A widget's own colour as it appears here.
    Color shade(Color color) const;
};

/// Whether a context serves for drawing, or for finding what is where. Only drawing sees a pressed button sink.
enum class WidgetPass { Draw, Locate };

class Widget : public Component {
public:
    virtual void adjust(WidgetContext& /*context*/, WidgetPass /*pass*/) {}
    virtual void draw(DrawList& /*list*/, const WidgetContext& /*context*/) {}
    /// Whether a pointer inside the node's rectangle stops here.
    virtual bool catchesPointer(glm::vec2 /*screenPoint*/) { return false; }
    virtual Rect* asRect() { return nullptr; }
    Widget* asWidget() final { return this; }
};

} // namespace engine
