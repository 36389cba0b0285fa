// A frame for drawing without a GPU, as runs of triangles in drawing order, and how much of it another frame
// shares, which is what the still picture keeps (still_picture.h).
#pragma once

#include "engine/draw/box.h"
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace desktop {

/// Whether two vertices have the same colour, as one word: the four bytes compared as an array go through the library.
inline bool sameColor(const engine::DrawList::Vertex& a, const engine::DrawList::Vertex& b) {
    return std::bit_cast<std::uint32_t>(a.color) == std::bit_cast<std::uint32_t>(b.color);
}

class SoftwareFrame {
public:
    using Vertex = engine::DrawList::Vertex;

    void clear();
    void add(int texture, engine::Blend blend, std::span<const Vertex> vertices, std::span<const int> indices);

    std::size_t triangles() const { return m_indices.size() / 3; }
    /// How many leading triangles the two frames have in common: the same texture, blend and vertices, or nearly.
    std::size_t sharedTriangles(const SoftwareFrame& other) const;
    /// How many of the triangles just before the `count`th are alike in the two frames, counted back from there: what
    /// stayed put in front of something that moved, such as the hills before the drifting clouds.
    std::size_t sharedBefore(const SoftwareFrame& other, std::size_t count) const;
    /// Pixels that the first `count` triangles cover, overlaps counted twice.
    double area(std::size_t count) const;
    /// `count` cut back to the end of a run, unless that leaves none. A run ends where the texture changes, which is
    /// where the fighters often begin.
    std::size_t inWholeRuns(std::size_t count) const;
    /// Its first `count` triangles.
    SoftwareFrame leading(std::size_t count) const;
    bool uses(int texture) const;
    /// Whether a triangle from `first` on adds its light rather than covers.
    bool addsFrom(std::size_t first) const;
    /// Whether a triangle of this texture reads from the area, given in places in the texture. A triangle reads from
    /// the rectangle around its corners' places.
    bool reads(int texture, const engine::Box& area) const;

    /// Gives each run's triangles from the `first` of the frame on, its indices counted from its first vertex, to
    /// `part(int texture, engine::Blend blend, std::span<const Vertex> vertices, std::span<const int> indices)`.
    template <typename Part>
    void forEachRun(std::size_t first, const Part& part) const {
        for (const Run& run : m_runs) {
            const std::size_t skipped = std::min(run.indexCount, first * 3);
            first -= skipped / 3;
            if (skipped < run.indexCount) {
                part(run.texture, run.blend, std::span(m_vertices).subspan(run.firstVertex, run.vertexCount),
                     std::span(m_indices).subspan(run.firstIndex + skipped, run.indexCount - skipped));
            }
        }
    }

private:
    struct Run;
    /// Whether the `i`th triangle of the run and the `j`th of the other's are alike.
    bool alikeTriangles(const Run& mine, std::size_t i, const SoftwareFrame& other, const Run& theirs,
                        std::size_t j) const;

    struct Run {
        int texture = 0;
        engine::Blend blend = engine::Blend::Alpha;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
    };

    std::vector<Run> m_runs;
    std::vector<Vertex> m_vertices;
    /// Counted from the first vertex of their run.
    std::vector<int> m_indices;
};

} // namespace desktop
