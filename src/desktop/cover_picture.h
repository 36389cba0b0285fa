// A picture of the still triangles that lie in front of something that moves, such as the hills and the ground in
// front of the drifting clouds. When only the clouds have moved, the still picture is made again from the clouds and
// this picture laid over them, which costs a fraction of drawing all of those triangles anew. Drawn over nothing in
// premultiplied colours, it can be laid over anything with the same result as the triangles drawn there.
#pragma once

#include "desktop/compositor.h"
#include "desktop/software_frame.h"

#include <cstdint>
#include <span>

namespace desktop {

/// The smallest rectangle around the pixels that let anything show through, in ARGB8888 pixels in rows `width` long.
/// Empty where every pixel is opaque.
SDL_Rect seenThrough(std::span<const std::uint32_t> pixels, int width);

struct CoverPicture {
    ImagePtr picture;
    /// Only here may what lies beneath change the result; elsewhere the cover hides it.
    SDL_Rect seenThrough{};

    explicit operator bool() const { return picture != nullptr; }
};

/// The triangles of `part` from `first` on, over nothing, within `viewport` of a picture as large as `output`. Null if
/// there is no memory for it.
CoverPicture paintCover(Compositor& compositor, const SoftwareFrame& part, std::size_t first, const SDL_Rect& viewport,
                        glm::ivec2 output);

} // namespace desktop
