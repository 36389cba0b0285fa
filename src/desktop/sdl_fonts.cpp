/*
 * Measures and draws single glyphs with SDL's font library. A character comes from the Latin face
 * of its weight, or from the fallback face if that one lacks it. Advances are measured once at a
 * large size and kept as shares of the font size. A drawn glyph is its fill with an outline band
 * stamped over it, which serves both for requested spreads and for thickening the fallback face.
 * Each face is one font object whose size and outline change with use, so measuring and drawing
 * share that state.
 */
#include "desktop/sdl_fonts.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

namespace desktop {
namespace {

/// Large, because advances come in whole pixels.
constexpr int kMeasuringSize = 512;
/// Wider than the font's own, which the outlines of two words would close.
constexpr float kSpaceAdvance = 0.27f;
/// The Chinese face has one thin weight; growing it by these shares of its size brings it near to Dosis.
constexpr float kRegularThickening = 0.014f;
constexpr float kHeavyThickening = 0.019f;

// The glyph in white, cut down to its inked part, so its place relative to the baseline is lost
// and must come from the metrics.
engine::Bitmap inkOf(TTF_Font* font, char32_t code) {
    const engine::Bitmap whole = toBitmap(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    const auto [from, size] = whole.ink();
    return whole.cut(from, size);
}

// Adds alpha and leaves the colour alone, stopping at 255: 200 plus 100 at strength 0.5 gives 250.
// The shape must not be larger than the target.
void stampCentred(engine::Bitmap& target, const engine::Bitmap& shape, float strength) {
    const glm::ivec2 corner = (target.size - shape.size) / 2;
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            std::uint8_t& alpha = target.at(corner.x + x, corner.y + y).a;
            alpha = static_cast<std::uint8_t>(
                std::min(255.0f, static_cast<float>(alpha) + static_cast<float>(shape.at(x, y).a) * strength));
        }
    }
}

} // namespace

SdlFonts::Library::Library() {
    if (TTF_Init() != 0) {
        throw SdlError("Cannot start the font library");
    }
}

SdlFonts::Face::Face(const char* file, const char* package) : m_font(TTF_OpenFont(file, kMeasuringSize)) {
    if (!m_font) {
        throw SdlError(std::string("A font is missing; install the package ") + package);
    }
    // Hinting would fit the outlines to each size's pixel grid; without it, advances measured at
    // one size scale to the others.
    TTF_SetFontHinting(m_font.get(), TTF_HINTING_NONE);
}

bool SdlFonts::Face::provides(char32_t code) const {
    return TTF_GlyphIsProvided32(m_font.get(), code) != 0;
}

// Changes the font only where the size or outline differs from the last call. The pointer is the
// same each time, so finish with one setting before asking for another.
TTF_Font* SdlFonts::Face::at(int size, int outline) {
    if (std::exchange(m_size, size) != size) {
        TTF_SetFontSize(m_font.get(), size);
    }
    if (std::exchange(m_outline, outline) != outline) {
        TTF_SetFontOutline(m_font.get(), outline);
    }
    return m_font.get();
}

SdlFonts::SdlFonts()
    : m_regular("/usr/share/fonts/opentype/dosis/Dosis-Bold.otf", "fonts-dosis"),
      m_heavy("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf", "fonts-dosis"),
      m_fallback("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei") {}

// The fallback is also the answer for a character that no face has.
SdlFonts::Face& SdlFonts::faceFor(char32_t code, engine::FontWeight weight) {
    Face& latin = weight == engine::FontWeight::Heavy ? m_heavy : m_regular;
    return latin.provides(code) ? latin : m_fallback;
}

bool SdlFonts::hasGlyph(char32_t code) {
    return m_regular.provides(code) || m_fallback.provides(code);
}

// A share of the font size: 256 pixels at the measuring size of 512 give 0.5. Each weight keeps
// its own advances, so a missing character is reported at most once a weight.
float SdlFonts::advance(char32_t code, engine::FontWeight weight) {
    const auto [known, isNew] = m_advances.at(static_cast<std::size_t>(weight)).try_emplace(code);
    if (isNew) {
        if (code > ' ' && !hasGlyph(code)) {
            engine::faults().report(fmt::format("No font has the character U+{:04X}", static_cast<unsigned>(code)));
        }
        int pixels = 0;
        TTF_GlyphMetrics32(faceFor(code, weight).at(kMeasuringSize, 0), code, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        known->second = code == ' ' ? kSpaceAdvance : static_cast<float>(pixels) / kMeasuringSize;
    }
    return known->second;
}

engine::GlyphBitmap SdlFonts::render(const engine::GlyphShape& shape) {
    Face& face = faceFor(shape.code, shape.weight);
    TTF_Font* plain = face.at(shape.size, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(plain, shape.code, &left, nullptr, nullptr, &top, nullptr);
    const engine::Bitmap fill = inkOf(plain, shape.code);
    // Nothing to draw, as for a space.
    if (fill.pixels.empty()) {
        return {};
    }

    const float thickening = shape.weight == engine::FontWeight::Heavy ? kHeavyThickening : kRegularThickening;
    // Only the fallback face grows. At size 40 in the regular weight, growth is 0.56, so the band
    // is 1 pixel wide at strength 0.56. With a requested spread of 3 the band is 4 wide at full
    // strength.
    const float growth = &face == &m_fallback ? static_cast<float>(shape.size) * thickening : 0;
    const int spread = shape.spread + (growth > 0 ? std::max(1, static_cast<int>(std::lround(growth))) : 0);
    // Outlines come in whole pixels, so a fraction of one is a paler band.
    const float strength = shape.spread == 0 ? std::min(growth, 1.0f) : 1;
    // The library draws an outline as a band along the contour; band and fill together are the grown shape.
    const engine::Bitmap band = spread > 0 ? inkOf(face.at(shape.size, spread), shape.code) : engine::Bitmap();
    // The 2 extra pixels leave a clear border around the larger of fill and band.
    engine::Bitmap grown(glm::max(fill.size, band.size) + 2, {255, 255, 255, 0});
    stampCentred(grown, fill, 1);
    stampCentred(grown, band, strength);
    // The metrics place the bare fill, so the corner moves out by the rim: a fill 10 wide with a
    // band 12 wide makes a bitmap of 14 and a rim of 2. `top` counts upwards from the baseline,
    // hence the plus.
    const glm::ivec2 rim = (grown.size - fill.size) / 2;
    return {std::move(grown), {left - rim.x, top + rim.y}};
}

} // namespace desktop
