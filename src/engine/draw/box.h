// Rectangles, and the size of the screen.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// The screen as the game sees it, whatever the window's size: 1080×1920 points, origin bottom left, y up.
inline constexpr glm::vec2 kScreenSize{1080.0f, 1920.0f};

/// An axis-aligned rectangle.
struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool contains(const Box& other) const { return contains(other.min) && contains(other.max); }
    Box intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The point at a fraction of the width and of the height.
    glm::vec2 at(glm::vec2 fraction) const { return min + size() * fraction; }

    bool operator==(const Box&) const = default;
};

inline constexpr Box kScreenBox{{0.0f, 0.0f}, kScreenSize};

/// Distances from the four sides of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    glm::vec2 total() const { return {left + right, top + bottom}; }
    /// `box` (y up) made smaller by these distances.
    Box inset(const Box& box) const { return {box.min + glm::vec2(left, bottom), box.max - glm::vec2(right, top)}; }
};

} // namespace engine
