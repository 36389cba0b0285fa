/*
 * Turns sprites, meshes and quads into vertices, indices and batches. Each shape is first tested
 * against the clip: it is dropped, added whole, or cut and then added. Adding has a fixed order:
 * startBatch notes where the batch begins, then the vertices go in, then addFan counts them and
 * writes their indices. Clipping works in screen points, and addVertices converts to pixels last.
 */
#include "engine/draw/draw_list.h"

#include "engine/draw/atlas.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

std::uint8_t colorByte(float value) {
    // NaN fails the comparison and gives 0. Adding 0.5 rounds to nearest: 0.5 becomes 128.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

glm::vec2 pointOnQuad(const Quad& quad, float x, float y) {
    // Corners run around the quad, so the lower edge goes from quad[3] to quad[2].
    return glm::mix(glm::mix(quad[0], quad[1], x), glm::mix(quad[3], quad[2], x), y);
}

Box boundsOf(const Quad& quad) {
    return {glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
            glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
}

} // namespace

void DrawList::begin(float pixelsPerPoint, const Box& shown) {
    // From here on, regions fetched in an earlier frame may no longer be used.
    m_atlas.beginFrame(pixelsPerPoint);
    m_pixelsPerPoint = pixelsPerPoint;
    m_clip = kScreenBox;
    m_shown = shown;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList::drawSprite(Sprite sprite, const Quad& corners, Color color, Blend blend) {
    // Tested before the atlas is asked, so that a sprite outside the clip is not rasterised.
    if (!sprite || color.a <= 0 || boundsOf(corners).intersection(m_clip).empty()) {
        return;
    }
    const glm::vec2 size = sprite.size();
    const float across = glm::distance(corners[0], corners[1]);
    // The height is expressed as the width that would give it, so the two compare. A square sprite
    // spanning 400 by 25 gets 2 * √10000 = 200 instead of 400.
    const float down = glm::distance(corners[0], corners[3]) * size.x / size.y;
    // A picture stretched far along one side would waste memory if it were made for that side.
    const float width = std::min(std::max(across, down), 2 * std::sqrt(across * down));
    const AtlasRegion region = m_atlas.atLeast(sprite, width * m_pixelsPerPoint, SpriteForm::Trimmed);
    const auto [from, to] = region.extent;
    // The region holds just the trimmed part, so the corners move inward by the same fractions.
    drawRegion(region,
               Quad{pointOnQuad(corners, from.x, from.y), pointOnQuad(corners, to.x, from.y),
                    pointOnQuad(corners, to.x, to.y), pointOnQuad(corners, from.x, to.y)},
               color, blend);
}

void DrawList::drawMesh(Sprite sprite, float shownWidth, std::span<const MeshVertex> vertices,
                        std::span<const int> indices, Blend blend) {
    // The vertices' uv span the whole view box, which a trimmed copy would shift.
    const AtlasRegion region =
        sprite ? m_atlas.atLeast(sprite, shownWidth * m_pixelsPerPoint, SpriteForm::Whole) : m_atlas.white();
    if (region.texture == 0) {
        return;
    }
    // A corner that several triangles share, as in a sheet on the ground, becomes a vertex of the list once.
    m_meshVertices.clear();
    addVertices(region, vertices, m_meshVertices);
    const auto corner = [&](std::size_t i) { return indices.empty() ? i : static_cast<std::size_t>(indices[i]); };
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    // An incomplete last triangle is left out: 7 corners make 2 triangles. Each index must lie
    // below vertices.size().
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const std::array corners{corner(i), corner(i + 1), corner(i + 2)};
        // Taken from the caller's vertices, since the clip is in screen points and m_meshVertices
        // already holds pixels.
        const std::array triangle{vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]};
        const Reach reach = reachOf(triangle);
        if (reach == Reach::Within) {
            startBatch(region.texture, blend);
            for (const std::size_t at : corners) {
                m_vertices.push_back(m_meshVertices[at]);
            }
            addFan(corners.size());
        } else if (reach == Reach::Across) {
            appendWithin(region, triangle, blend);
        }
    }
}

void DrawList::fillQuad(const Quad& corners, Color color, Blend blend) {
    drawRegion(m_atlas.white(), corners, color, blend);
}

void DrawList::drawRegion(const AtlasRegion& region, const Quad& corners, Color color, Blend blend) {
    if (color.a > 0) {
        const std::array<MeshVertex, 4> quad{{{corners[0], {0, 0}, color},
                                              {corners[1], {1, 0}, color},
                                              {corners[2], {1, 1}, color},
                                              {corners[3], {0, 1}, color}}};
        drawPolygon(region, quad, blend);
    }
}

void DrawList::drawPolygon(const AtlasRegion& region, std::span<const MeshVertex> corners, Blend blend) {
    if (region.texture == 0 || corners.size() < 3) {
        return;
    }
    const Reach reach = reachOf(corners);
    if (reach == Reach::Within) {
        append(region, corners, blend);
    } else if (reach == Reach::Across) {
        appendWithin(region, corners, blend);
    }
}

DrawList::Reach DrawList::reachOf(std::span<const MeshVertex> corners) const {
    // Needs at least one corner; the callers pass three or more.
    Box bounds{corners[0].position, corners[0].position};
    float sum = 0;
    for (const MeshVertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        sum += corner.position.x + corner.position.y;
    }
    // The sum catches a NaN that min and max could hide. Bounds without width or height count as
    // empty, so a polygon flattened to an upright or level line is outside too.
    if (!std::isfinite(sum) || bounds.intersection(m_clip).empty()) {
        return Reach::Outside;
    }
    return m_clip.contains(bounds) ? Reach::Within : Reach::Across;
}

void DrawList::appendWithin(const AtlasRegion& region, std::span<const MeshVertex> corners, Blend blend) {
    ConvexPolygon inside(corners);
    // Each pair is a point on one side of the clip and the direction into it. A cut adds at most
    // one corner to a convex polygon, so six corners can become ten.
    for (const auto& [point, inward] :
         {std::pair{m_clip.min, glm::vec2(1, 0)}, std::pair{m_clip.min, glm::vec2(0, 1)},
          std::pair{m_clip.max, glm::vec2(-1, 0)}, std::pair{m_clip.max, glm::vec2(0, -1)}}) {
        // A polygon that reaches out of the clip mostly crosses one side of it.
        if (!inside.isWithin(point, inward)) {
            inside = inside.cut(point, inward);
        }
    }
    append(region, inside.corners(), blend);
}

void DrawList::addVertices(const AtlasRegion& region, std::span<const MeshVertex> corners,
                           std::vector<Vertex>& into) const {
    for (const auto& [position, uv, color] : corners) {
        // y is measured down from the top of m_shown: at 0.5 pixels per point the default view
        // puts (540, 1920) at (270, 0). Clamping uv keeps sampling inside the region, as its
        // neighbours on the page are other pictures.
        into.push_back({glm::vec2(position.x - m_shown.min.x, m_shown.max.y - position.y) * m_pixelsPerPoint,
                        {colorByte(color.r), colorByte(color.g), colorByte(color.b), colorByte(color.a)},
                        region.uv.at(glm::clamp(uv, 0.0f, 1.0f))});
    }
}

void DrawList::startBatch(int texture, Blend blend) {
    // Compared with the last batch alone, as joining an earlier one would change the drawing
    // order.
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != blend) {
        m_batches.push_back({texture, blend, m_vertices.size(), m_indices.size()});
    }
}

void DrawList::addFan(std::size_t corners) {
    Batch& batch = m_batches.back();
    // Relative to the batch, not to m_vertices. A quad added after 4 vertices gets 4, 5, 6 and 4,
    // 6, 7, and indexCount grows by 6.
    const int first = batch.vertexCount;
    batch.vertexCount += static_cast<int>(corners);
    for (int next = first + 2; next < batch.vertexCount; ++next) {
        m_indices.insert(m_indices.end(), {first, next - 1, next});
    }
    batch.indexCount += 3 * static_cast<int>(corners - 2);
}

void DrawList::append(const AtlasRegion& region, std::span<const MeshVertex> corners, Blend blend) {
    // Cutting can leave nothing. Returning before startBatch avoids an empty batch.
    if (corners.size() < 3) {
        return;
    }
    startBatch(region.texture, blend);
    addVertices(region, corners, m_vertices);
    addFan(corners.size());
}

} // namespace engine
