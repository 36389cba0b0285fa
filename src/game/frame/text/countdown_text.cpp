/*
 * Splits whole seconds by division and remainder; the short form has no hours, so 3725 seconds
 * reads "62:5" there and "01:02:05" in the long form.
 */
#include "game/frame/text/countdown_text.h"

#include "engine/base/math.h"

#include <fmt/format.h>

namespace game {

std::string countdownText(float seconds) {
    const int whole = engine::toInt(seconds);
    return whole < 60 ? std::to_string(whole) : fmt::format("{}:{}", whole / 60, whole % 60);
}

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace game
