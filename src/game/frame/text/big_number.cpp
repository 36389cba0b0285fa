/*
 * Shortens numbers to a few digits and a suffix for the power of a thousand. Further digits are
 * cut off, not rounded: with three digits, 12399 becomes "12.3K".
 */
#include "game/frame/text/big_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game::Util {
namespace {

/// One per power of a thousand, up to the largest float.
constexpr std::array kSuffixes{"", "K", "M", "B", "T", "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH"};
constexpr std::size_t kLongestPlainText = 3;

std::string shortened(float count, std::size_t digitCount) {
    if (std::isnan(count) || count == 0) {
        return "0";
    }
    if (count < 0) {
        return "-" + shortened(-count, digitCount);
    }
    // Anything between 0 and 1 shows as 1, and infinity as the largest float, whose exponent 38
    // still has a suffix (38 / 3 = 12, "HH").
    count = std::clamp(count, 1.0f, std::numeric_limits<float>::max());
    if (std::string plain = plainNumber(count); plain.size() <= kLongestPlainText) {
        return plain;
    }

    const std::string scientific = fmt::format("{:.6e}", count); // d.dddddde+XX
    std::string mantissa = scientific.substr(0, digitCount + 1);
    // The exponent is never negative after the clamp, so there is a plus sign to search for.
    const int group = IndexConverCount(mantissa, std::stoi(scientific.substr(scientific.find('+') + 1)));
    return mantissa + kSuffixes.at(static_cast<std::size_t>(group));
}

} // namespace

int IndexConverCount(std::string& mantissa, int exponent) {
    std::erase(mantissa, '.');
    // For "1.23" and exponent 4 the digits are "123" with 4 % 3 + 1 = 2 before the point: "12.3".
    // Exponent 5 needs all three and gets no point.
    if (const auto wholeDigits = static_cast<std::size_t>(exponent % 3) + 1; wholeDigits < mantissa.size()) {
        mantissa.insert(wholeDigits, 1, '.');
    }
    return exponent / 3;
}

std::string StringSimple(float count) {
    return shortened(count, 3);
}

std::string FiveStringSimple(float count) {
    return shortened(count, 5);
}

std::string plainNumber(float value) {
    return fmt::format("{:.7G}", value);
}

} // namespace game::Util
