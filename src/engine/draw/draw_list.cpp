#include "engine/draw/draw_list.h"

#include "engine/draw/atlas.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A convex polygon with room for a quad cut by all four sides of the clip.
struct ClipPolygon {
    std::array<MeshVertex, 12> corners;
    std::size_t count = 0;

    void add(const MeshVertex& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
};

/// The part of the polygon on the `side` (+1 or -1) of `limit` along an axis.
ClipPolygon cutPolygon(const ClipPolygon& polygon, int axis, float limit, float side) {
    ClipPolygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const MeshVertex& a = polygon.corners[i];
        const MeshVertex& b = polygon.corners[(i + 1) % polygon.count];
        const float insideA = (a.position[axis] - limit) * side;
        const float insideB = (b.position[axis] - limit) * side;
        if (insideA >= 0)
            kept.add(a);
        if ((insideA >= 0) != (insideB >= 0)) {
            const float t = insideA / (insideA - insideB);
            kept.add({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
        }
    }
    return kept;
}

std::uint8_t colorByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0F) * 255 + 0.5F) : 0;
}

glm::vec2 pointOnQuad(const Quad& quad, float x, float y) {
    return glm::mix(glm::mix(quad[0], quad[1], x), glm::mix(quad[3], quad[2], x), y);
}

Box boundsOf(const Quad& quad) {
    return {glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
            glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
}

} // namespace

void DrawList::begin(float pixelsPerPoint) {
    m_atlas.beginFrame(pixelsPerPoint);
    m_pixelsPerPoint = pixelsPerPoint;
    m_clip = kScreenBox;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList::drawSprite(Sprite sprite, const Quad& corners, Color color, Blend blend) {
    if (!sprite || color.a <= 0 || boundsOf(corners).intersection(m_clip).empty())
        return;
    const glm::vec2 size = sprite.size();
    const float across = glm::distance(corners[0], corners[1]);
    const float down = glm::distance(corners[0], corners[3]) * size.x / size.y;
    // A picture stretched far along one side would waste memory if it were made for that side.
    const float width = std::min(std::max(across, down), 2 * std::sqrt(across * down));
    const AtlasRegion region = m_atlas.atLeast(sprite, width * m_pixelsPerPoint, SpriteForm::Trimmed);
    const auto [from, to] = region.extent;
    drawRegion(region,
               Quad{pointOnQuad(corners, from.x, from.y), pointOnQuad(corners, to.x, from.y),
                    pointOnQuad(corners, to.x, to.y), pointOnQuad(corners, from.x, to.y)},
               color, blend);
}

void DrawList::drawMesh(Sprite sprite, float shownWidth, std::span<const MeshVertex> vertices,
                        std::span<const int> indices, Blend blend) {
    drawRegion(sprite ? m_atlas.atLeast(sprite, shownWidth * m_pixelsPerPoint, SpriteForm::Whole) : m_atlas.white(),
               vertices, indices, blend);
}

void DrawList::fillQuad(const Quad& corners, Color color, Blend blend) {
    drawRegion(m_atlas.white(), corners, color, blend);
}

void DrawList::drawRegion(const AtlasRegion& region, const Quad& corners, Color color, Blend blend, const Box& part) {
    if (region.texture == 0 || color.a <= 0)
        return;
    const std::array<MeshVertex, 4> quad{{{corners[0], part.min, color},
                                          {corners[1], {part.max.x, part.min.y}, color},
                                          {corners[2], part.max, color},
                                          {corners[3], {part.min.x, part.max.y}, color}}};
    addPolygon(quad, region, blend);
}

void DrawList::drawRegion(const AtlasRegion& region, std::span<const MeshVertex> vertices, std::span<const int> indices,
                          Blend blend) {
    if (region.texture == 0)
        return;
    const auto vertex = [&](std::size_t i) { return vertices[indices.empty() ? i : indices[i]]; };
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    for (std::size_t i = 0; i + 2 < count; i += 3)
        addPolygon(std::array{vertex(i), vertex(i + 1), vertex(i + 2)}, region, blend);
}

void DrawList::addPolygon(std::span<const MeshVertex> corners, const AtlasRegion& region, Blend blend) {
    const auto append = [&](std::span<const MeshVertex> inside) {
        if (m_batches.empty() || m_batches.back().texture != region.texture || m_batches.back().blend != blend)
            m_batches.push_back({region.texture, blend, m_vertices.size(), m_indices.size()});
        Batch& batch = m_batches.back();
        const int first = batch.vertexCount;
        batch.vertexCount += static_cast<int>(inside.size());
        for (const auto& [position, uv, color] : inside)
            m_vertices.push_back({glm::vec2(position.x, kScreenSize.y - position.y) * m_pixelsPerPoint,
                                  {colorByte(color.r), colorByte(color.g), colorByte(color.b), colorByte(color.a)},
                                  region.uv.at(uv)});
        for (int next = first + 2; next < batch.vertexCount; ++next) {
            m_indices.push_back(first);
            m_indices.push_back(next - 1);
            m_indices.push_back(next);
            batch.indexCount += 3;
        }
    };
    if (std::ranges::all_of(corners, [&](const MeshVertex& corner) { return m_clip.contains(corner.position); })) {
        append(corners);
        return;
    }

    ClipPolygon polygon;
    for (const MeshVertex& corner : corners) {
        if (!std::isfinite(corner.position.x + corner.position.y))
            return;
        polygon.add(corner);
    }
    for (const int axis : {0, 1})
        polygon = cutPolygon(cutPolygon(polygon, axis, m_clip.min[axis], 1), axis, m_clip.max[axis], -1);
    if (polygon.count >= 3)
        append({polygon.corners.data(), polygon.count});
}

} // namespace engine
