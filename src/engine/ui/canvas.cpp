/*
 * Walks the node tree of each canvas to draw it or to find the node under a point, and works out
 * the context of single nodes. These walks share `WidgetVisit`, which turns the parent's context
 * into the node's own and lets the node's widgets adjust it before the children inherit it.
 * Drawing goes from the lowest canvas and first child upward, and hit testing goes the opposite
 * way, so that what is drawn last is found first.
 */
#include "engine/ui/canvas.h"

#include "engine/draw/draw_list.h"
#include "engine/resources/attributes.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

/// How far a list cell's ornaments may stick out of it and still be drawn while the cell itself is scrolled away.
constexpr float kCellOverhang = 100;

struct CanvasRegister {
    std::vector<Handle<Canvas>> canvases;
};

/// A node as a walk down the tree meets it: its enabled widgets, and the context that they give it.
class WidgetVisit {
public:
    // The adjustments wait until box and placement are both set, because `ClipArea` and
    // `ScreenArea` read them, and then run in component order. There is room for twelve enabled
    // widgets; further ones are neither adjusted nor drawn.
    WidgetVisit(Node& node, const WidgetContext& parent, WidgetPass pass) : context(parent) {
        for (const auto& component : node.components()) {
            Widget* widget = component->asWidget();
            if (!widget || widget->isDoomed()) {
                continue;
            }
            if (Rect* rect = widget->asRect()) {
                rect->settle(parent.box);
                context.box = rect->boxIn(parent.box);
                m_isCell = rect->isLaidOut();
            } else if (widget->enabled() && m_count < m_widgets.size()) {
                m_widgets[m_count++] = widget;
            }
        }
        context.placement = parent.placement.child(node.localPose());
        for (Widget* widget : widgets()) {
            widget->adjust(context, pass);
        }
    }

    std::span<Widget* const> widgets() const { return {m_widgets.data(), m_count}; }

    // Only list cells are skipped for their place, since the children of other nodes may lie
    // outside the box. At a scale of 1, a cell 80 points past the clip's edge is still drawn, and
    // one 120 points past it is skipped with its subtree.
    bool isOutOfSight() const {
        if (context.tint.a <= 0 || context.clip.empty()) {
            return true;
        }
        const Box reach{context.box.min - kCellOverhang, context.box.max + kCellOverhang};
        return m_isCell && context.placement.toScreen(reach).intersection(context.clip).empty();
    }

    WidgetContext context;

private:
    std::array<Widget*, 12> m_widgets{};
    std::size_t m_count = 0;
    bool m_isCell = false;
};

WidgetContext contextAbove(const Node& node) {
    return node.parent() ? contextOf(*node.parent()) : WidgetContext{};
}

void drawTree(Node& node, const WidgetContext& parent, DrawList& list) {
    const WidgetVisit visit(node, parent, WidgetPass::Draw);
    if (visit.isOutOfSight()) {
        return;
    }
    list.setClip(visit.context.clip);
    for (Widget* widget : visit.widgets()) {
        widget->draw(list, visit.context);
    }
    for (Node* child : node.children()) {
        if (child->activeSelf()) {
            drawTree(*child, visit.context, list);
        }
    }
}

// Children are asked before the node's own box is tested, so a child that sticks out of its parent
// can still be hit. The clip and `blocksTaps`, however, rule out the whole subtree.
Node* hitInTree(Node& node, const WidgetContext& parent, glm::vec2 point) {
    const WidgetVisit visit(node, parent, WidgetPass::Locate);
    const WidgetContext& context = visit.context;
    if (!context.blocksTaps || !context.clip.contains(point)) {
        return nullptr;
    }
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* hit = (*child)->activeSelf() ? hitInTree(**child, context, point) : nullptr) {
            return hit;
        }
    }
    if (!context.box.contains(context.placement.toLocal(point)) ||
        std::ranges::none_of(visit.widgets(), [&](Widget* widget) { return widget->catchesPointer(point); })) {
        return nullptr;
    }
    // A filter that refuses drops this node alone; its children have had their turn, and the
    // search goes on beneath.
    auto* filter = node.findComponent<PointerFilter>();
    return !filter || filter->takesPointerAt(point) ? &node : nullptr;
}

bool isInsideCanvas(const Node& node) {
    return node.parent() && node.parent()->findInParents<Canvas>();
}

} // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(ClipArea);
REGISTER_COMPONENT(ScreenArea);

void Canvas::configure(Attributes& attributes) {
    m_order = attributes.integer("order");
    if (isInsideCanvas(node())) {
        attributes.fail("order", "a canvas cannot stand inside another");
    }
    // Here too, so that the widgets' places are right for a component that is created before this one.
    node().setLocalPosition({kScreenBox.centre(), 0});
}

void Canvas::onCreate() {
    node().setPosition({kScreenBox.centre(), 0});
    auto& known = world().system<CanvasRegister>().canvases;
    // Handles of destroyed canvases are swept out whenever another canvas joins, so the register
    // does not keep growing.
    std::erase_if(known, [](const Handle<Canvas>& canvas) { return !canvas; });
    known.emplace_back(this);
}

void CanvasGroup::configure(Attributes& attributes) {
    setAlpha(attributes.number("alpha", 1));
    m_interactable = attributes.flag("interactable", true);
    m_blocksTaps = attributes.flag("blocksTaps", true);
}

// Not a number fails the comparison and gives 0, as -0.2 does; 1.5 gives 1.
void CanvasGroup::setAlpha(float alpha) {
    m_alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0;
}

// Nested groups multiply, so 0.5 inside 0.5 shows at 0.25, and once a group lets taps through,
// none below it can block them again.
void CanvasGroup::adjust(WidgetContext& context, WidgetPass /*pass*/) {
    context.tint.a *= m_alpha;
    context.blocksTaps = context.blocksTaps && m_blocksTaps;
}

void ClipArea::adjust(WidgetContext& context, WidgetPass /*pass*/) {
    context.clipToBox();
}

void ScreenArea::adjust(WidgetContext& context, WidgetPass /*pass*/) {
    context.screen = context.placement.toScreen(context.box);
}

std::vector<Canvas*> canvases() {
    std::vector<Canvas*> live;
    for (const Handle<Canvas>& canvas : world().system<CanvasRegister>().canvases) {
        if (canvas && canvas->isLive()) {
            live.push_back(canvas.get());
        }
    }
    // Stable, so that equal orders keep the order of creation: A, B and C with orders 1, 0 and 1
    // come out as B, A, C.
    std::ranges::stable_sort(live, {}, &Canvas::order);
    return live;
}

void drawCanvases(DrawList& list) {
    for (const Canvas* canvas : canvases()) {
        drawTree(canvas->node(), contextAbove(canvas->node()), list);
    }
    list.setClip(kScreenBox);
}

Node* nodeAt(glm::vec2 screenPoint) {
    const std::vector<Canvas*> all = canvases();
    for (auto canvas = all.rbegin(); canvas != all.rend(); ++canvas) {
        if (Node* hit = hitInTree((*canvas)->node(), contextAbove((*canvas)->node()), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

// Climbs to the root through `contextAbove`, so each call visits the node and all its ancestors
// again.
WidgetContext contextOf(Node& node) {
    return WidgetVisit(node, contextAbove(node), WidgetPass::Locate).context;
}

bool isShown(Node& node) {
    const Canvas* canvas = node.findInParents<Canvas>();
    return node.isActive() && canvas && canvas->isLive() && contextOf(node).tint.a > 0;
}

} // namespace engine
