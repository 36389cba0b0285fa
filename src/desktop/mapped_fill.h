// Lays a picture mapped by an affine transform onto a canvas in one pass: each pixel fetches the texel under its
// centre, as pixman's nearest filter fetches it, scales it by a modulation and blends it. pixman has no quick path for
// a turned picture: its general one fetches the picture, the mask and the canvas into rows of their own, blends them
// and writes back, several times the work of this loop for the fighters' limbs that a battle is full of.
#pragma once

#include <glm/vec2.hpp>

#include <pixman.h>

#include <cstdint>

namespace desktop {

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
    /// pixman's a1 format.
    const std::uint32_t* mask = nullptr;
    int maskStride = 0;
    glm::ivec2 maskAt{0};
    /// Adds the light rather than laying it over.
    bool adds = false;
};

/// Whether `fillMapped` can paint on the picture: its pixels are ARGB8888 or XRGB8888.
bool canFillMapped(pixman_image_t* picture);
/// Fills the rectangle from `first` to `end` of the picture, within `region` where that is given.
void fillMapped(pixman_image_t* picture, const pixman_region32_t* region, glm::ivec2 first, glm::ivec2 end,
                const MappedFill& fill);

} // namespace desktop
