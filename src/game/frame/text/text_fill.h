// Puts values into the game's texts. A text is never used as a format string, so stray braces in one are harmless.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Replaces every `placeholder`.
inline std::string filledIn(std::string text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace game
