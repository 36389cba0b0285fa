/*
 * Sizes are rounded up to whole cells of 8, so 20 pixels take 3 cells. The search clears the bits
 * it hands out, and giving back sets them again. It therefore needs the corner that was handed out
 * and the same size.
 */
#include "engine/draw/packer.h"

#include <algorithm>

namespace engine {

Packer::Packer(int side) : m_rows(side / kCell, run(0, side / kCell)) {}

std::optional<glm::ivec2> Packer::take(glm::ivec2 size) {
    const glm::ivec2 cells = cellsOf(size);
    for (int top = 0; top + cells.y <= std::ssize(m_rows); ++top) {
        // The columns that are free all the way down, and then those at which enough of them begin.
        Row fits = m_rows[top];
        for (int row = 1; row < cells.y && fits.any(); ++row) {
            fits &= m_rows[top + row];
        }
        // Each pass lengthens the free run that a set bit vouches for: for 5 cells the shifts are
        // 1, 2 and 1. Zeros shifted in keep runs from crossing the right edge.
        for (int width = 1; width < cells.x && fits.any(); width *= 2) {
            fits &= fits >> std::min(width, cells.x - width);
        }
        if (fits.none()) {
            continue;
        }

        int left = 0;
        while (!fits[left]) {
            ++left;
        }
        const Row rest = ~run(left, cells.x);
        for (int row = 0; row < cells.y; ++row) {
            m_rows[top + row] &= rest;
        }
        return glm::ivec2(left, top) * kCell;
    }
    return std::nullopt;
}

void Packer::giveBack(glm::ivec2 corner, glm::ivec2 size) {
    const glm::ivec2 cells = cellsOf(size);
    const Row freed = run(corner.x / kCell, cells.x);
    for (int row = 0; row < cells.y; ++row) {
        m_rows[corner.y / kCell + row] |= freed;
    }
}

} // namespace engine
