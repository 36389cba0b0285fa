// Layouts place a node's active children, late in each frame. Children keep their own sizes, except in a grid with a
// cell size; those without a `Rect`, or whose `Rect` says so, are left alone.
#pragma once

#include "engine/ui/rect.h"

#include <vector>

namespace engine {

class Layout : public Component {
public:
    /// Lays out at once, for a caller that needs the places before the frame ends.
    void arrange();

    void configure(Attributes& attributes) override;
    void onLateUpdate() override { arrange(); }

protected:
    struct Item {
        Rect* rect = nullptr;
        glm::vec2 size{0};
        /// Of its top left corner from that of all items, y down.
        glm::vec2 offset{0};
    };

    /// Sets the items' offsets for the room inside the padding, and gives the size of them all.
    virtual glm::vec2 distribute(std::vector<Item>& items, glm::vec2 room) = 0;
    /// For rows and columns; `axis` is 0 for x and 1 for y.
    glm::vec2 lineUp(std::vector<Item>& items, int axis) const;

    glm::vec2 m_spacing{0};
    /// y down: (0, 0) is the top left.
    glm::vec2 m_align{0.5f};
    /// The axis along which the rectangle takes its children's size, if it fits itself to them.
    int m_growth = 1;

private:
    Edges m_padding;
    bool m_fit = false;
    std::vector<Item> m_items;
};

class Row : public Layout {
public:
    Row();

private:
    glm::vec2 distribute(std::vector<Item>& items, glm::vec2 /*room*/) override { return lineUp(items, 0); }
};

class Column : public Layout {
public:
    Column();

private:
    glm::vec2 distribute(std::vector<Item>& items, glm::vec2 /*room*/) override { return lineUp(items, 1); }
};

class Grid : public Layout {
public:
    Grid();
    void configure(Attributes& attributes) override;

private:
    glm::vec2 distribute(std::vector<Item>& items, glm::vec2 room) override;

    /// Zero: as large as the largest child.
    glm::vec2 m_cell{0};
    /// Zero: as many as fit.
    int m_columns = 0;
};

} // namespace engine
