// Amounts as the player reads them: a few digits, cut rather than rounded, and a suffix (K, M, B, T, AA, BB...).
// A negative amount keeps its sign, infinity reads as the largest float and NaN as 0.
#pragma once

#include <string>

namespace game::Util {

/// Three digits: 1239 is "1.23K", 234567 is "234K".
std::string StringSimple(float count);

/// Five digits, for the gold counter: 1234567 is "1.2345M".
std::string FiveStringSimple(float count);

/// A plain number with up to seven significant digits and no trailing zeros: "2.5", "100", "1.234568E+07".
std::string plainNumber(float value);

} // namespace game::Util
