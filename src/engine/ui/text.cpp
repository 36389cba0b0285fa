/*
 * Lays text out when it is first needed, keeps the result for one room size, and draws its glyphs
 * from the atlas. Measuring and drawing share that layout through `layOut`; a change of text or
 * format must call `invalidate` to drop it. `draw` skips text outside the clip, then makes one
 * pass for the outline and one for the fill. Layout positions are in points from the room's top
 * left corner with y up, and the placement takes them to the screen.
 */
#include "engine/ui/text.h"

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget_attributes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Color kDefaultOutlineColor{0x2a / 255.0f, 0x1e / 255.0f, 0x3a / 255.0f, 1};
constexpr float kItalicSlant = 0.2f;
/// The outline sits this share of its width lower, which reads as a small shadow.
constexpr float kOutlineDrop = 0.25f;
/// Below this many pixels a glyph is made twice as fine, so that letters can stand on half pixels and keep their
/// spacing.
constexpr float kFineGlyphsBelow = 40;
// Caps what is rasterised; larger glyphs are stretched from this size.
constexpr float kLargestGlyphPixels = 400;

struct WorldFonts {
    Fonts* fonts = nullptr;
};

Fonts* worldFonts() {
    return world().system<WorldFonts>().fonts;
}

std::string withLineBreaks(std::string text) {
    // Replaces a backslash followed by an n, as written in a template, with a real line break.
    // `setText` does not do this.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

/// Scaled text borrows the glyphs of a few sizes only, or a pop would rasterise in every frame.
float glyphScaleStep(float scale) {
    // Rounds to a power of two between 1 and 4: scales of 1.3, 1.5 and 6 give 1, 2 and 4.
    return std::clamp(std::exp2(std::round(std::log2(scale))), 1.0f, 4.0f);
}

} // namespace

REGISTER_COMPONENT(Text);

// Does not touch layouts already made, so set the fonts before any text is measured or drawn.
void setFonts(Fonts* fonts) {
    world().system<WorldFonts>().fonts = fonts;
}

void Text::configure(Attributes& attributes) {
    Graphic::configure(attributes);
    m_format.size = attributes.number("size", 38);
    m_format.weight = attributes.flag("heavy") ? FontWeight::Heavy : FontWeight::Regular;
    m_format.align = readPlace(attributes, "align", m_format.align);
    m_format.lineHeight = attributes.number("lineHeight", m_format.lineHeight);
    m_format.wrap = attributes.flag("wrap", true);
    m_format.leastScale = std::max(attributes.number("shrink", m_format.leastScale), 0.1f);
    m_outline = attributes.number("outline");
    m_outlineColor = attributes.color("outlineColor", kDefaultOutlineColor);
    m_text = withLineBreaks(attributes.text("text"));
    invalidate();
    onTextChanged();
}

void Text::setText(std::string_view text) {
    if (text != m_text) {
        m_text = text;
        // Comes before the hook, so that anything measured there sees the new text.
        invalidate();
        onTextChanged();
    }
}

void Text::invalidate() {
    m_laidOutIn.reset();
}

const TextLayout& Text::layOut(glm::vec2 room) {
    // An empty `m_laidOutIn` differs from any room, which is how `invalidate` forces a new layout.
    // The returned reference shows the new contents after a call with another room.
    if (m_laidOutIn != room) {
        m_layout = layOutText(shownText(), m_format, room, worldFonts());
        m_laidOutIn = room;
    }
    return m_layout;
}

bool Text::overflows() {
    const glm::vec2 room = m_margin.inset(localBox(node())).size();
    const TextLayout& layout = layOut(room);
    // Allows a point for rounding. A single line counts as overflowing by its width alone, even in
    // a box lower than the line.
    return layout.size.x > room.x + 1 || (layout.lines > 1 && layout.size.y > room.y + 1);
}

float Text::fittedSize() {
    return m_format.size * layOut(m_margin.inset(localBox(node())).size()).scale;
}

// Gives one box per line for the glyphs whose source index is in [begin, end), so a range that
// wraps onto a second line gives two. A range without glyphs gives none.
std::vector<Box> Text::boxesOf(std::size_t begin, std::size_t end) {
    const Box room = m_margin.inset(localBox(node()));
    std::vector<Box> boxes;
    std::optional<float> baseline;
    for (const TextGlyph& glyph : layOut(room.size()).glyphs) {
        if (glyph.source < begin || glyph.source >= end) {
            continue;
        }
        // The box is one glyph size high, with its middle `kMiddleAboveBaseline` sizes above the
        // baseline.
        const glm::vec2 corner = room.at({0, 1}) + glyph.pen + glm::vec2(0, glyph.size * (kMiddleAboveBaseline - 0.5f));
        const Box box{corner, corner + glm::vec2(glyph.advance, glyph.size)};
        // The first glyph found always opens a box, since an empty baseline equals no number;
        // `back()` therefore has something to widen.
        if (baseline == glyph.pen.y) {
            boxes.back() = {glm::min(boxes.back().min, box.min), glm::max(boxes.back().max, box.max)};
        } else {
            boxes.push_back(box);
        }
        baseline = glyph.pen.y;
    }
    return boxes;
}

void Text::draw(DrawList& list, const WidgetContext& context) {
    if (m_text.empty() || m_color.a <= 0) {
        return;
    }
    const Box room = m_margin.inset(context.box);
    const TextLayout& layout = layOut(room.size());
    // Text may stick out of its room, so the area tested against the clip grows by the overflow,
    // plus one font size for slants and outlines.
    const glm::vec2 overhang = glm::max(layout.size - room.size(), 0.0f) + m_format.size;
    if (context.placement.toScreen(Box{room.min - overhang, room.max + overhang}).intersection(context.clip).empty()) {
        return;
    }
    // Outlines go first for the whole text, so that none covers a neighbouring letter's fill.
    if (m_outline > 0) {
        drawGlyphs(list, context, true);
    }
    drawGlyphs(list, context, false);
}

// Reads `m_layout` as it stands, so `layOut` must have run for this room.
void Text::drawGlyphs(DrawList& list, const WidgetContext& context, bool outline) const {
    const Placement& placement = context.placement;
    const glm::vec2 topLeft = m_margin.inset(context.box).at({0, 1});
    const float pixelsPerPoint = list.pixelsPerPoint() * glyphScaleStep(placement.scale());
    const bool plain = placement.isPlain();

    for (const TextGlyph& glyph : m_layout.glyphs) {
        if (glyph.code <= ' ' || glyph.code == kGapCode) {
            continue;
        }
        const float fineness = glyph.size * pixelsPerPoint < kFineGlyphsBelow ? 2 : 1;
        // At 2 pixels a point, a glyph of size 18 covers 36 pixels, under the limit of 40, so it
        // is made at 4 texels a point, 72 in all.
        const float texelsPerPoint = std::min(pixelsPerPoint * fineness, kLargestGlyphPixels / glyph.size);
        // The outline shrinks with the glyph, from 4 points to 2 when size 38 is fitted to 19, but
        // never below one texel.
        const float spread = outline ? std::max(1.0f, m_outline * glyph.size / m_format.size * texelsPerPoint) : 0;
        const AtlasRegion region = list.atlas().glyph(
            {glyph.code, glyph.weight, std::max(1, static_cast<int>(glyph.size * texelsPerPoint + 0.5f)),
             static_cast<int>(spread + 0.5f)});

        glm::vec2 pen = placement.toScreen(topLeft + glyph.pen);
        if (plain) {
            // Across, the pen snaps to texels, which are half pixels for fine glyphs; upwards it
            // snaps to whole pixels, so a line's letters share a baseline. At 4 texels and 2
            // pixels a point, 10.3 becomes 10.25 across and 10.5 upwards.
            const glm::vec2 grid(texelsPerPoint, pixelsPerPoint);
            pen = glm::floor(pen * grid + 0.5f) / grid;
        }
        const glm::vec2 right = placement.xAxis / texelsPerPoint;
        // Leaning the up vector slants the upright glyph: a point 30 texels above the baseline
        // moves 6 to the right.
        const glm::vec2 up = placement.yAxis / texelsPerPoint + right * (glyph.italic ? kItalicSlant : 0);
        // An outline 8 texels wide drops by 2. The fill has no spread and stays put.
        pen -= up * std::floor(spread * kOutlineDrop + 0.5f);
        const auto [low, high] = region.extent;

        // A glyph's own colour replaces the text's, but still fades with it. The fallback has
        // alpha 1 so that the text's alpha is not applied twice.
        Color color = glyph.color.value_or(Color(glm::vec3(m_color), 1));
        color.a *= m_color.a;
        color = context.shade(color);
        if (outline) {
            // Squared, because the outline lies under the whole glyph and would darken a fading text.
            color = Color(glm::vec3(m_outlineColor), m_outlineColor.a * color.a * color.a);
        }
        list.drawRegion(region,
                        {pen + right * low.x + up * high.y, pen + right * high.x + up * high.y,
                         pen + right * high.x + up * low.y, pen + right * low.x + up * low.y},
                        color);
    }
}

} // namespace engine
