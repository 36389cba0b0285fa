// Where a frame for drawing without a GPU differs from the one before it, so that only there is the picture painted
// anew. Triangles that both frames have in the same order are matched; a pixel that no unmatched triangle of either
// frame touches is made of the same triangles in the same order in both, so it looks the same. What is left is
// gathered on a grid of tiles, to a region of few rectangles for pixman to clip to.
#pragma once

#include "desktop/sdl.h"
#include "desktop/software_frame.h"

#include <pixman.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace desktop {

/// A pixman region that frees itself.
class Region {
public:
    Region() { pixman_region32_init(&m_region); }
    ~Region() { pixman_region32_fini(&m_region); }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    pixman_region32_t* get() { return &m_region; }
    const pixman_region32_t* get() const { return &m_region; }
    bool empty() const { return pixman_region32_not_empty(&m_region) == 0; }
    /// The rectangle around it.
    SDL_Rect extents() const;

private:
    pixman_region32_t m_region;
};

class FrameDamage {
public:
    /// Pixels on a side of the tiles that the damage is gathered on. Smaller tiles paint less around what moved, for
    /// more rectangles to clip to: in a battle, tiles of 8 paint an eighth less than tiles of 16, and cost less.
    static constexpr int kTile = 8;

    /// Takes the frame that is to be drawn within `clip` of a picture as large as `output`, its places counted from
    /// `offset`, over the last one taken. Gives where the picture must be painted anew, or nothing if all of it must:
    /// the first time, after `forget`, when the frame goes elsewhere, or when most of it changed.
    void take(const SoftwareFrame& frame, glm::ivec2 offset, const SDL_Rect& clip, glm::ivec2 output, Region& damage,
              bool& whole);
    /// The picture no longer shows the last frame taken, or what it drew from has changed.
    void forget() { m_valid = false; }

private:
    /// What a triangle draws, to tell whether two are the same.
    struct Triangle {
        int texture = 0;
        engine::Blend blend = engine::Blend::Alpha;
        std::array<SoftwareFrame::Vertex, 3> corners{};

        bool operator==(const Triangle& other) const;
    };
    /// Triangles side by side with their keys, in which the frames are matched: two keys that differ tell the
    /// triangles apart with one comparison, and only equal ones are compared in full.
    struct Triangles {
        std::vector<std::uint64_t> keys;
        std::vector<Triangle> triangles;
        std::vector<SDL_Rect> bounds;
    };
    /// Where the keys of a frame's triangles are, to find a triangle further on than the look ahead reaches. A slot
    /// holds one triangle, the first whose key falls there: one that is not found is only painted anew.
    class KeyIndex {
    public:
        void build(std::span<const std::uint64_t> keys);
        /// A triangle after the `after`th that has the key, or none.
        std::optional<std::size_t> find(std::span<const std::uint64_t> keys, std::uint64_t key,
                                        std::size_t after) const;

    private:
        std::size_t slotOf(std::uint64_t key) const;

        int m_shift = 0;
        /// One more than the triangle in each slot; nought where none is.
        std::vector<std::uint32_t> m_first;
    };
    struct Place {
        glm::ivec2 offset{0};
        SDL_Rect clip{};
        glm::ivec2 output{0};

        bool operator==(const Place& other) const {
            return offset == other.offset && SDL_RectEquals(&clip, &other.clip) && output == other.output;
        }
    };

    void gather(const SoftwareFrame& frame, glm::ivec2 offset);
    /// How many triangles of the last frame to drop, or of this one to add, to meet again where the frames go on alike
    /// after something further on than the look ahead changed, such as a shower of sparks. Nought if they do not.
    void meetFurtherOn(std::size_t i, std::size_t j, std::size_t& dropped, std::size_t& added);
    /// Marks the tiles that the rectangle touches.
    void mark(const SDL_Rect& bounds);
    /// Gives the marked tiles as a rectangle for each row's runs of them, and how many are marked.
    std::size_t toBoxes();

    Triangles m_last;
    Triangles m_triangles;
    /// Of the last frame's triangles and this one's, once a pair is taken as changed.
    KeyIndex m_lastIndex;
    KeyIndex m_index;
    bool m_indexed = false;
    std::vector<pixman_box32_t> m_boxes;
    Place m_place;
    bool m_valid = false;
    glm::ivec2 m_tiles{0};
    std::vector<std::uint8_t> m_marked;
};

} // namespace desktop
