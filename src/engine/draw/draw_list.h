// One frame's picture as textured triangles, in drawing order. Callers give screen points (see `kScreenSize`); the
// list holds pixels, y down, ready for the renderer. Clipping happens here, so that it never splits a batch.
#pragma once

#include "engine/draw/box.h"
#include "engine/draw/polygon.h"
#include "engine/draw/sprite.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Atlas;
struct AtlasRegion;

enum class Blend { Alpha, Additive };

/// The corners of a picture on the screen: its top left, top right, bottom right and bottom left. Swap them to flip.
using Quad = std::array<glm::vec2, 4>;

class DrawList {
public:
    struct Vertex {
        glm::vec2 position;
        std::array<std::uint8_t, 4> color;
        glm::vec2 uv;
    };
    /// One draw call: triangles that share a texture and a blend mode. Its indices count from its first vertex.
    struct Batch {
        int texture = 0;
        Blend blend = Blend::Alpha;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        int vertexCount = 0;
        int indexCount = 0;
    };

    explicit DrawList(Atlas& atlas) : m_atlas(atlas) {}

    /// Empties the list for a frame that has this many pixels to a screen point. A window wider or taller than the
    /// screen shows `shown`, in screen points, of which the list's pixels count from the top left.
    void begin(float pixelsPerPoint, const Box& shown = kScreenBox);

    /// Draws the sprite's view box on four corners, rasterised for the size that they span. Only its ink costs fill.
    void drawSprite(Sprite sprite, const Quad& corners, Color color = {1, 1, 1, 1}, Blend blend = Blend::Alpha);
    /// Draws triangles. `shownWidth` is about how wide the whole sprite appears, in screen points. With a null sprite
    /// they have the vertices' colours alone. Without indices every three vertices are a triangle.
    void drawMesh(Sprite sprite, float shownWidth, std::span<const MeshVertex> vertices,
                  std::span<const int> indices = {}, Blend blend = Blend::Alpha);
    void fillQuad(const Quad& corners, Color color, Blend blend = Blend::Alpha);

    /// For callers that choose the rasterised size themselves. The polygon is convex, with six corners at most.
    void drawRegion(const AtlasRegion& region, const Quad& corners, Color color, Blend blend = Blend::Alpha);
    void drawPolygon(const AtlasRegion& region, std::span<const MeshVertex> corners, Blend blend = Blend::Alpha);

    /// Nothing is drawn outside the clip, which starts as the whole screen.
    const Box& clip() const { return m_clip; }
    void setClip(const Box& clip) { m_clip = clip; }
    /// All that the frame shows: the screen, and the field's scenery on either side of it in a wider window.
    const Box& shown() const { return m_shown; }

    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    Atlas& atlas() { return m_atlas; }

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    /// Where a polygon lies against the clip.
    enum class Reach { Outside, Within, Across };
    Reach reachOf(std::span<const MeshVertex> corners) const;
    /// Cuts the polygon to the clip and appends what is left.
    void appendWithin(const AtlasRegion& region, std::span<const MeshVertex> corners, Blend blend);
    void append(const AtlasRegion& region, std::span<const MeshVertex> corners, Blend blend);
    /// The corners as the list holds them, in pixels and places in the texture, added to `into`.
    void addVertices(const AtlasRegion& region, std::span<const MeshVertex> corners, std::vector<Vertex>& into) const;
    /// Begins a batch unless the last one has this texture and blend.
    void startBatch(int texture, Blend blend);
    /// Indices for a fan over the last batch's newest `corners` vertices.
    void addFan(std::size_t corners);

    Atlas& m_atlas;
    float m_pixelsPerPoint = 1;
    Box m_clip = kScreenBox;
    Box m_shown = kScreenBox;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
    /// A mesh's vertices as the list holds them, while it is drawn.
    std::vector<Vertex> m_meshVertices;
};

} // namespace engine
