// Hands out rectangles of a square and takes them back in any order. It keeps a bit for each cell of a coarse grid.
#pragma once

#include <glm/vec2.hpp>

#include <bitset>
#include <optional>
#include <vector>

namespace engine {

class Packer {
public:
    static constexpr int kLongestSide = 4096;

    explicit Packer(int side = 0);

    /// The top left corner of the topmost place that is free.
    std::optional<glm::ivec2> take(glm::ivec2 size);
    void giveBack(glm::ivec2 corner, glm::ivec2 size);

private:
    static constexpr int kCell = 8;
    using Row = std::bitset<kLongestSide / kCell>;

    static glm::ivec2 cellsOf(glm::ivec2 size) { return (size + kCell - 1) / kCell; }
    static Row run(int first, int count) { return ~(~Row() << count) << first; }

    /// A set bit is a free cell.
    std::vector<Row> m_rows;
};

} // namespace engine
