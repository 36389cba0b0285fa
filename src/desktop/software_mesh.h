// Triangles made fit for SDL's software renderer, which has three weaknesses.
// It cuts off fractions of places and of sizes apart, which opens seams between neighbours. And it multiplies a
// triangle's area by its place in the texture in 32 bits, so that a large one reads outside the texture and can crash.
// And it takes two triangles in a row that share an edge for a rectangle when three of their corners look like one,
// and copies that rectangle out of the texture: a sliver of a cloud cut at the window's edge came out as a white line.
#pragma once

#include "engine/draw/draw_list.h"

#include <span>
#include <vector>

namespace desktop {

class SoftwareMesh {
public:
    using Vertex = engine::DrawList::Vertex;

    void adapt(std::span<const Vertex> vertices, std::span<const int> indices);

    std::span<const Vertex> vertices() const { return m_vertices; }
    std::span<const int> indices() const { return m_indices; }

private:
    void addInPieces(int a, int b, int c);
    /// Adds a triangle that shares no edge with the one before it, unless both make an upright rectangle.
    void addApart(int a, int b, int c);

    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace desktop
