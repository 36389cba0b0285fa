/*
 * Answers each request from a cached copy if one fits, and otherwise rasterises the picture, pads
 * it and uploads it to the shared page or to a texture of its own. Every request stamps its entry
 * with the current frame number, which beginFrame advances. Those stamps decide what is dropped
 * when the page is full or the separate textures exceed their budget. What was used in this frame
 * or the one before is kept, so regions already handed out stay valid while the frame is drawn.
 */
#include "engine/draw/atlas.h"

#include "engine/base/log.h"
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A whole battle fits into a page of this side in a window of 540×960.
constexpr int kLeastPageSide = 2560;
// 5120, so a window 540 pixels wide, at 0.5 pixels per point, gets exactly the least side of 2560.
constexpr float kPageSideInPoints = 2 * kLeastPageSide;
/// A picture that would take more of the page gets a texture of its own.
constexpr int kPageAreaOverLargestPicture = 24;
// With the rim that store() adds on both sides this makes 2048.
constexpr int kLongestSpriteSide = 2046;
constexpr int kSmallestBucket = 16;
/// What moves lies between pixels, and stays sharp only when it is made finer than it is shown.
constexpr float kOversampling = 1.3f;
constexpr float kWidestOversampled = 512;
/// A copy may be this many times wider than is wanted before a smaller one is made; beyond that it would shimmer.
constexpr float kMostOversize = 1.8f;
constexpr float kScreensOfOwnTextures = 4;

// sizeof comes first, so the whole product is computed in std::size_t and not in int.
std::size_t bytesOf(glm::ivec2 size) {
    return sizeof(Pixel) * size.x * size.y;
}

// Caps the width so that the height fits too: a sprite twice as tall as wide stops at 1023, which
// makes it 2046 high. Widths below 1, and NaN, give 1.
int fittingWidth(Sprite sprite, float width) {
    const glm::vec2 size = sprite.size();
    const float widest =
        std::max(1.0f, std::min(sprite.widest(), kLongestSpriteSide * std::min(1.0f, size.x / size.y)));
    return width >= 1 ? static_cast<int>(std::min(std::round(width), widest)) : 1;
}

/// The next size up in steps of √2.
float bucketWidth(float width) {
    // Width 100 has log2 6.64; doubled and rounded up that is 14, and 2^(14 / 2) gives 128.
    return width > kSmallestBucket ? std::exp2(std::ceil(std::log2(width) * 2) / 2) : kSmallestBucket;
}

void removeColour(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // The weights add up to 256, so the shift by 8 keeps white at 255.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    }
}

} // namespace

// Releases what an entry holds before erasing it: its place on the page, or its texture and share
// of m_ownBytes. Entries without a home hold neither. The white entry is a plain member, so it is
// reset, and white() stores it again when next asked.
template <class Test>
void Atlas::dropWhere(Test test) {
    const auto dropped = [&](const Entry& entry) {
        if (!test(entry)) {
            return false;
        }
        if (entry.home == Home::Page) {
            m_packer.giveBack(entry.corner, entry.size);
        } else if (entry.home == Home::OwnTexture) {
            m_textures.destroy(entry.region.texture);
            m_ownBytes -= bytesOf(entry.size);
        }
        return true;
    };
    for (auto& copies : m_sprites) {
        std::erase_if(copies, dropped);
    }
    std::erase_if(m_glyphs, [&](const auto& glyph) { return dropped(glyph.second); });
    if (dropped(m_white)) {
        m_white = {};
    }
}

bool Atlas::dropStalest(Home home) {
    std::uint64_t oldest = m_frame;
    const auto note = [&](const Entry& entry) {
        if (entry.home == home) {
            oldest = std::min(oldest, entry.lastUsed);
        }
    };
    for (const auto& copies : m_sprites) {
        std::ranges::for_each(copies, note);
    }
    for (const auto& glyph : m_glyphs) {
        note(glyph.second);
    }
    // Without entries of this home, oldest is still m_frame, and this returns false as well.
    // Callers loop until then.
    if (oldest + 1 >= m_frame) {
        return false;
    }
    // A fair share at a time, as finding them costs a walk over all.
    const std::uint64_t last = oldest + (m_frame - oldest) / 8;
    // In frame 100 with the oldest from frame 20, last is 30. When the eighth rounds to 0, last
    // equals oldest, so at least one entry goes and the callers' loops make progress.
    dropWhere([&](const Entry& entry) { return entry.home == home && entry.lastUsed <= last; });
    return true;
}

void Atlas::beginFrame(float pixelsPerPoint) {
    if (pixelsPerPoint != m_pixelsPerPoint) {
        clear();
    }
    m_pixelsPerPoint = pixelsPerPoint;
    ++m_frame;
    const auto budget = static_cast<std::size_t>(kScreensOfOwnTextures * bytesOf(kScreenSize * pixelsPerPoint));
    // If everything left is in use, the loop ends and memory stays above the budget for now.
    while (m_ownBytes > budget && dropStalest(Home::OwnTexture)) {
    }
}

void Atlas::clear() {
    // Entries go first, while the packer still describes this page. With m_page at 0, the next
    // store makes a page for the scale of that time.
    dropWhere([](const Entry&) { return true; });
    if (m_page != 0) {
        m_textures.destroy(std::exchange(m_page, 0));
    }
}

std::size_t Atlas::bytes() const {
    return m_ownBytes + (m_page != 0 ? bytesOf(glm::ivec2(m_pageSide)) : 0);
}

AtlasRegion Atlas::exact(Sprite sprite, float width, SpriteForm form) {
    // Equal limits accept no other width than this one.
    const int pixels = fittingWidth(sprite, width);
    return findOrRender(sprite, form, pixels, pixels, pixels);
}

AtlasRegion Atlas::atLeast(Sprite sprite, float width, SpriteForm form) {
    // 100 becomes 130 and 400 stops at 512, while 600 stays 600, since the limit must not shrink a
    // request.
    width = std::max(width, std::min(width * kOversampling, kWidestOversampled));
    const int least = fittingWidth(sprite, width * 0.95f);
    // A bucket is at most √2 times the width, below 0.95 * 1.8 = 1.71 times, so a new copy also
    // serves the next call. Tiny widths need the floor of 32: width 1 gives least 1, and its copy
    // 16 wide would otherwise never match and be made again every time.
    const int most = std::max(static_cast<int>(static_cast<float>(least) * kMostOversize), 2 * kSmallestBucket);
    return findOrRender(sprite, form, least, most, fittingWidth(sprite, bucketWidth(width)));
}

AtlasRegion Atlas::findOrRender(Sprite sprite, SpriteForm form, int least, int most, int widthIfNew) {
    const auto id = static_cast<std::size_t>(sprite.id());
    if (id >= m_sprites.size()) {
        m_sprites.resize(id + 1);
    }
    SpriteEntry* best = nullptr;
    for (SpriteEntry& copy : m_sprites[id]) {
        // Of the copies that fit, the smallest wins, as it is shrunk least.
        if (copy.form == form && copy.width >= least && copy.width <= most && (!best || copy.width < best->width)) {
            best = &copy;
        }
    }
    if (!best) {
        // render() may erase other copies of this sprite to make room, but it finishes before
        // emplace_back starts, and no pointer into the list is held meanwhile. A failed or inkless
        // picture is stored too, so it is neither drawn nor reported again at every request.
        best = &m_sprites[id].emplace_back(SpriteEntry{render(sprite, widthIfNew, form), widthIfNew, form});
    }
    return use(*best);
}

Atlas::Entry Atlas::render(Sprite sprite, int width, SpriteForm form) {
    const float height = std::round(static_cast<float>(width) * sprite.size().y / sprite.size().x);
    Bitmap bitmap = m_svg.render(sprite.document({width, std::clamp<float>(height, 1, kLongestSpriteSide)}));
    if (bitmap.pixels.empty()) {
        faults().report("The picture \"" + sprite.name() + "\" cannot be drawn");
        return {};
    }
    if (form == SpriteForm::Grey) {
        removeColour(bitmap);
    }
    if (form != SpriteForm::Trimmed) {
        return store(bitmap, {.size = bitmap.size});
    }

    const Bitmap::Ink ink = bitmap.ink();
    if (ink.size.x == 0) {
        return {};
    }
    // One transparent pixel stays around the ink, so that edges remain smooth when the picture turns.
    const glm::ivec2 from = glm::max(ink.from - 1, 0);
    // Ink 20 wide from x = 10 gives 9 to 31. In a bitmap 100 wide the extent is then 0.09 to 0.31,
    // which tells the caller how much of the view box to cover.
    const glm::ivec2 to = glm::min(ink.from + ink.size + 1, bitmap.size);
    Entry entry = store(bitmap, {from, to - from});
    entry.region.extent = {glm::vec2(from) / glm::vec2(bitmap.size), glm::vec2(to) / glm::vec2(bitmap.size)};
    return entry;
}

AtlasRegion Atlas::glyph(const GlyphShape& shape) {
    // The fields must not overlap, or two shapes would share an entry: spread has 12 bits, size 16
    // and weight 4.
    const std::uint64_t key = std::uint64_t{shape.code} << 32 | static_cast<std::uint64_t>(shape.weight) << 28 |
                              static_cast<std::uint64_t>(shape.size) << 12 | static_cast<std::uint64_t>(shape.spread);
    const auto [found, isNew] = m_glyphs.try_emplace(key);
    Entry& entry = found->second;
    if (isNew) {
        const auto [bitmap, offset] = m_fonts.render(shape);
        if (!bitmap.pixels.empty()) {
            // Storing may erase other glyphs, yet this reference holds: the new entry has no home,
            // so it is not a candidate, and an unordered_map keeps references to the elements that
            // remain.
            entry = store(bitmap, {.size = bitmap.size});
            // The offset is the top left corner from the pen: offset (1, 9) and size (10, 12)
            // cover (1, -3) to (11, 9).
            entry.region.extent = {offset - glm::vec2(0, bitmap.size.y), offset + glm::vec2(bitmap.size.x, 0)};
        }
    }
    return use(entry);
}

AtlasRegion Atlas::white() {
    if (m_white.home == Home::None) {
        m_white = store(Bitmap({4, 4}, {255, 255, 255, 255}), {.size = {4, 4}});
    }
    return use(m_white);
}

AtlasRegion Atlas::use(Entry& entry) const {
    entry.lastUsed = m_frame;
    return entry.region;
}

std::optional<glm::ivec2> Atlas::placeOnPage(glm::ivec2 size) {
    if (m_page == 0) {
        m_pageSide = std::clamp(toInt(kPageSideInPoints * m_pixelsPerPoint), kLeastPageSide, Packer::kLongestSide);
        m_page = m_textures.create(glm::ivec2(m_pageSide));
        m_packer = Packer(m_pageSide);
    }
    // On a page of 2560 the limit is 273066 pixels, about 522 by 522.
    if (size.x * size.y > m_pageSide * m_pageSide / kPageAreaOverLargestPicture) {
        return std::nullopt;
    }
    std::optional<glm::ivec2> place = m_packer.take(size);
    // One round may free places that are too scattered, so it repeats until the picture fits or
    // nothing stale is left; the caller then uses a separate texture.
    while (!place && dropStalest(Home::Page)) {
        place = m_packer.take(size);
    }
    return place;
}

Atlas::Entry Atlas::store(const Bitmap& bitmap, Bitmap::Ink part) {
    // The rim repeats the edge, so that filtering never reaches a neighbour.
    const Bitmap padded = bitmap.cut(part.from - 1, part.size + 2);
    const std::optional<glm::ivec2> place = placeOnPage(padded.size);
    const int texture = place ? m_page : m_textures.create(padded.size);
    m_ownBytes += place ? 0 : bytesOf(padded.size);

    const glm::ivec2 corner = place.value_or(glm::ivec2(0));
    m_textures.write(texture, corner, padded);
    const glm::vec2 texel = 1.0f / glm::vec2(place ? glm::ivec2(m_pageSide) : padded.size);
    // The uv leaves out the rim: corner 100 and a part 22 wide on a page of 2560 give 101/2560 to
    // 123/2560.
    const Box uv{glm::vec2(corner + 1) * texel, glm::vec2(corner + 1 + part.size) * texel};
    // The size includes the rim, because dropWhere gives back exactly this area or this many
    // bytes.
    return {.region = {.texture = texture, .uv = uv},
            .home = place ? Home::Page : Home::OwnTexture,
            .corner = corner,
            .size = padded.size};
}

} // namespace engine
