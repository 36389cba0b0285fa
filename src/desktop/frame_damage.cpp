#include "desktop/frame_damage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace desktop {
namespace {

/// Of the frames' triangles that match neither way within so many, the pair is taken as one changed, unless the frames
/// meet again further on.
constexpr std::size_t kLookAhead = 32;
/// Triangles in a row whose keys must agree where the frames meet again further on. One alone may be a triangle that
/// is drawn in more than one place, such as a shadow.
constexpr std::size_t kMeetingTriangles = 8;
/// A frame that changes more of its tiles than this share is painted anew in full, with no clip to slow pixman down.
constexpr double kMostTiles = 0.6;

} // namespace

SDL_Rect Region::extents() const {
    const pixman_box32_t* box = pixman_region32_extents(&m_region);
    return {box->x1, box->y1, box->x2 - box->x1, box->y2 - box->y1};
}

bool FrameDamage::Triangle::operator==(const Triangle& other) const {
    const auto same = [](const SoftwareFrame::Vertex& a, const SoftwareFrame::Vertex& b) {
        return a.position == b.position && sameColor(a, b) && a.uv == b.uv;
    };
    return texture == other.texture && blend == other.blend && same(corners[0], other.corners[0]) &&
           same(corners[1], other.corners[1]) && same(corners[2], other.corners[2]);
}

namespace {

/// Equal floats give equal words: adding nought makes a negative nought positive.
std::uint32_t wordOf(float value) {
    return std::bit_cast<std::uint32_t>(value + 0.0f);
}

/// Triangles that are the same have the same key; two keys that differ belong to triangles that differ. Each word is
/// multiplied by a number of its own and the products summed, so that none waits for another.
std::uint64_t keyOf(int texture, engine::Blend blend, const std::array<SoftwareFrame::Vertex, 3>& corners) {
    static constexpr std::array<std::uint64_t, 15> kFactors{
        0x9e3779b97f4a7c15ULL, 0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL, 0xd6e8feb86659fd93ULL,
        0xa0761d6478bd642fULL, 0xe7037ed1a0b428dbULL, 0x8ebc6af09c88c6e3ULL, 0x589965cc75374cc3ULL,
        0x1d8e4e27c47d124fULL, 0xc2b2ae3d27d4eb4fULL, 0x165667b19e3779f9ULL, 0x27d4eb2f165667c5ULL,
        0xff51afd7ed558ccdULL, 0xc4ceb9fe1a85ec53ULL, 0x87c37b91114253d5ULL};
    std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(texture)) << 8U) | static_cast<std::uint64_t>(blend);
    std::size_t factor = 0;
    const auto add = [&](std::uint32_t word) { key += word * kFactors.at(factor++); };
    for (const SoftwareFrame::Vertex& corner : corners) {
        add(wordOf(corner.position.x));
        add(wordOf(corner.position.y));
        add(std::bit_cast<std::uint32_t>(corner.color));
        add(wordOf(corner.uv.x));
        add(wordOf(corner.uv.y));
    }
    return key;
}

/// `std::floor` and `std::ceil` to a whole number, without the library's care for values beyond an int.
int floorToInt(float value) {
    const int whole = static_cast<int>(value);
    return static_cast<float>(whole) > value ? whole - 1 : whole;
}

int ceilToInt(float value) {
    const int whole = static_cast<int>(value);
    return static_cast<float>(whole) < value ? whole + 1 : whole;
}

} // namespace

void FrameDamage::gather(const SoftwareFrame& frame, glm::ivec2 offset) {
    const std::size_t count = frame.triangles();
    m_triangles.keys.resize(count);
    m_triangles.triangles.resize(count);
    m_triangles.bounds.resize(count);
    std::size_t at = 0;
    frame.forEachRun(0, [&](int texture, engine::Blend blend, std::span<const SoftwareFrame::Vertex> vertices,
                            std::span<const int> indices) {
        for (std::size_t i = 0; i + 3 <= indices.size(); i += 3, ++at) {
            Triangle& triangle = m_triangles.triangles[at];
            triangle.texture = texture;
            triangle.blend = blend;
            triangle.corners = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            const auto& [a, b, c] = triangle.corners;
            const glm::vec2 least = glm::min(glm::min(a.position, b.position), c.position);
            const glm::vec2 most = glm::max(glm::max(a.position, b.position), c.position);
            m_triangles.keys[at] = keyOf(texture, blend, triangle.corners);
            // The pixels that the compositor may touch for it, and one more on each side.
            const glm::ivec2 from = glm::ivec2(floorToInt(least.x), floorToInt(least.y)) + offset - 1;
            const glm::ivec2 to = glm::ivec2(ceilToInt(most.x), ceilToInt(most.y)) + offset + 1;
            m_triangles.bounds[at] = {from.x, from.y, to.x - from.x, to.y - from.y};
        }
    });
}

void FrameDamage::KeyIndex::build(std::span<const std::uint64_t> keys) {
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(keys.size() * 2, 64));
    m_shift = 64 - std::countr_zero(slots);
    m_first.assign(slots, 0);
    // From the last on, so that the first with a key stays in its slot.
    for (std::size_t at = keys.size(); at-- > 0;) {
        m_first[slotOf(keys[at])] = static_cast<std::uint32_t>(at + 1);
    }
}

std::size_t FrameDamage::KeyIndex::slotOf(std::uint64_t key) const {
    // The high bits of the product, which all of the key's bits reach.
    return (key * 0x9e3779b97f4a7c15ULL) >> static_cast<unsigned>(m_shift);
}

std::optional<std::size_t> FrameDamage::KeyIndex::find(std::span<const std::uint64_t> keys, std::uint64_t key,
                                                       std::size_t after) const {
    if (m_first.empty()) {
        return std::nullopt;
    }
    const std::uint32_t at = m_first[slotOf(key)];
    if (at == 0 || at - 1 <= after || keys[at - 1] != key) {
        return std::nullopt;
    }
    return at - 1;
}

void FrameDamage::meetFurtherOn(std::size_t i, std::size_t j, std::size_t& dropped, std::size_t& added) {
    const std::span<const std::uint64_t> last = m_last.keys;
    const std::span<const std::uint64_t> now = m_triangles.keys;
    // Made only for frames that need them, and both at once: those made for the frame before are no longer at hand
    // in the processor's caches once it is painted.
    if (!m_indexed) {
        m_lastIndex.build(last);
        m_index.build(now);
        m_indexed = true;
    }
    const auto agree = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = 0; k < kMeetingTriangles && from + k < last.size() && to + k < now.size(); ++k) {
            if (last[from + k] != now[to + k]) {
                return false;
            }
        }
        return true;
    };
    const std::optional<std::size_t> inLast = m_lastIndex.find(last, now[j], i + kLookAhead);
    const std::optional<std::size_t> inNow = m_index.find(now, last[i], j + kLookAhead);
    const std::size_t drop = inLast && agree(*inLast, j) ? *inLast - i : 0;
    const std::size_t add = inNow && agree(i, *inNow) ? *inNow - j : 0;
    if (drop > 0 && (add == 0 || drop <= add)) {
        dropped = drop;
    } else {
        added = add;
    }
}

void FrameDamage::mark(const SDL_Rect& bounds) {
    const glm::ivec2 first = glm::max(glm::ivec2(bounds.x, bounds.y) / kTile, 0);
    const glm::ivec2 last = glm::min((glm::ivec2(bounds.x + bounds.w, bounds.y + bounds.h) - 1) / kTile, m_tiles - 1);
    if (first.x > last.x) {
        return;
    }
    for (int y = first.y; y <= last.y; ++y) {
        std::uint8_t* row = m_marked.data() + static_cast<std::size_t>(y) * m_tiles.x;
        std::fill(row + first.x, row + last.x + 1, std::uint8_t{1});
    }
}

std::size_t FrameDamage::toBoxes() {
    m_boxes.clear();
    std::size_t marked = 0;
    for (int y = 0; y < m_tiles.y; ++y) {
        const std::uint8_t* row = m_marked.data() + static_cast<std::size_t>(y) * m_tiles.x;
        for (int x = 0; x < m_tiles.x;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_tiles.x && row[x] != 0) {
                ++x;
            }
            marked += static_cast<std::size_t>(x - start);
            m_boxes.push_back({start * kTile, y * kTile, x * kTile, (y + 1) * kTile});
        }
    }
    return marked;
}

void FrameDamage::take(const SoftwareFrame& frame, glm::ivec2 offset, const SDL_Rect& clip, glm::ivec2 output,
                       Region& damage, bool& whole) {
    std::swap(m_last, m_triangles);
    gather(frame, offset);
    m_indexed = false;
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
    const std::span<const std::uint64_t> lastKeys = m_last.keys;
    const std::span<const std::uint64_t> nowKeys = m_triangles.keys;
    const auto same = [this, lastKeys, nowKeys](std::size_t i, std::size_t j) {
        return lastKeys[i] == nowKeys[j] && m_last.triangles[i] == m_triangles.triangles[j];
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < lastKeys.size() && j < nowKeys.size()) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        std::size_t dropped = 0;
        std::size_t added = 0;
        const std::size_t lastReach = std::min(kLookAhead, lastKeys.size() - 1 - i);
        const std::size_t nowReach = std::min(kLookAhead, nowKeys.size() - 1 - j);
        for (std::size_t k = 1; k <= std::max(lastReach, nowReach); ++k) {
            if (k <= lastReach && same(i + k, j)) {
                dropped = k;
                break;
            }
            if (k <= nowReach && same(i, j + k)) {
                added = k;
                break;
            }
        }
        if (dropped == 0 && added == 0) {
            meetFurtherOn(i, j, dropped, added);
        }
        if (dropped > 0) {
            for (; dropped > 0; --dropped) {
                mark(m_last.bounds[i++]);
            }
        } else if (added > 0) {
            for (; added > 0; --added) {
                mark(m_triangles.bounds[j++]);
            }
        } else {
            mark(m_last.bounds[i++]);
            mark(m_triangles.bounds[j++]);
        }
    }
    for (; i < lastKeys.size(); ++i) {
        mark(m_last.bounds[i]);
    }
    for (; j < nowKeys.size(); ++j) {
        mark(m_triangles.bounds[j]);
    }
    const std::size_t marked = toBoxes();
    if (static_cast<double>(marked) > kMostTiles * static_cast<double>(m_marked.size())) {
        whole = true;
        return;
    }
    // Made at once from all of them, where adding one at a time would go through all those before it each time.
    pixman_region32_fini(damage.get());
    pixman_region32_init_rects(damage.get(), m_boxes.data(), static_cast<int>(m_boxes.size()));
    pixman_region32_intersect_rect(damage.get(), damage.get(), clip.x, clip.y, static_cast<unsigned>(clip.w),
                                   static_cast<unsigned>(clip.h));
}

} // namespace desktop
