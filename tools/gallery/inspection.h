// The rules of docs/ui.md that a machine can check on whatever the screen shows.
#pragma once

#include <string>
#include <vector>

namespace gallery {

/// A line for each text that sticks out, is too small to read or is a raw key, and for each button too small to tap.
std::vector<std::string> flawsOnScreen();

} // namespace gallery
