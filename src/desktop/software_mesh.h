// Triangles made fit for drawing without a GPU. Their corners go on whole pixels, so that neighbours meet without a
// seam and a rectangle is copied whole. Two triangles in a row make a rectangle only where all of their corners say so:
// a sliver of a cloud cut at the window's edge, taken for one by three corners that looked like it, came out as a white
// line. A large triangle is cut into pieces, which SDL's software renderer needed to read within the texture.
#pragma once

#include "engine/draw/draw_list.h"

#include <span>
#include <vector>

namespace desktop {

/// Whether six indices make an upright rectangle of one colour, its places in the texture upright too: the two
/// triangles of a fan over four corners, which can be copied as a rectangle rather than filled.
bool isUprightRectangle(std::span<const engine::DrawList::Vertex> all, std::span<const int> six);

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
