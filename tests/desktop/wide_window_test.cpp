#include "game/frame/panels/ui_panel_manager.h"
#include "game/state/game_date_manager.h"
#include "support/game_test.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>

namespace {

/// A window wider than the game, whose portrait picture stands in its middle, from 406 to 834 pixels.
constexpr glm::ivec2 kWindow{1240, 760};
constexpr int kLeftEdge = 406;
constexpr int kRightEdge = 834;

struct Sides {
    /// The mean brightness of the scenery well beside the portrait picture.
    double far = 0;
    /// How much brighter or darker the scenery is just outside the picture's edges than just inside them.
    double step = 0;
};

int brightness(const engine::Pixel& pixel) {
    return pixel.r + pixel.g + pixel.b;
}

Sides sidesOf(const engine::Bitmap& shot) {
    Sides sides;
    int rows = 0;
    for (int y = 40; y < kWindow.y - 40; y += 20, ++rows) {
        for (const int x : {40, 120, 200, 1040, 1120, 1200}) {
            sides.far += brightness(shot.at(x, y)) / 6.0;
        }
        sides.step += std::abs(brightness(shot.at(kLeftEdge - 3, y)) - brightness(shot.at(kLeftEdge + 3, y))) / 2.0 +
                      std::abs(brightness(shot.at(kRightEdge + 3, y)) - brightness(shot.at(kRightEdge - 3, y))) / 2.0;
    }
    sides.far /= rows;
    sides.step /= rows;
    return sides;
}

using WideWindow = support::GameTest;

/// The tutorial's mask darkens the scenery beside the portrait picture as it darkens the field in the middle, with no
/// edge where the picture ends, and a panel that fills the picture leaves no bright scenery beside it.
TEST_F(WideWindow, TheTutorialsMaskAndAFullPageDarkenTheSidesToo) {
    struct Case {
        const char* what;
        std::function<void()> show;
        /// Only a mask lets the field show in the middle, to go on across the edges.
        bool isMask;
    };
    const Case cases[] = {
        {"the tutorial's mask", [&] { play("guide 1\nwait 1"); }, true},
        {"the camp", [] { game::showPanel(game::UIPanelID::ID_MainPanel); }, false},
        {"the hero book", [] { game::showPanel(game::UIPanelID::ID_HeroBook); }, false},
    };
    for (const Case& test : cases) {
        start();
        play("wait 1");
        const auto shoot = [&] {
            return sidesOf(
                driver().photograph(kWindow, [&](engine::DrawList& list) { driver().application().draw(list); }));
        };
        const Sides before = shoot();
        test.show();
        play("wait 1");
        const Sides covered = shoot();
        if (test.isMask) {
            EXPECT_LT(covered.far, before.far) << test.what;
            EXPECT_LT(covered.step, 20) << test.what;
        } else {
            EXPECT_LT(covered.far, before.far * 0.6) << test.what;
        }
    }
}

/// While saves fail the panels shrink to make room for the banner at the top, and what covers them still covers the
/// window's sides.
TEST_F(WideWindow, ADialogOrAPageDarkensTheSidesWhileTheBannerMakesRoomAboveThem) {
    const struct Case {
        const char* what;
        game::UIPanelID panel;
    } cases[] = {{"the question to leave", game::UIPanelID::ID_ExitPanel},
                 {"the hero book", game::UIPanelID::ID_HeroBook}};
    for (const Case& test : cases) {
        start({.allowFaults = true});
        play("wait 1");
        {
            // No file may grow while the game saves, so the save fails and the banner shows.
            rlimit normal{};
            getrlimit(RLIMIT_FSIZE, &normal);
            rlimit none = normal;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
            game::GameDateManager::Instance().Save();
            setrlimit(RLIMIT_FSIZE, &normal);
        }
        play("wait 0.1\nshown SaveTrouble/Banner");
        const auto shoot = [&] {
            return sidesOf(
                driver().photograph(kWindow, [&](engine::DrawList& list) { driver().application().draw(list); }));
        };
        const Sides before = shoot();
        game::showPanel(test.panel);
        play("wait 1");
        EXPECT_LT(shoot().far, before.far * 0.6) << test.what;
    }
}

} // namespace
