// Builds the marks that colour, embolden and size a stretch of a label's text.
#pragma once

#include <glm/vec4.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// An opening mark and its closing mark.
struct MarkAssemble {
    std::string LeftMark;
    std::string RightMark;

    std::string ToStr(std::string_view text) const;
};

namespace RichText {

/// Wraps the text in each pair in turn, so the first pair is innermost.
std::string Create(std::string_view text, std::initializer_list<MarkAssemble> marks);

MarkAssemble Size(int size);
MarkAssemble Material(int index);
MarkAssemble Color(glm::vec4 color);

/// "#rrggbbaa".
std::string ColorToMarkup(glm::vec4 color);

inline const MarkAssemble Blod{"<b>", "</b>"};
inline const MarkAssemble Italic{"<i>", "</i>"};
inline const MarkAssemble Red = Color({1, 0, 0, 1});
inline const MarkAssemble Green = Color({0, 1, 0, 1});
inline const MarkAssemble Blue = Color({0, 0, 1, 1});
inline const MarkAssemble White = Color({1, 1, 1, 1});
inline const MarkAssemble Black = Color({0, 0, 0, 1});
inline const MarkAssemble Yellow = Color({1, 0.9215686f, 0.01568628f, 1});
inline const MarkAssemble Cyan = Color({0, 1, 1, 1});
inline const MarkAssemble Magenta = Color({1, 0, 1, 1});
inline const MarkAssemble Gray = Color({0.5f, 0.5f, 0.5f, 1});
inline const MarkAssemble Clear = Color({0, 0, 0, 0});
inline const MarkAssemble Custom1 = Color({0, 0.8f, 1, 1});

} // namespace RichText
} // namespace game
