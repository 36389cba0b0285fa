// Draws the software renderer's triangles on the processor. Most come in pairs that make an upright rectangle: those
// are copied by pixman, the compositor beneath the X server, at their own size or scaled, and so are plain colours and
// the shading between their corners' colours. A picture turned, scaled and tinted with a colour, or in a triangle
// (through a mask of the pixels whose centres it holds), is mapped by the affine transform that its corners give and
// blended in one pass of our own (mapped_fill.h), where pixman would take several; a turned picture needs no mask, for
// what lies outside its part of the texture is clear. Pictures are premultiplied, so that a picture of what lies in
// front can be laid over anything with the result of drawing its triangles there.
#pragma once

#include "desktop/mapped_fill.h"
#include "desktop/sdl.h"
#include "desktop/software_frame.h"
#include "engine/draw/box.h"
#include "engine/draw/rasteriser.h"

#include <pixman.h>

#include <unordered_map>
#include <vector>

namespace desktop {

using ImagePtr = std::unique_ptr<pixman_image_t, FreedBy<pixman_image_unref>>;

/// A picture as large as `size` in ARGB8888: opaque, or clear where `withCover`. Null if there is no memory for it.
ImagePtr makePicture(glm::ivec2 size, bool withCover = false);
/// The pixels of someone else, such as a locked texture's, in ARGB8888 rows `pitch` bytes apart.
ImagePtr viewPixels(void* pixels, int pitch, glm::ivec2 size);
/// The colour behind everything that the game draws, over an area of the picture or all of it.
void fillBackground(pixman_image_t* picture, const SDL_Rect* area = nullptr);
/// Copies the area of one picture over the same area of another, or all of it.
void copyPicture(pixman_image_t* from, pixman_image_t* to, const SDL_Rect* area = nullptr);
/// Lays a picture with cover over another, as large, over the same area of it or all of it.
void layOver(pixman_image_t* cover, pixman_image_t* to, const SDL_Rect* area = nullptr);

/// Where triangles go: their places count from `offset` in the picture, in ARGB8888 or XRGB8888, and they land only
/// within `clip`, and within `region` where that is given. A clip region set on the picture must be `region` too.
struct Canvas {
    pixman_image_t* picture = nullptr;
    glm::ivec2 offset{0};
    SDL_Rect clip{};
    const pixman_region32_t* region = nullptr;
    /// The same pixels without the clip region, for what lies wholly within `region`: pixman clips each composite to
    /// all of the region's rectangles, which costs more than copying a small picture.
    pixman_image_t* unclipped = nullptr;
};

class Compositor {
public:
    void create(int texture, glm::ivec2 size);
    /// Straight RGBA, as the atlas gives it.
    void write(int texture, glm::ivec2 at, const engine::Bitmap& bitmap);
    void destroy(int texture);
    /// Zero for a texture that it does not hold.
    glm::ivec2 size(int texture) const;
    /// Triangles that read only from this area of the texture, in places in it, show their corners' colours alone.
    void setPlain(int texture, const engine::Box& area);

    /// Draws the frame's triangles from the `first` on.
    void draw(const Canvas& canvas, const SoftwareFrame& frame, std::size_t first = 0);

private:
    using Vertex = SoftwareFrame::Vertex;
    struct Texture {
        /// On `pixels`: `unmoved` is copied as it is, `scaled` through a transform.
        ImagePtr unmoved;
        ImagePtr scaled;
        glm::ivec2 size{0};
        /// Texels from one row to the next.
        int stride = 0;
        std::vector<std::uint32_t> pixels;
        /// The outlines of the ink of the parts that turned pictures showed, by the part's corners: until a write
        /// over the part.
        std::unordered_map<std::uint64_t, InkOutline> inks;
    };
    /// The outline of the ink from `first` to `end` of the texture.
    static const InkOutline& inkOf(Texture& texture, glm::ivec2 first, glm::ivec2 end);

    void drawRun(const Canvas& canvas, int texture, engine::Blend blend, std::span<const Vertex> vertices,
                 std::span<const int> indices);
    enum class Shape {
        Triangle,
        /// Four corners in order, their places in the texture an upright rectangle.
        Upright,
        /// The same, turned: what of the texture they show is cut out, and what lies outside is clear.
        Turned,
    };
    void fill(const Canvas& canvas, int texture, pixman_op_t op, std::span<const Vertex> corners, Shape shape);
    /// The pixels of `area` whose centres the triangle holds, as a mask over it.
    ImagePtr triangleMask(std::span<const Vertex> corners, glm::vec2 offset, const SDL_Rect& area);
    /// Lays a picture that needs no transform over `area`, tinted, from its place `from` on.
    void composite(const Canvas& canvas, pixman_op_t op, pixman_image_t* painter, std::array<std::uint8_t, 4> tint,
                   glm::ivec2 from, const SDL_Rect& area);
    /// Whether the corners read only a plain colour from the texture, which is then that colour's premultiplied.
    bool isPlain(int texture, std::span<const Vertex> corners, std::uint32_t& colour) const;

    std::unordered_map<int, Texture> m_textures;
    int m_plainTexture = 0;
    engine::Box m_plainArea{};
    std::vector<std::uint32_t> m_tinted;
    std::vector<std::uint32_t> m_mask;
};

} // namespace desktop
