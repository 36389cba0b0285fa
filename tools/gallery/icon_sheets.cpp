#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"

#include <algorithm>

namespace gallery {
namespace {

engine::Quad cornersOf(glm::vec2 centre, glm::vec2 size) {
    const glm::vec2 low = centre - size / 2.0F;
    const glm::vec2 high = centre + size / 2.0F;
    return {glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y), low};
}

} // namespace

void drawIcons(const std::string& name) {
    constexpr float kIconSide = 400;
    const engine::Box frame{{0, 0}, {520, 600}};
    const engine::Color card(1, 0.95F, 0.84F, 1);

    playtest::Driver driver;
    ContactSheet sheet(driver, name, {.cellWidth = 140, .columns = 12, .rows = 8});
    for (const char* folder : {"Brask/Icon", "Mirel/Icon", "ui/icons"}) {
        for (const std::string& path : engine::resources().list(folder, ".svg", true)) {
            const engine::Sprite icon = engine::loadSprite(path);
            const glm::vec2 size = icon.size() * kIconSide / std::max(icon.size().x, icon.size().y);
            sheet.add(icon.name(), frame, [&](engine::DrawList& list) {
                list.fillQuad(cornersOf(frame.centre(), frame.size()), card);
                list.drawSprite(icon, cornersOf(frame.centre() - glm::vec2(0, 30), size));
            });
        }
    }
    sheet.finishPage();
}

} // namespace gallery
