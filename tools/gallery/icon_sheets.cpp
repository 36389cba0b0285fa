/*
 * Collects the sprites of four icon folders and draws each, captioned with its name, on a card of
 * one fixed size. Each sprite is scaled by its longer side, so small and large sources appear
 * equally big. No stage is set up, since the icons are painted straight into the draw list.
 */
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"

#include <algorithm>

namespace gallery {
namespace {

// The corners run top left, top right, bottom right, bottom left, with y pointing up. A size of 4
// by 2 around the origin gives (-2, 1), (2, 1), (2, -1) and (-2, -1).
engine::Quad cornersOf(glm::vec2 centre, glm::vec2 size) {
    const glm::vec2 low = centre - size / 2.0f;
    const glm::vec2 high = centre + size / 2.0f;
    return {glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y), low};
}

std::vector<engine::Sprite> allIcons() {
    std::vector<engine::Sprite> icons;
    for (const char* folder : {"Brask/Icon", "Mirel/Icon", "ui/icons", "Vessbrook/Art"}) {
        for (const std::string& path : engine::resources().list(folder, ".svg", true)) {
            // An SVG with named groups is loaded as a sheet of several sprites, any other as one.
            // If the text cannot be read, the empty fallback makes it count as a single sprite.
            const bool isSheet =
                engine::resources().read(path, ".svg").value_or("").find("<g id=") != std::string::npos;
            const auto pictures = isSheet ? engine::loadSpriteSheet(path) : std::vector{engine::loadSprite(path)};
            icons.insert(icons.end(), pictures.begin(), pictures.end());
        }
    }
    return icons;
}

} // namespace

void drawIcons(const Request& request) {
    constexpr float kIconSide = 400;
    const engine::Box frame{{0, 0}, {520, 600}};
    const engine::Color card(1, 0.95f, 0.84f, 1);

    playtest::Driver driver;
    ContactSheet sheet(driver, request.name, {.cellWidth = 140, .columns = 12, .rows = 8});
    for (const engine::Sprite icon : allIcons()) {
        // The proportions are kept: 200 by 100 becomes 400 by 200.
        const glm::vec2 size = icon.size() * kIconSide / std::max(icon.size().x, icon.size().y);
        sheet.add(icon.name(), frame, [&](engine::DrawList& list) {
            list.fillQuad(cornersOf(frame.centre(), frame.size()), card);
            // The icon sits 30 points below the card's centre; a square one spans 60 to 460 across
            // and 70 to 470 upwards.
            list.drawSprite(icon, cornersOf(frame.centre() - glm::vec2(0, 30), size));
        });
    }
    sheet.finishPage();
}

} // namespace gallery
