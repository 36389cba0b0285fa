// The two ways in which the screens write the time that is left.
#pragma once

#include <string>

namespace game {

/// For small icons: "59", then minutes and seconds without padding, "1:5".
std::string countdownText(float seconds);

/// For long waits: "00:20:06".
std::string clockText(int seconds);

} // namespace game
