// Rasterises sprites and glyphs on first use and packs them into one large texture, so that a frame needs few draw
// calls. When that page is full, what was shown longest ago makes room. Very large pictures get textures of their own,
// within a budget that follows the window's size.
#pragma once

#include "engine/draw/box.h"
#include "engine/draw/packer.h"
#include "engine/draw/rasteriser.h"
#include "engine/draw/sprite.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// Where a picture lies in a texture. It holds until the next frame begins.
struct AtlasRegion {
    /// 0 for a picture without ink.
    int texture = 0;
    Box uv;
    /// What the pixels cover. A sprite: fractions of its view box, y down. A glyph: pixels from the pen, y up.
    Box extent{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

enum class SpriteForm {
    Whole,
    /// Cut down to its ink.
    Trimmed,
    /// Whole and without colour, for disabled widgets.
    Grey,
};

class Atlas {
public:
    Atlas(SvgRasteriser& svg, Fonts& fonts, Textures& textures) : m_svg(svg), m_fonts(fonts), m_textures(textures) {}
    ~Atlas() { clear(); }
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Gives memory back if there is too much. A new scale drops everything, as nothing would be sharp at it.
    void beginFrame(float pixelsPerPoint);
    void clear();

    /// The sprite at exactly this width in pixels: for what stands still and should be sharp.
    AtlasRegion exact(Sprite sprite, float width, SpriteForm form);
    /// The sprite at this width or somewhat more: for what grows and shrinks, and must not be rasterised every frame.
    AtlasRegion atLeast(Sprite sprite, float width, SpriteForm form);
    AtlasRegion glyph(const GlyphShape& shape);
    /// Opaque white, for plain colour.
    AtlasRegion white();

    std::size_t bytes() const;

private:
    enum class Home { None, Page, OwnTexture };
    struct Entry {
        AtlasRegion region;
        Home home = Home::None;
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        std::uint64_t lastUsed = 0;
    };
    struct SpriteEntry : Entry {
        int width = 0;
        SpriteForm form = SpriteForm::Whole;
    };

    AtlasRegion findOrRender(Sprite sprite, SpriteForm form, int least, int most, int widthIfNew);
    Entry render(Sprite sprite, int width, SpriteForm form);
    Entry store(const Bitmap& bitmap, Bitmap::Ink part);
    AtlasRegion use(Entry& entry) const;
    std::optional<glm::ivec2> placeOnPage(glm::ivec2 size);
    /// Drops the stalest entries of that home. False if all are still on the screen.
    bool dropStalest(Home home);
    template <class Test>
    void dropWhere(Test test);

    SvgRasteriser& m_svg;
    Fonts& m_fonts;
    Textures& m_textures;
    /// The page's texture; 0 until something is stored.
    int m_page = 0;
    int m_pageSide = 0;
    Packer m_packer;
    std::size_t m_ownBytes = 0;
    /// By sprite id.
    std::vector<std::vector<SpriteEntry>> m_sprites;
    std::unordered_map<std::uint64_t, Entry> m_glyphs;
    Entry m_white;
    float m_pixelsPerPoint = 0;
    std::uint64_t m_frame = 0;
};

} // namespace engine
