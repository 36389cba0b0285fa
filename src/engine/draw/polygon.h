// Convex polygons of textured vertices, and cutting them along a line.
#pragma once

#include "engine/draw/color.h"

#include <glm/vec2.hpp>

#include <array>
#include <span>

namespace engine {

struct MeshVertex {
    glm::vec2 position{0.0f};
    /// A place in the sprite's view box, from (0, 0) at the top left to (1, 1).
    glm::vec2 uv{0.0f};
    Color color{1, 1, 1, 1};
};

class ConvexPolygon {
public:
    ConvexPolygon() = default;
    explicit ConvexPolygon(std::span<const MeshVertex> corners);

    /// The part on the side of the line through `point` to which `normal` points.
    ConvexPolygon cut(glm::vec2 point, glm::vec2 normal) const;
    /// Whether every corner lies on that side of the line or on it, so that `cut` would keep the polygon as it is.
    bool isWithin(glm::vec2 point, glm::vec2 normal) const;

    std::span<MeshVertex> corners() { return {m_corners.data(), m_count}; }

private:
    void add(const MeshVertex& corner);

    /// Each cut adds a corner at most: room for a quad cut to a wedge and then to a rectangle.
    std::array<MeshVertex, 10> m_corners;
    std::size_t m_count = 0;
};

} // namespace engine
