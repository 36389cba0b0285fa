/*
 * Turns painted subjects into pages of equal cells. `add` photographs the screen at the zoom that
 * makes the frame one cell wide, cuts the frame out and sets it below a caption strip. Cells
 * gather in memory until columns times rows are there, when `finishPage` pastes them into one
 * picture, writes it and empties the list. A page that is not full is written only if the caller
 * asks for it, so each user must end with `finishPage`.
 */
#include "gallery/contact_sheet.h"

#include "desktop/images.h"
#include "engine/engine.h"

#include <fmt/format.h>

namespace gallery {
namespace {

constexpr int kCaptionSize = 14;
constexpr int kGap = 2;
constexpr int kCaptionHeight = kCaptionSize + 2 * kGap;
constexpr engine::Pixel kInk{0x2a, 0x1e, 0x3a, 0xff};

/// Lays `top` over an opaque picture; what sticks out is left off.
void paste(engine::Bitmap& picture, const engine::Bitmap& top, glm::ivec2 corner) {
    // Both ends are clipped to the picture. With a corner at x = -3, drawing starts at column 0
    // and reads `top` from its column 3.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + top.size, picture.size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const engine::Pixel over = top.at(x - corner.x, y - corner.y);
            // Alpha 0 keeps the colour below and 255 gives exactly the one above; from 100 to 200
            // at alpha 128 gives 150. The sums are made in int because the difference may be
            // negative.
            const auto mix = [&](int below, int above) {
                return static_cast<std::uint8_t>(below + (above - below) * over.a / 0xff);
            };
            engine::Pixel& pixel = picture.at(x, y);
            pixel = {mix(pixel.r, over.r), mix(pixel.g, over.g), mix(pixel.b, over.b), 0xff};
        }
    }
}

} // namespace

ContactSheet::ContactSheet(playtest::Driver& driver, std::string name, Layout layout)
    : m_driver(driver), m_name(std::move(name)), m_layout(layout) {}

void ContactSheet::add(const std::string& caption, const engine::Box& frame,
                       const std::function<void(engine::DrawList&)>& paint) {
    // A 160 pixel cell and a frame 500 points wide give 0.32. The whole screen is rendered at that
    // scale, and the frame is then cut from it.
    const float zoom = static_cast<float>(m_layout.cellWidth) / frame.size().x;
    const engine::Bitmap screen =
        m_driver.photograph(engine::toInt(engine::kScreenSize.x * zoom), [&](engine::DrawList& list) {
            list.setClip(frame);
            paint(list);
        });
    // Screen points count upwards but bitmap rows count downwards, so the frame's top edge is
    // measured from the top of the screen.
    const glm::vec2 corner(frame.min.x, engine::kScreenSize.y - frame.max.y);
    const engine::Bitmap picture = screen.cut(corner * zoom, {m_layout.cellWidth, frame.size().y * zoom});
    engine::Bitmap& cell = m_cells.emplace_back(picture.size + glm::ivec2(0, kCaptionHeight), kInk);
    paste(cell, picture, {0, kCaptionHeight});
    write(cell, caption);
    if (std::ssize(m_cells) == m_layout.columns * m_layout.rows) {
        finishPage();
    }
}

void ContactSheet::write(engine::Bitmap& cell, const std::string& caption) {
    float pen = kGap;
    // Each byte counts as one character, so captions should be plain ASCII. One that is too long
    // is clipped by `paste` at the cell's edge.
    for (const char letter : caption) {
        const auto code = static_cast<char32_t>(letter);
        const engine::GlyphBitmap glyph = m_fonts.render({.code = code, .size = kCaptionSize});
        // The baseline lies at row `kCaptionSize`: a glyph with an upward offset of 10 starts at
        // row 4.
        paste(cell, glyph.bitmap, {pen + glyph.offset.x, kCaptionSize - glyph.offset.y});
        pen += kCaptionSize * m_fonts.advance(code, engine::FontWeight::Regular);
    }
}

void ContactSheet::finishPage() {
    if (m_cells.empty()) {
        // A closing call right after a full page finds no cells and must not write an empty
        // picture.
        return;
    }
    const int count = static_cast<int>(m_cells.size());
    const int columns = m_layout.columns;
    // The first cell sets the spacing for the whole page, which is why the frames must be equal in
    // size.
    const glm::ivec2 pitch = m_cells.front().size + kGap;
    // The row count is rounded up: 13 cells in 6 columns need 3 rows.
    engine::Bitmap page(pitch * glm::ivec2(columns, (count + columns - 1) / columns), kInk);
    for (int i = 0; i < count; ++i) {
        paste(page, m_cells[static_cast<std::size_t>(i)], pitch * glm::ivec2(i % columns, i / columns));
    }
    desktop::writePng(std::move(page), fmt::format("{}-{}.png", m_name, ++m_pages));
    m_cells.clear();
}

} // namespace gallery
