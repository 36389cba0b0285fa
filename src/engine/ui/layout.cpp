/*
 * Each late update collects the children that may be arranged, has the concrete layout turn their
 * sizes into offsets, then aligns the whole block inside the padding and moves each rectangle.
 * `Row`, `Column` and `Grid` supply their own `distribute` and defaults. Offsets and alignment
 * count y down while boxes count y up, so `configure` and the end of `arrange` convert between
 * them.
 */
#include "engine/ui/layout.h"

#include "engine/ui/widget_attributes.h"

#include <algorithm>

namespace engine {
namespace {

glm::vec2 flippedUpsideDown(glm::vec2 place) {
    return {place.x, 1 - place.y};
}

Rect* rectToArrange(const Node& child) {
    if (!child.activeSelf() || child.isDoomed()) {
        return nullptr;
    }
    for (const auto& component : child.components()) {
        Widget* widget = component->asWidget();
        if (Rect* rect = widget ? widget->asRect() : nullptr) {
            return rect->ignoresLayout() ? nullptr : rect;
        }
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Layout::configure(Attributes& attributes) {
    m_spacing = attributes.vec2("spacing");
    m_padding = readEdges(attributes, "padding");
    // The default is flipped on the way in and the result on the way out: a column's (0.5, 0) goes
    // in as (0.5, 1) and, if nothing replaces it, comes back unchanged.
    m_align = flippedUpsideDown(readPlace(attributes, "align", flippedUpsideDown(m_align)));
    m_fit = attributes.flag("fit");
}

void Layout::arrange() {
    Box box = localBox(node());
    m_items.clear();
    for (const Node* child : node().children()) {
        if (Rect* rect = rectToArrange(*child)) {
            m_items.push_back({rect, rect->boxIn(box).size()});
        }
    }
    const glm::vec2 extent = distribute(m_items, m_padding.inset(box).size());
    if (Rect* own = m_fit ? node().findComponent<Rect>() : nullptr) {
        glm::vec2 size = box.size();
        size[m_growth] = (extent + m_padding.total())[m_growth];
        // The new size spreads around the pivot, so the box is read again before children are
        // placed in it.
        own->setSize(size);
        box = own->box();
    }

    const Box room = m_padding.inset(box);
    const glm::vec2 slack = (room.size() - extent) * m_align;
    for (const Item& item : m_items) {
        const glm::vec2 offset = slack + item.offset;
        // Turns a top left offset, y down, into a bottom left corner, y up: with the room's top at
        // 50, an offset of 10 and a height of 30, the corner is at y 10.
        item.rect->placeCornerAt({room.min.x + offset.x, room.max.y - offset.y - item.size.y}, box);
    }
}

glm::vec2 Layout::lineUp(std::vector<Item>& items, int axis) const {
    const int across = 1 - axis;
    glm::vec2 extent(0);
    for (Item& item : items) {
        // No spacing goes before the first item: widths 100 and 60 with spacing 10 get offsets 0
        // and 110, and an extent of 170.
        item.offset[axis] = &item == items.data() ? 0 : extent[axis] + m_spacing[axis];
        extent[axis] = item.offset[axis] + item.size[axis];
        extent[across] = std::max(extent[across], item.size[across]);
    }
    // Needs a second pass, because the largest size across is known only after the first.
    for (Item& item : items) {
        item.offset[across] = (extent[across] - item.size[across]) * m_align[across];
    }
    return extent;
}

Row::Row() {
    m_align = {0, 0.5f};
    m_growth = 0;
}

Column::Column() {
    m_align = {0.5f, 0};
}

Grid::Grid() {
    m_align = {0.5f, 0};
}

void Grid::configure(Attributes& attributes) {
    Layout::configure(attributes);
    m_cell = attributes.vec2("cell");
    m_columns = attributes.integer("columns");
}

glm::vec2 Grid::distribute(std::vector<Item>& items, glm::vec2 room) {
    if (items.empty()) {
        return glm::vec2(0);
    }
    glm::vec2 cell = m_cell;
    for (Item& item : items) {
        if (m_cell.x <= 0) {
            cell = glm::max(cell, item.size);
        } else if (item.size != m_cell) {
            item.rect->setSize(m_cell);
            item.size = m_cell;
        }
    }
    const glm::vec2 pitch = cell + m_spacing;
    // The last column needs no spacing after it, so one is added to the room: 320 points hold
    // three cells of 100 with spacing 10, as 330 / 110 = 3.
    const int columns = m_columns > 0 ? m_columns : std::max(1, toInt((room.x + m_spacing.x) / pitch.x));
    int index = 0;
    for (Item& item : items) {
        item.offset = pitch * glm::vec2(glm::ivec2(index % columns, index / columns)) + (cell - item.size) * 0.5f;
        ++index;
    }
    // Rounds the rows up and drops the trailing spacing; 7 items in 3 columns make 6 / 3 + 1 = 3
    // rows. A row that is not full still counts at full width.
    return pitch * glm::vec2(glm::ivec2(columns, (index - 1) / columns + 1)) - m_spacing;
}

} // namespace engine
