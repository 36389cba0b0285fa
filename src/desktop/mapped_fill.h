// Lays a picture mapped by an affine transform onto a canvas in one pass: each pixel fetches the texel under its
// centre, as pixman's nearest filter fetches it, scales it by a modulation and blends it. pixman has no quick path for
// a turned picture: its general one fetches the picture, the mask and the canvas into rows of their own, blends them
// and writes back, several times the work of this loop for the fighters' limbs that a battle is full of.
#pragma once

#include <glm/vec2.hpp>

#include <pixman.h>

#include <array>
#include <cstdint>

namespace desktop {

/// Where the texels of a picture that are not clear lie: within a shape of eight straight sides about them, which
/// cuts off the clear corners of a turned picture. A pixel outside it fetches a clear texel and paints nothing, so
/// each row may pass over those pixels without a change in the picture.
struct InkOutline {
    /// The axes along which the sides lie: across, down and the two diagonals.
    static constexpr std::array<glm::ivec2, 4> kAxes{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    /// Along each axis, the least and the most that the squares of those texels reach, in texels.
    std::array<int, kAxes.size()> least{};
    std::array<int, kAxes.size()> most{};
    /// Every texel is clear.
    bool empty = true;
};

/// The outline of what is not clear in `size` texels from `pixels` on, `stride` apart.
InkOutline inkOutline(const std::uint32_t* pixels, int stride, glm::ivec2 size);

struct MappedFill {
    /// Premultiplied ARGB8888, `stride` pixels apart; clear outside `size`.
    const std::uint32_t* pixels = nullptr;
    int stride = 0;
    glm::ivec2 size{0};
    /// From places in the canvas to texels.
    pixman_transform_t transform{};
    /// Each channel of a texel is scaled by this one's, as a solid mask with its own alpha in each channel scales it.
    std::uint32_t modulation = 0xffffffff;
    /// Where not null, only the pixels whose bit is set, in rows of 32-bit words `maskStride` apart from `maskAt` on:
    /// pixman's a1 format. The bits set in a row are one unbroken run, as in a triangle's mask.
    const std::uint32_t* mask = nullptr;
    int maskStride = 0;
    glm::ivec2 maskAt{0};
    /// Adds the light rather than laying it over.
    bool adds = false;
    /// Where not null, no texel outside it is other than clear.
    const InkOutline* ink = nullptr;
};

/// Whether `fillMapped` can paint on the picture: its pixels are ARGB8888 or XRGB8888.
bool canFillMapped(pixman_image_t* picture);
/// Fills the rectangle from `first` to `end` of the picture, within `region` where that is given.
void fillMapped(pixman_image_t* picture, const pixman_region32_t* region, glm::ivec2 first, glm::ivec2 end,
                const MappedFill& fill);

} // namespace desktop
