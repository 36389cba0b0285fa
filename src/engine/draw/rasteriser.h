// What drawing needs from the machine: turning SVG and glyphs into pixels, and keeping pixels in textures.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Pixels row by row from the top, with straight alpha.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 extent, Pixel fill = {})
        : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    /// A copy of a rectangle. Where it reaches past the bitmap the edge pixels repeat.
    Bitmap cut(glm::ivec2 from, glm::ivec2 extent) const;

    struct Ink {
        glm::ivec2 from{0};
        glm::ivec2 size{0};
    };
    /// The smallest rectangle around all that is not transparent.
    Ink ink() const;
};

enum class FontWeight { Regular, Heavy };

struct GlyphShape {
    char32_t code = 0;
    FontWeight weight = FontWeight::Regular;
    /// The font's size in pixels.
    int size = 0;
    /// Pixels by which the shape grows all round; an outline is a grown glyph drawn behind the plain one.
    int spread = 0;
};

struct GlyphBitmap {
    /// White, with a transparent rim.
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner, y up.
    glm::vec2 offset{0.0f};
};

class Fonts {
public:
    virtual ~Fonts() = default;
    virtual bool hasGlyph(char32_t code) = 0;
    /// How far the pen moves, as a fraction of the font's size.
    virtual float advance(char32_t code, FontWeight weight) = 0;
    virtual GlyphBitmap render(const GlyphShape& shape) = 0;
};

class SvgRasteriser {
public:
    virtual ~SvgRasteriser() = default;
    /// An empty bitmap if the document cannot be read.
    virtual Bitmap render(const std::string& document) = 0;
};

class Textures {
public:
    virtual ~Textures() = default;
    /// The new texture's id, never 0.
    virtual int create(glm::ivec2 size) = 0;
    virtual void write(int texture, glm::ivec2 at, const Bitmap& bitmap) = 0;
    virtual void destroy(int texture) = 0;
};

} // namespace engine
