/*
 * Parses numbers and cuts text into pieces; the pieces are views into the caller's text, which
 * must outlive them.
 */
#include "engine/base/parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text, as in "12px", fails, and so do empty text and a number out of range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    // With <=, a separator at the end still yields its empty last field: for "a," start reaches 2,
    // the size. Empty text gives one empty field.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        const std::size_t end = text.find_first_of(kBlanks, start);
        found.push_back(text.substr(start, end - start));
        // After a word that ends the text, end is npos; searching from there gives npos again and
        // ends the loop.
        start = text.find_first_not_of(kBlanks, end);
    }
    return found;
}

} // namespace engine
