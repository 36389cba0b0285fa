#include "desktop/frame_damage.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

/// Of the frames' triangles that match neither way within so many, the pair is taken as one changed.
constexpr std::size_t kLookAhead = 32;
/// A frame that changes more of its tiles than this share is painted anew in full, with no clip to slow pixman down.
constexpr double kMostTiles = 0.6;

} // namespace

SDL_Rect Region::extents() const {
    const pixman_box32_t* box = pixman_region32_extents(&m_region);
    return {box->x1, box->y1, box->x2 - box->x1, box->y2 - box->y1};
}

bool FrameDamage::Triangle::operator==(const Triangle& other) const {
    const auto same = [](const SoftwareFrame::Vertex& a, const SoftwareFrame::Vertex& b) {
        return a.position == b.position && a.color == b.color && a.uv == b.uv;
    };
    return texture == other.texture && blend == other.blend && same(corners[0], other.corners[0]) &&
           same(corners[1], other.corners[1]) && same(corners[2], other.corners[2]);
}

void FrameDamage::gather(const SoftwareFrame& frame, glm::ivec2 offset) {
    m_triangles.clear();
    m_triangles.reserve(frame.triangles());
    frame.forEachRun(0, [&](int texture, engine::Blend blend, std::span<const SoftwareFrame::Vertex> vertices,
                            std::span<const int> indices) {
        for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
            Triangle& triangle = m_triangles.emplace_back();
            triangle.texture = texture;
            triangle.blend = blend;
            glm::vec2 least(INFINITY);
            glm::vec2 most(-INFINITY);
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const SoftwareFrame::Vertex& vertex = vertices[indices[i + corner]];
                triangle.corners.at(corner) = vertex;
                least = glm::min(least, vertex.position);
                most = glm::max(most, vertex.position);
            }
            // The pixels that the compositor may touch for it, and one more on each side.
            const glm::ivec2 from = glm::ivec2(glm::floor(least)) + offset - 1;
            const glm::ivec2 to = glm::ivec2(glm::ceil(most)) + offset + 1;
            triangle.bounds = {from.x, from.y, to.x - from.x, to.y - from.y};
        }
    });
}

void FrameDamage::mark(const Triangle& triangle) {
    const SDL_Rect& bounds = triangle.bounds;
    const glm::ivec2 first = glm::max(glm::ivec2(bounds.x, bounds.y) / kTile, 0);
    const glm::ivec2 last = glm::min((glm::ivec2(bounds.x + bounds.w, bounds.y + bounds.h) - 1) / kTile, m_tiles - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            m_marked[static_cast<std::size_t>(y) * m_tiles.x + x] = 1;
        }
    }
}

void FrameDamage::take(const SoftwareFrame& frame, glm::ivec2 offset, const SDL_Rect& clip, glm::ivec2 output,
                       Region& damage, bool& whole) {
    std::swap(m_last, m_triangles);
    gather(frame, offset);
    const Place place{offset, clip, output};
    whole = !m_valid || !(place == m_place);
    m_valid = true;
    m_place = place;
    pixman_region32_clear(damage.get());
    if (whole) {
        return;
    }
    m_tiles = (output + kTile - 1) / kTile;
    m_marked.assign(static_cast<std::size_t>(m_tiles.x) * m_tiles.y, 0);
    // The first common subsequence found greedily: any will do, and most frames differ in a few places.
    std::size_t i = 0;
    std::size_t j = 0;
    const std::vector<Triangle>& last = m_last;
    const std::vector<Triangle>& now = m_triangles;
    while (i < last.size() && j < now.size()) {
        if (last[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        std::size_t dropped = 0;
        std::size_t added = 0;
        for (std::size_t k = 1; k <= kLookAhead && dropped == 0 && added == 0; ++k) {
            if (i + k < last.size() && last[i + k] == now[j]) {
                dropped = k;
            } else if (j + k < now.size() && last[i] == now[j + k]) {
                added = k;
            }
        }
        if (dropped > 0) {
            for (; dropped > 0; --dropped) {
                mark(last[i++]);
            }
        } else if (added > 0) {
            for (; added > 0; --added) {
                mark(now[j++]);
            }
        } else {
            mark(last[i++]);
            mark(now[j++]);
        }
    }
    for (; i < last.size(); ++i) {
        mark(last[i]);
    }
    for (; j < now.size(); ++j) {
        mark(now[j]);
    }
    const auto marked = static_cast<std::size_t>(std::ranges::count(m_marked, 1));
    if (static_cast<double>(marked) > kMostTiles * static_cast<double>(m_marked.size())) {
        whole = true;
        return;
    }
    // Each row's runs of marked tiles, which pixman merges with the rows above where they line up.
    for (int y = 0; y < m_tiles.y; ++y) {
        for (int x = 0; x < m_tiles.x;) {
            if (m_marked[static_cast<std::size_t>(y) * m_tiles.x + x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_tiles.x && m_marked[static_cast<std::size_t>(y) * m_tiles.x + x] != 0) {
                ++x;
            }
            pixman_region32_union_rect(damage.get(), damage.get(), start * kTile, y * kTile,
                                       static_cast<unsigned>((x - start) * kTile), kTile);
        }
    }
    pixman_region32_intersect_rect(damage.get(), damage.get(), clip.x, clip.y, static_cast<unsigned>(clip.w),
                                   static_cast<unsigned>(clip.h));
}

} // namespace desktop
