// Amounts as the player reads them: a few digits, cut rather than rounded, and a suffix (K, M, B, T, AA, BB...).
// A negative amount keeps its sign, infinity reads as the largest float and NaN as 0.
#pragma once

#include <string>

namespace game::Util {

/// Three digits: 1239 is "1.23K", 234567 is "234K".
std::string StringSimple(float count);

/// Five digits, for the gold counter: 1234567 is "1.2345M".
std::string FiveStringSimple(float count);

/// Moves the point of a mantissa such as "1.23" to suit the suffix of its exponent, and gives that suffix's number:
/// 0 for none, 1 for K. A point that would come last is dropped.
int IndexConverCount(std::string& mantissa, int exponent);
/// The same for the five digits of `FiveStringSimple`.
inline int DmgIndexConverCount(std::string& mantissa, int exponent) {
    return IndexConverCount(mantissa, exponent);
}

/// A plain number with up to seven significant digits and no trailing zeros: "2.5", "100", "1.234568E+07".
std::string plainNumber(float value);

} // namespace game::Util
