// The game's typeface is Dosis; a character that it lacks comes from WenQuanYi Micro Hei. Both are system packages.
#pragma once

#include "desktop/sdl.h"
#include "engine/draw/rasteriser.h"

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

namespace desktop {

class SdlFonts : public engine::Fonts {
public:
    /// Throws if a font is not installed.
    SdlFonts();

    bool hasGlyph(char32_t code) override;
    float advance(char32_t code, engine::FontWeight weight) override;
    engine::GlyphBitmap render(const engine::GlyphShape& shape) override;

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };
    class Face {
    public:
        Face(const char* file, const char* package);
        bool provides(char32_t code) const;
        TTF_Font* at(int size, int outline);

    private:
        std::unique_ptr<TTF_Font, FreedBy<TTF_CloseFont>> m_font;
        int m_size = 0;
        int m_outline = 0;
    };

    Face& faceFor(char32_t code, engine::FontWeight weight);

    Library m_library;
    Face m_regular;
    Face m_heavy;
    Face m_fallback;
    std::array<std::unordered_map<char32_t, float>, 2> m_advances;
};

} // namespace desktop
