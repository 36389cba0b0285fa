#include "desktop/software_mesh.h"

#include "desktop/software_frame.h"
#include "engine/draw/packer.h"

#include <climits>
#include <cmath>

namespace desktop {
namespace {

using Vertex = SoftwareMesh::Vertex;

/// In pixels. SDL counts eight to a pixel of area; a ninth is the margin.
constexpr int kLargestTriangle = INT_MAX / engine::Packer::kLongestSide / 9;

glm::vec2 onWholePixel(glm::vec2 position) {
    return glm::floor(position + 0.49f);
}

float areaOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    const glm::vec2 u = b.position - a.position;
    const glm::vec2 v = c.position - a.position;
    return std::abs(u.x * v.y - u.y * v.x) / 2;
}

} // namespace

bool isUprightRectangle(std::span<const Vertex> all, std::span<const int> six) {
    if (six[3] != six[0] || six[4] != six[2]) {
        return false;
    }
    const std::array corners{&all[six[0]], &all[six[1]], &all[six[2]], &all[six[5]]};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& from = *corners.at(i);
        const Vertex& to = *corners.at((i + 1) % corners.size());
        const auto along = [&](int axis) {
            return from.position[axis] == to.position[axis] && std::abs(from.uv[axis] - to.uv[axis]) < 1e-5f;
        };
        if (!sameColor(from, to) || !(along(0) || along(1))) {
            return false;
        }
    }
    return true;
}

namespace {

Vertex inTheMiddle(const Vertex& a, const Vertex& b, const Vertex& c) {
    Vertex middle{.position = onWholePixel((a.position + b.position + c.position) / 3.0f),
                  .uv = (a.uv + b.uv + c.uv) / 3.0f};
    for (std::size_t i = 0; i < middle.color.size(); ++i) {
        middle.color.at(i) = static_cast<std::uint8_t>((a.color.at(i) + b.color.at(i) + c.color.at(i) + 1) / 3);
    }
    return middle;
}

} // namespace

void SoftwareMesh::adapt(std::span<const Vertex> vertices, std::span<const int> indices) {
    m_vertices.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : m_vertices) {
        vertex.position = onWholePixel(vertex.position);
    }

    m_indices.clear();
    while (indices.size() >= 3) {
        if (indices.size() >= 6 && isUprightRectangle(m_vertices, indices)) {
            m_indices.insert(m_indices.end(), indices.begin(), indices.begin() + 6);
            indices = indices.subspan(6);
        } else {
            addInPieces(indices[0], indices[1], indices[2]);
            indices = indices.subspan(3);
        }
    }
}

void SoftwareMesh::addInPieces(int a, int b, int c) {
    if (areaOf(m_vertices[a], m_vertices[b], m_vertices[c]) <= kLargestTriangle) {
        addApart(a, b, c);
        return;
    }
    // Cut at a point inside, so that no corner lands on an edge that a neighbour shares: on whole pixels it would lie
    // a little off that edge, and a crack would open along it.
    const int middle = static_cast<int>(m_vertices.size());
    m_vertices.push_back(inTheMiddle(m_vertices[a], m_vertices[b], m_vertices[c]));
    addInPieces(a, b, middle);
    addInPieces(b, c, middle);
    addInPieces(c, a, middle);
}

void SoftwareMesh::addApart(int a, int b, int c) {
    if (m_indices.size() >= 3) {
        const std::span<const int> last = std::span(m_indices).last(3);
        const auto isShared = [&](int index) { return index == last[0] || index == last[1] || index == last[2]; };
        const bool sharesA = isShared(a);
        if (sharesA + isShared(b) + isShared(c) >= 2) {
            // A copy of a shared corner, the same in every way, and SDL sees two triangles apart.
            int& corner = sharesA ? a : b;
            const Vertex copy = m_vertices[corner];
            corner = static_cast<int>(m_vertices.size());
            m_vertices.push_back(copy);
        }
    }
    m_indices.insert(m_indices.end(), {a, b, c});
}

} // namespace desktop
