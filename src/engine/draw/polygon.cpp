/*
 * Cuts a convex polygon by walking its edges in order, keeping corners on the inner side and
 * adding one where an edge crosses the line, so the result stays in order for the next cut.
 */
#include "engine/draw/polygon.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstddef>

namespace engine {

ConvexPolygon::ConvexPolygon(std::span<const MeshVertex> corners) {
    for (const MeshVertex& corner : corners) {
        add(corner);
    }
}

void ConvexPolygon::add(const MeshVertex& corner) {
    if (m_count < m_corners.size()) {
        m_corners[m_count++] = corner;
    }
}

bool ConvexPolygon::isWithin(glm::vec2 point, glm::vec2 normal) const {
    return std::all_of(m_corners.begin(), m_corners.begin() + static_cast<std::ptrdiff_t>(m_count),
                       [&](const MeshVertex& corner) { return glm::dot(corner.position - point, normal) >= 0; });
}

ConvexPolygon ConvexPolygon::cut(glm::vec2 point, glm::vec2 normal) const {
    ConvexPolygon kept;
    for (std::size_t i = 0; i < m_count; ++i) {
        const MeshVertex& a = m_corners[i];
        const MeshVertex& b = m_corners[(i + 1) % m_count];
        const float depthA = glm::dot(a.position - point, normal);
        const float depthB = glm::dot(b.position - point, normal);
        if (depthA >= 0) {
            kept.add(a);
        }
        // Both depths must be strictly on opposite sides. A corner exactly on the line was already
        // kept above and would otherwise appear twice.
        if ((depthA > 0 && depthB < 0) || (depthA < 0 && depthB > 0)) {
            // Depths 3 and -1 give 3 / 4, three quarters of the way from a to b.
            const float t = depthA / (depthA - depthB);
            kept.add({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
        }
    }
    return kept;
}

} // namespace engine
