// A small seeded random stream that gives the same numbers on every machine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// From `min` up to but not including `end`; `min` when the range is empty.
    int integer(int min, int end);
    /// From `min` to `max`.
    float real(float min = 0, float max = 1);
    /// An index into a list of `size` entries; 0 for an empty one.
    std::size_t index(std::size_t size);
    std::uint64_t bits();

private:
    std::uint64_t m_state;
};

/// The stream that decides the game.
Random& random();
/// The stream for looks alone, so that drawing never changes the outcome.
Random& cosmeticRandom();

} // namespace engine
