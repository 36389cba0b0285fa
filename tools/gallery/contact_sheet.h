// Pages of captioned pictures, taken through the game's renderer and written as NAME-1.png, NAME-2.png and so on.
#pragma once

#include "desktop/sdl_fonts.h"
#include "engine/draw/draw_list.h"
#include "playtest/driver.h"

#include <string>

namespace gallery {

class ContactSheet {
public:
    struct Layout {
        /// In pixels.
        int cellWidth;
        int columns;
        int rows;
    };

    ContactSheet(playtest::Driver& driver, std::string name, Layout layout);

    /// Adds what `paint` draws within `frame`, in screen points. All frames of a sheet have the same size.
    void add(const std::string& caption, const engine::Box& frame, const std::function<void(engine::DrawList&)>& paint);
    /// Writes the page so far; the next picture begins a new one.
    void finishPage();

private:
    void write(engine::Bitmap& cell, const std::string& caption);

    playtest::Driver& m_driver;
    desktop::SdlFonts m_fonts;
    std::string m_name;
    Layout m_layout;
    std::vector<engine::Bitmap> m_cells;
    int m_pages = 0;
};

} // namespace gallery
