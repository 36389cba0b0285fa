/*
 * Draws triangles into a cleared picture through the compositor, then scans the alpha of the
 * result for the rectangle where it is not fully opaque.
 */
#include "desktop/cover_picture.h"

#include <algorithm>
#include <utility>

namespace desktop {

SDL_Rect seenThrough(std::span<const std::uint32_t> pixels, int width) {
    if (width <= 0) {
        return {};
    }
    const auto height = static_cast<int>(pixels.size() / static_cast<std::size_t>(width));
    // Both start beyond the picture's ends, so the first row with an open pixel sets them, and
    // `most.y` stays at -1 if there is none.
    glm::ivec2 least(width, height);
    glm::ivec2 most(-1);
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * width, width);
        const auto opaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xff; };
        const auto first = std::ranges::find_if_not(row, opaque);
        if (first == row.end()) {
            continue;
        }
        const auto last = std::ranges::find_if_not(row.rbegin(), row.rend(), opaque);
        least = glm::min(least, glm::ivec2(static_cast<int>(first - row.begin()), y));
        // Counted from the row's front: in a row of 5 whose last open pixel is at 3, `rend() -
        // last` is 4, less 1 gives 3.
        most = glm::max(most, glm::ivec2(static_cast<int>(row.rend() - last) - 1, y));
    }
    if (most.y < 0) {
        return {};
    }
    return {least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

CoverPicture paintCover(Compositor& compositor, const SoftwareFrame& part, std::size_t first, const SDL_Rect& viewport,
                        glm::ivec2 output) {
    ImagePtr cover = makePicture(output, true);
    if (!cover) {
        return {};
    }
    compositor.draw({cover.get(), {viewport.x, viewport.y}, viewport}, part, first);
    // One span serves for all rows, as 32-bit pixels need no padding between them. Pixels outside
    // the viewport stay clear and so count as open.
    const std::span pixels(pixman_image_get_data(cover.get()), static_cast<std::size_t>(output.x) * output.y);
    const SDL_Rect open = seenThrough(pixels, output.x);
    return {std::move(cover), open};
}

} // namespace desktop
