// Turns marked-up text into placed glyphs.
//
// The marks are <b>, <i>, <color=#rrggbb[aa]> or <color=name>, <size=N> and <material=N> (ignored), each with its
// closing mark, and <quad … size=N …/>, which leaves a square gap for a picture. Anything else in angle brackets is
// plain text. Lines break at spaces, after hyphens and between Chinese characters, but not before closing punctuation.
#pragma once

#include "engine/draw/box.h"
#include "engine/draw/color.h"
#include "engine/draw/rasteriser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The code that stands for a quad mark's gap.
inline constexpr char32_t kGapCode = 0xFFFC;

/// How far the middle of capitals and of Chinese characters lies above the baseline, as a share of the size.
inline constexpr float kMiddleAboveBaseline = 0.36f;

struct TextGlyph {
    char32_t code = 0;
    /// Where it begins in the marked-up text, in bytes.
    std::size_t source = 0;
    float size = 0;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    /// Set by a colour mark.
    std::optional<Color> color;
    /// On the baseline, measured from the top left corner of the text's box, y up.
    glm::vec2 pen{0.0f};
    float advance = 0;
};

struct TextFormat {
    float size = 40;
    FontWeight weight = FontWeight::Regular;
    /// (0, 0) puts the text at the bottom left of its box, (1, 1) at the top right.
    glm::vec2 align{0.5f};
    /// A line's height as a multiple of the font's size.
    float lineHeight = 1.2f;
    bool wrap = true;
    /// The smallest share of its size to which the text may shrink in order to fit; 1 forbids shrinking.
    float leastScale = 0.55f;
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;
    glm::vec2 size{0.0f};
    /// By how much the text has shrunk.
    float scale = 1;
    int lines = 0;
};

/// Without `fonts` every character gets a typical width, which is enough for a world that is never drawn.
TextLayout layOutText(std::string_view markup, const TextFormat& format, glm::vec2 box, Fonts* fonts);

/// The text without its marks.
std::string stripMarks(std::string_view markup);

} // namespace engine
