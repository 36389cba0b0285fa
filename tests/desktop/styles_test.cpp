/*
 * Builds the style gallery from its XML template, adds the icons, and draws it at two widths to
 * PNG files. It then fails on any fault the engine has counted or any text that overflows.
 */
#include "desktop/data_folder.h"
#include "desktop/photographer.h"
#include "desktop/sdl_fonts.h"
#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

/// Leaves the picture in the test's temporary folder, for whoever works on the styles.
TEST(Styles, TheGalleryDrawsWithoutAFaultAndItsTextsFit) {
    // The content is a link to the source tree's.
    const std::filesystem::path content = std::filesystem::canonical(desktop::contentFolder());
    const std::ifstream file(content.parent_path() / "tests/desktop/style_gallery.xml");
    const std::string source = (std::ostringstream() << file.rdbuf()).str();

    desktop::SdlFonts fonts;
    // The application holds a pointer to the fonts, so they are declared first and destroyed after
    // it.
    engine::Application application({.world = {.contentFolder = content}, .fonts = &fonts});
    engine::Node& gallery = engine::instantiate(engine::parseTemplate(source));
    engine::Node& icons = gallery.findInChildren<engine::ScrollView>()->content();
    const engine::TemplateRef picture = engine::parseTemplate("<Node style='Picture'/>");
    // The icons come from the sheet itself, so one added there appears in the gallery without a
    // change to the template.
    for (const engine::Sprite icon : engine::loadSpriteSheet("ui/icons")) {
        engine::instantiate(picture, icons).get<engine::Image>().setSprite(icon);
    }
    application.step(0.1);

    desktop::Photographer photographer(fonts);
    for (const int width : {405, 1080}) {
        // TempDir ends with a separator, so none is written here; the first file is
        // fivefold-styles-405.png in that folder.
        desktop::writePng(photographer.shoot(width, [&](engine::DrawList& list) { application.draw(list); }),
                          fmt::format("{}fivefold-styles-{}.png", testing::TempDir(), width));
    }
    // Checked after both drawings, so that faults met while drawing count too.
    EXPECT_EQ(engine::faults().count(), 0) << engine::faults().first();
    for (engine::Text* text : gallery.allInChildren<engine::Text>()) {
        EXPECT_FALSE(text->overflows()) << text->text();
    }
}

} // namespace
