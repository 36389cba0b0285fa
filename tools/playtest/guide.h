// Follows the tutorial as a new player would: reads each text, and taps where the hand points.
#pragma once

#include "playtest/driver.h"

#include <limits>

namespace playtest {

/// Taps until no guide runs, or `mostTaps` times, and gives the number of taps. Fails if the guide gets stuck.
int followGuide(Driver& driver, int mostTaps = std::numeric_limits<int>::max());

} // namespace playtest
