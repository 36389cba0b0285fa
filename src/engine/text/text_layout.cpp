/*
 * Turns marked text into glyphs with pen positions inside a box. Glyphs are measured once at full
 * size, then broken into lines; while the lines don't fit, the scale goes down and the breaking is
 * repeated against a box enlarged to match. Sizes and advances are scaled only in the final
 * placing, so every try works on the same numbers.
 */
#include "engine/text/text_layout.h"

#include "engine/text/text_marks.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.05f;
/// Rounding must not wrap a text in a box that was made to its measure.
constexpr float kFitTolerance = 0.01f;

bool isIdeographic(char32_t code) {
    return code >= 0x2E80;
}

// The two lists win over the rules below. A space can't begin a line, so a run of spaces stays at
// the end of the one before. A hyphen allows a break in "well-known" but not in "3-4", as '4' is
// not above '9'.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;%)]，。！？：；、）》」』】％…”’";
    constexpr std::u32string_view kNeverLast = U"([（《「『【“‘+";
    if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos) {
        return false;
    }
    return before == ' ' || (before == '-' && after > '9') || isIdeographic(before) || isIdeographic(after);
}

float advanceOf(const TextGlyph& glyph, Fonts* fonts) {
    if (glyph.code == '\n') {
        return 0;
    }
    if (glyph.code == kGapCode) {
        return glyph.size;
    }
    // Without fonts the width is estimated: at size 20 a Latin letter takes 10 and an ideograph
    // 20.
    return glyph.size * (fonts ? fonts->advance(glyph.code, glyph.weight) : isIdeographic(glyph.code) ? 1.0f : 0.5f);
}

// Covers the glyphs from `begin` up to but not including `end`, measured at full size.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float fontSize = 0;
};

struct BrokenText {
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};
    bool splitsAWord = false;

    void addLine(const std::vector<TextGlyph>& glyphs, std::size_t begin, std::size_t end, float lineHeight) {
        TextLine line{begin, end};
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i) {
            pen += glyphs[i].advance;
            line.fontSize = std::max(line.fontSize, glyphs[i].size);
            // Trailing spaces move the pen but not the width: advances of 10, 10 and 5 for "ab "
            // give 20. The size of a '\n' still counts above, so an empty line keeps its height.
            if (glyphs[i].code != ' ' && glyphs[i].code != '\n') {
                line.width = pen;
            }
        }
        size = {std::max(size.x, line.width), size.y + line.fontSize * lineHeight};
        lines.push_back(line);
    }
};

BrokenText breakIntoLines(const std::vector<TextGlyph>& glyphs, float width, float lineHeight) {
    BrokenText text;
    for (std::size_t begin = 0; begin < glyphs.size();) {
        std::size_t end = begin;
        std::size_t lastChance = begin;
        for (float pen = 0; end < glyphs.size();) {
            const TextGlyph& glyph = glyphs[end];
            if (end > begin && mayBreakBetween(glyphs[end - 1].code, glyph.code)) {
                lastChance = end;
            }
            pen += glyph.advance;
            // With advances of 10 and a width of 50, "one two" overflows at 'w' and goes back to
            // the chance before 't'. Without a chance the word is split here. `end > begin` gives
            // each line at least one glyph, so the outer loop always moves on.
            if (pen > width + kFitTolerance && end > begin && glyph.code != ' ' && glyph.code != '\n') {
                text.splitsAWord |= lastChance == begin;
                end = lastChance == begin ? end : lastChance;
                break;
            }
            ++end;
            if (glyph.code == '\n') {
                break;
            }
        }
        text.addLine(glyphs, begin, end, lineHeight);
        begin = end;
    }
    return text;
}

bool fitsIn(const BrokenText& text, glm::vec2 room) {
    // A single line may be taller than its box: shrinking it would only make labels uneven.
    return !text.splitsAWord && text.size.x <= room.x + kFitTolerance &&
           (text.lines.size() <= 1 || text.size.y <= room.y + kFitTolerance);
}

} // namespace

TextLayout layOutText(std::string_view markup, const TextFormat& format, glm::vec2 box, Fonts* fonts) {
    TextLayout layout{.glyphs = readMarkedText(markup, format)};
    for (TextGlyph& glyph : layout.glyphs) {
        glyph.advance = advanceOf(glyph, fonts);
    }

    // Smaller text in the box breaks as the full-sized text does in a larger box.
    const auto breakAt = [&](float scale) {
        // At scale 0.5 a box 100 wide breaks the full-sized glyphs at 200.
        const float width = format.wrap ? box.x / scale : std::numeric_limits<float>::infinity();
        return breakIntoLines(layout.glyphs, width, format.lineHeight);
    };
    BrokenText text = breakAt(1);
    // Ends at `leastScale` even if the text still doesn't fit; the `max` keeps the last step from
    // going below it.
    while (layout.scale > format.leastScale && !fitsIn(text, box / layout.scale)) {
        layout.scale = std::max(layout.scale - kShrinkStep, format.leastScale);
        text = breakAt(layout.scale);
    }
    layout.size = text.size * layout.scale;
    layout.lines = static_cast<int>(text.lines.size());

    // Y points up from the box's upper edge. For a text 40 high in a box of 100, an `align.y` of 1
    // gives 0, 0.5 gives -30 and 0 gives -60.
    float top = -(box.y - layout.size.y) * (1 - format.align.y);
    for (const TextLine& line : text.lines) {
        const float fontSize = line.fontSize * layout.scale;
        // The baseline lies below the middle of the line and follows its largest glyph, so glyphs
        // of mixed sizes share it.
        glm::vec2 pen((box.x - line.width * layout.scale) * format.align.x,
                      top - fontSize * (format.lineHeight / 2 + kMiddleAboveBaseline));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            TextGlyph& glyph = layout.glyphs[i];
            // The lines cover each glyph exactly once, so none is scaled twice.
            glyph.size *= layout.scale;
            glyph.advance *= layout.scale;
            glyph.pen = pen;
            pen.x += glyph.advance;
        }
        top -= fontSize * format.lineHeight;
    }
    return layout;
}

} // namespace engine
