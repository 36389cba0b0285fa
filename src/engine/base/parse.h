// Text to numbers and words, whatever the locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The whole text, blanks around it aside, must be the number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

std::string_view trim(std::string_view text);
/// Every field between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The runs of characters between blanks.
std::vector<std::string_view> words(std::string_view text);

} // namespace engine
