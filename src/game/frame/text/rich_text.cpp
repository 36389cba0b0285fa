/*
 * Wraps text in pairs of opening and closing marks, raising sizes and indices that are too low and
 * limiting colour parts before they are written.
 */
#include "game/frame/text/rich_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string MarkAssemble::ToStr(std::string_view text) const {
    return fmt::format("{}{}{}", LeftMark, text, RightMark);
}

std::string RichText::Create(std::string_view text, std::initializer_list<MarkAssemble> marks) {
    std::string result(text);
    for (const MarkAssemble& mark : marks) {
        result = mark.ToStr(result);
    }
    return result;
}

MarkAssemble RichText::Size(int size) {
    return {fmt::format("<size={}>", std::max(size, 1)), "</size>"};
}

MarkAssemble RichText::Material(int index) {
    return {fmt::format("<material={}>", std::max(index, 0)), "</material>"};
}

MarkAssemble RichText::Color(glm::vec4 color) {
    return {fmt::format("<color={}>", ColorToMarkup(color)), "</color>"};
}

std::string RichText::ColorToMarkup(glm::vec4 color) {
    // Cuts rather than rounds, so 0.5 gives 127, written "7f". The comparison comes first because
    // it also turns NaN into 0, which a cast to int could not do reliably.
    const auto byte = [](float part) { return part > 0 ? static_cast<int>(std::min(part, 1.0f) * 255.0f) : 0; };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace game
