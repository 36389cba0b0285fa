/*
 * Copies rectangles out of a bitmap and finds the bounds of its visible pixels, both by walking
 * rows from the top.
 */
#include "engine/draw/rasteriser.h"

#include <algorithm>

namespace engine {

Bitmap Bitmap::cut(glm::ivec2 from, glm::ivec2 extent) const {
    Bitmap piece(extent);
    for (int y = 0; y < extent.y; ++y) {
        const Pixel* source = &at(0, std::clamp(from.y + y, 0, size.y - 1));
        Pixel* target = &piece.at(0, y);
        for (int x = 0; x < extent.x; ++x) {
            target[x] = source[std::clamp(from.x + x, 0, size.x - 1)];
        }
    }
    return piece;
}

Bitmap::Ink Bitmap::ink() const {
    // These inverted bounds lose to the first visible pixel, and last.y stays -1 if there is none.
    glm::ivec2 first = size;
    glm::ivec2 last(-1);
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = &at(0, y);
        int left = 0;
        while (left < size.x && row[left].a == 0) {
            ++left;
        }
        if (left == size.x) {
            continue;
        }
        int right = size.x - 1;
        // This needs no bounds check, since the scan from the left has found a visible pixel in
        // this row.
        while (row[right].a == 0) {
            --right;
        }
        first = {std::min(first.x, left), std::min(first.y, y)};
        last = {std::max(last.x, right), y};
    }
    return last.y < 0 ? Ink{} : Ink{first, last - first + 1};
}

} // namespace engine
