// A picture of the still triangles that lie in front of something that moves, such as the hills and the ground in
// front of the drifting clouds. When only the clouds have moved, the still picture is made again from the clouds and
// this picture laid over them, which costs a fraction of drawing all of those triangles anew.
// Triangles blended onto a clear picture leave their colours multiplied by their cover. Divided by it again, the
// picture can be laid over anything with the usual blending, with the same result as the triangles drawn there.
#pragma once

#include "desktop/sdl.h"
#include "desktop/software_frame.h"

#include <cstdint>
#include <functional>
#include <span>

namespace desktop {

/// Pixels in ARGB8888, their colour divided by their cover. Without any cover a pixel becomes clear black.
void divideByCover(std::span<std::uint32_t> pixels);

/// The smallest rectangle around the pixels that let anything show through, in ARGB8888 pixels in rows `width` long.
/// Empty where every pixel is opaque.
SDL_Rect seenThrough(std::span<const std::uint32_t> pixels, int width);

struct CoverPicture {
    TexturePtr picture;
    /// Only here may what lies beneath change the result; elsewhere the cover hides it.
    SDL_Rect seenThrough{};

    explicit operator bool() const { return picture != nullptr; }
};

/// The triangles of `part` from `first` on, over nothing, within `viewport` of a picture as large as the output.
/// Null if SDL cannot make it. It leaves no render target set.
CoverPicture paintCover(SDL_Renderer* renderer, const SoftwareFrame& part, std::size_t first, const SDL_Rect& viewport,
                        const std::function<SDL_Texture*(int)>& lookUp);

} // namespace desktop
