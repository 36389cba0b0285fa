#include "engine/draw/atlas.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr float kWidePagesAbove = 0.65F;
constexpr int kLongestSpriteSide = 2046;
constexpr int kSmallestBucket = 16;
/// What moves lies between pixels, and stays sharp only when it is made finer than it is shown.
constexpr float kOversampling = 1.3F;
constexpr float kWidestOversampled = 512;
/// A copy may be this many times wider than is wanted before a smaller one is made; beyond that it would shimmer.
constexpr float kMostOversize = 1.8F;
constexpr float kBudgetScreens = 22;
constexpr float kLeastBudget = 44 << 20;
constexpr std::uint64_t kFramesBetweenRepacks = 600;

int fittingWidth(Sprite sprite, float width) {
    const glm::vec2 size = sprite.size();
    const float widest =
        std::max(1.0F, std::min(sprite.widest(), kLongestSpriteSide * std::min(1.0F, size.x / size.y)));
    return width >= 1 ? static_cast<int>(std::min(std::round(width), widest)) : 1;
}

/// The next size up in steps of √2.
float bucketWidth(float width) {
    return width > kSmallestBucket ? std::exp2(std::ceil(std::log2(width) * 2) / 2) : kSmallestBucket;
}

void removeColour(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
}

} // namespace

std::optional<glm::ivec2> Atlas::Page::allocate(glm::ivec2 extent) {
    for (Shelf& shelf : shelves) {
        const bool snug = extent.y <= shelf.height && shelf.height <= extent.y * 3 / 2 + 8;
        if (snug && shelf.used + extent.x <= size.x) {
            shelf.used += extent.x;
            return glm::ivec2(shelf.used - extent.x, shelf.top);
        }
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + extent.y > size.y || extent.x > size.x)
        return std::nullopt;
    shelves.push_back({.top = top, .height = std::min((extent.y + 7) / 8 * 8, size.y - top), .used = extent.x});
    return glm::ivec2(0, top);
}

void Atlas::beginFrame(float pixelsPerPoint) {
    if (pixelsPerPoint != m_pixelsPerPoint)
        clear();
    m_pixelsPerPoint = pixelsPerPoint;
    keepToBudget();
    ++m_frame;
}

void Atlas::clear() {
    while (!m_pages.empty())
        drop(m_pages.front());
}

std::size_t Atlas::bytes() const {
    std::size_t total = 0;
    for (const Page& page : m_pages)
        total += sizeof(Pixel) * page.size.x * page.size.y;
    return total;
}

void Atlas::keepToBudget() {
    const float screenBytes = sizeof(Pixel) * kScreenSize.x * kScreenSize.y * m_pixelsPerPoint * m_pixelsPerPoint;
    const auto budget = static_cast<std::size_t>(std::max(kLeastBudget, kBudgetScreens * screenBytes));
    while (bytes() > budget) {
        Page& stalest = *std::ranges::min_element(
            m_pages, {}, [](const Page& page) { return std::pair(page.lastUsed, !page.shared); });
        // A page in use still holds stale pictures, so it goes too, but seldom: what is shown must be made again.
        if (stalest.lastUsed == m_frame) {
            if (m_frame < m_lastRepack + kFramesBetweenRepacks)
                return;
            m_lastRepack = m_frame;
        }
        drop(stalest);
    }
}

void Atlas::drop(Page& page) {
    for (auto& copies : m_sprites)
        std::erase_if(copies, [&](const Entry& entry) { return entry.page == &page; });
    std::erase_if(m_glyphs, [&](const auto& glyph) { return glyph.second.page == &page; });
    if (m_white.page == &page)
        m_white = {};
    m_textures.destroy(page.texture);
    m_pages.remove_if([gone = &page](const Page& other) { return &other == gone; });
}

AtlasRegion Atlas::exact(Sprite sprite, float width, SpriteForm form) {
    const int pixels = fittingWidth(sprite, width);
    return findOrRender(sprite, form, pixels, pixels, pixels);
}

AtlasRegion Atlas::atLeast(Sprite sprite, float width, SpriteForm form) {
    width = std::max(width, std::min(width * kOversampling, kWidestOversampled));
    const int least = fittingWidth(sprite, width * 0.95F);
    const int most = std::max(static_cast<int>(static_cast<float>(least) * kMostOversize), 2 * kSmallestBucket);
    return findOrRender(sprite, form, least, most, fittingWidth(sprite, bucketWidth(width)));
}

AtlasRegion Atlas::findOrRender(Sprite sprite, SpriteForm form, int least, int most, int widthIfNew) {
    const auto id = static_cast<std::size_t>(sprite.id());
    if (id >= m_sprites.size())
        m_sprites.resize(id + 1);
    const SpriteEntry* best = nullptr;
    for (const SpriteEntry& copy : m_sprites[id])
        if (copy.form == form && copy.width >= least && copy.width <= most && (!best || copy.width < best->width))
            best = &copy;
    if (!best)
        best = &m_sprites[id].emplace_back(SpriteEntry{render(sprite, widthIfNew, form), widthIfNew, form});
    return use(*best);
}

Atlas::Entry Atlas::render(Sprite sprite, int width, SpriteForm form) {
    const float height = std::round(static_cast<float>(width) * sprite.size().y / sprite.size().x);
    Bitmap bitmap = m_svg.render(sprite.document({width, std::clamp<float>(height, 1, kLongestSpriteSide)}));
    if (bitmap.pixels.empty()) {
        faults().report("The picture \"" + sprite.name() + "\" cannot be drawn");
        return {};
    }
    if (form == SpriteForm::Grey)
        removeColour(bitmap);
    if (form != SpriteForm::Trimmed)
        return store(bitmap, {.size = bitmap.size});

    const Bitmap::Ink ink = bitmap.ink();
    if (ink.size.x == 0)
        return {};
    // One transparent pixel stays around the ink, so that edges remain smooth when the picture turns.
    const glm::ivec2 from = glm::max(ink.from - 1, 0);
    const glm::ivec2 to = glm::min(ink.from + ink.size + 1, bitmap.size);
    Entry entry = store(bitmap, {from, to - from});
    entry.region.extent = {glm::vec2(from) / glm::vec2(bitmap.size), glm::vec2(to) / glm::vec2(bitmap.size)};
    return entry;
}

AtlasRegion Atlas::glyph(const GlyphShape& shape) {
    const std::uint64_t key = std::uint64_t{shape.code} << 32 | static_cast<std::uint64_t>(shape.weight) << 28 |
                              static_cast<std::uint64_t>(shape.size) << 12 | static_cast<std::uint64_t>(shape.spread);
    const auto [found, isNew] = m_glyphs.try_emplace(key);
    Entry& entry = found->second;
    if (isNew) {
        const auto [bitmap, offset] = m_fonts.render(shape);
        if (!bitmap.pixels.empty()) {
            entry = store(bitmap, {.size = bitmap.size});
            entry.region.extent = {offset - glm::vec2(0, bitmap.size.y), offset + glm::vec2(bitmap.size.x, 0)};
        }
    }
    return use(entry);
}

AtlasRegion Atlas::white() {
    if (!m_white.page)
        m_white = store(Bitmap({4, 4}, {255, 255, 255, 255}), {.size = {4, 4}});
    return use(m_white);
}

AtlasRegion Atlas::use(const Entry& entry) const {
    if (entry.page)
        entry.page->lastUsed = m_frame;
    return entry.region;
}

Atlas::Entry Atlas::store(const Bitmap& bitmap, Bitmap::Ink part) {
    // The rim repeats the edge, so that filtering never reaches a neighbour.
    const Bitmap padded = bitmap.cut(part.from - 1, part.size + 2);
    // A whole battle should fit into one page, or its pictures would alternate between textures.
    const glm::ivec2 pageSize(m_pixelsPerPoint > kWidePagesAbove ? 2 * kPageSide : kPageSide, kPageSide);
    const bool shared =
        padded.size.y <= pageSize.y / 4 && padded.size.x * padded.size.y <= pageSize.x * pageSize.y / 16;

    Page* home = nullptr;
    std::optional<glm::ivec2> place;
    for (auto page = m_pages.begin(); shared && !place && page != m_pages.end(); ++page) {
        home = &*page;
        place = page->allocate(padded.size);
    }
    if (!place) {
        home = &addPage(shared ? pageSize : padded.size, shared);
        place = home->allocate(padded.size);
    }
    const glm::ivec2 corner = place.value_or(glm::ivec2(0));
    m_textures.write(home->texture, corner, padded);
    const glm::vec2 texel = 1.0F / glm::vec2(home->size);
    const Box uv{glm::vec2(corner + 1) * texel, glm::vec2(corner + 1 + part.size) * texel};
    return {.region = {.texture = home->texture, .uv = uv}, .page = home};
}

Atlas::Page& Atlas::addPage(glm::ivec2 size, bool shared) {
    return m_pages.emplace_back(Page{.texture = m_textures.create(size), .size = size, .shared = shared});
}

} // namespace engine
