/*
 * Draws integers and fractions from one 64-bit generator, one step a draw and none for an empty
 * range, so the order of calls decides the results.
 */
#include "engine/base/random.h"

namespace engine {

// SplitMix64. The standard distributions differ between libraries, which would break replays.
std::uint64_t Random::bits() {
    std::uint64_t mixed = m_state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

std::size_t Random::index(std::size_t size) {
    return size == 0 ? 0 : bits() % size;
}

int Random::integer(int min, int end) {
    if (end <= min) {
        return min;
    }
    // Counted in 64 bits, as the span between two ints can exceed an int.
    const auto count = static_cast<std::size_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(index(count)));
}

float Random::real(float min, float max) {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    constexpr float kLargest = 0xffffff;
    return min + (max - min) * (static_cast<float>(bits() >> 40) / kLargest);
}

} // namespace engine
