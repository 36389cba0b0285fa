/*
 * Turns anchors, pivot, extent and offset into a node's local position, and turns a position set
 * from outside back into an offset. `m_placed` holds the position last written or accepted;
 * `settle` compares the node with it to tell which of the two to do. Sizes come from the parent's
 * box, so a change of size also settles the descendants, each against its parent's new box.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widget_attributes.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct StretchingAnchor {
    std::string_view name;
    Box anchors;
};

constexpr std::array kStretchingAnchors{
    StretchingAnchor{"fill", {{0, 0}, {1, 1}}},         StretchingAnchor{"fill-top", {{0, 1}, {1, 1}}},
    StretchingAnchor{"fill-x", {{0, 0.5f}, {1, 0.5f}}}, StretchingAnchor{"fill-bottom", {{0, 0}, {1, 0}}},
    StretchingAnchor{"fill-left", {{0, 0}, {0, 1}}},    StretchingAnchor{"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    StretchingAnchor{"fill-right", {{1, 0}, {1, 1}}},
};

// Without an anchor, a template with a size is centred and one without fills its parent. A named
// place gives two equal anchors, so the parent's size adds nothing to the rectangle's.
Box readAnchors(Attributes& attributes, bool hasSize) {
    std::string name = attributes.text("anchor");
    if (name.empty()) {
        name = hasSize ? "center" : "fill";
    }
    if (const std::optional<glm::vec2> place = placeNamed(name)) {
        return {*place, *place};
    }
    const auto* stretching = std::ranges::find(kStretchingAnchors, name, &StretchingAnchor::name);
    if (stretching == kStretchingAnchors.end()) {
        attributes.fail("anchor", "is neither a place such as top-left nor a stretch such as fill or fill-top");
    }
    return stretching->anchors;
}

void settleChildren(const Node& parent, const Box& box) {
    for (Node* child : parent.children()) {
        Rect* rect = child->findComponent<Rect>();
        if (rect) {
            rect->settle(box);
        }
        // A child without a rectangle hands the box it was given on to its own children.
        settleChildren(*child, rect ? rect->boxIn(box) : box);
    }
}

} // namespace

REGISTER_COMPONENT(Rect);

void Rect::configure(Attributes& attributes) {
    m_extent = attributes.vec2("size");
    const Box anchors = readAnchors(attributes, m_extent != glm::vec2(0));
    m_anchorMin = anchors.min;
    m_anchorMax = anchors.max;
    m_at = attributes.vec2("at");
    m_pivot = attributes.vec2("pivot", m_pivot);
    m_ignoresLayout = !attributes.flag("layout", true);

    // On a stretched axis the margins replace the size. Insetting an empty box by 10 on the left
    // and 20 on the right gives an extent of -30 and a shift of -5; in a parent 200 wide, a
    // centred pivot then leaves -90 to 80.
    const Box inside = readEdges(attributes, "margin").inset({});
    for (const int axis : {0, 1}) {
        if (m_anchorMin[axis] != m_anchorMax[axis]) {
            m_extent[axis] = inside.size()[axis];
            m_at[axis] += inside.centre()[axis];
        }
    }
    settle(parentBox());
}

void Rect::onCreate() {
    settle(parentBox());
}

Box Rect::parentBox() const {
    const Node* parent = node().parent();
    return parent ? localBox(*parent) : kCanvasBox;
}

glm::vec2 Rect::sizeIn(const Box& parent) const {
    return glm::max(parent.size() * (m_anchorMax - m_anchorMin) + m_extent, 0.0f);
}

Box Rect::boxIn(const Box& parent) const {
    const glm::vec2 size = sizeIn(parent);
    return {-size * m_pivot, size * (1.0f - m_pivot)};
}

Box Rect::box() const {
    // With equal anchors the parent's size drops out, so an empty box will do and the walk up the
    // ancestors is spared.
    return boxIn(m_anchorMin == m_anchorMax ? Box{} : parentBox());
}

glm::vec2 Rect::size() const {
    return sizeIn(m_anchorMin == m_anchorMax ? Box{} : parentBox());
}

// The pivot is shifted so that the anchor meets the same point of this rectangle. In a centred 200
// by 100 parent, a 100 by 40 rectangle anchored top left has its home at (-100, 50) + (50, -20) =
// (-50, 30).
glm::vec2 Rect::homeIn(const Box& parent) const {
    const glm::vec2 anchor = (m_anchorMin + m_anchorMax) * 0.5f;
    return parent.at(anchor) + sizeIn(parent) * (m_pivot - anchor);
}

void Rect::place(const Box& parent) {
    m_placed = homeIn(parent) + m_at;
    node().setLocalPosition({m_placed, node().localPosition().z});
}

void Rect::settle(const Box& parent) {
    const glm::vec2 position(node().localPosition());
    // The exact comparison works because `place` stores the very value it gives the node. A node
    // tweened from 10 to 25 with its home at 0 stays there, and 25 becomes its new offset.
    if (position == m_placed) {
        place(parent);
    } else {
        m_at = position - homeIn(parent);
        m_placed = position;
    }
}

void Rect::replace(const Box& parent) {
    place(parent);
    settleChildren(node(), boxIn(parent));
}

void Rect::setSize(glm::vec2 size) {
    const Box parent = parentBox();
    const glm::vec2 extent = size - parent.size() * (m_anchorMax - m_anchorMin);
    if (extent != m_extent) {
        // Must come before the new extent: the home depends on the size, and `replace` would
        // otherwise put a node moved by hand back to its old offset.
        settle(parent);
        m_extent = extent;
        replace(parent);
    }
}

void Rect::setAnchoredPosition(glm::vec2 position) {
    m_at = position;
    place(parentBox());
}

void Rect::placeCornerAt(glm::vec2 corner, const Box& parent) {
    // Solves corner = home + `m_at` + box minimum for `m_at`. There is no `settle` first, so a
    // position set by hand gives way to the layout.
    m_at = corner - boxIn(parent).min - homeIn(parent);
    m_laidOut = true;
    place(parent);
}

Box localBox(const Node& node) {
    const Rect* rect = node.findInParents<Rect>();
    return rect ? rect->box() : kCanvasBox;
}

Box screenBox(Node& node) {
    const WidgetContext context = contextOf(node);
    return context.placement.toScreen(context.box);
}

glm::vec2 screenToLocal(Node& node, glm::vec2 screenPoint) {
    return contextOf(node).placement.toLocal(screenPoint);
}

glm::vec2 localToScreen(Node& node, glm::vec2 localPoint) {
    return contextOf(node).placement.toScreen(localPoint);
}

} // namespace engine
