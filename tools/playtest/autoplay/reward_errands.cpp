// Collecting what is free. Each of these opens a popup, which pays when the screen is next cleared.
#include "playtest/autoplay/autoplay.h"

#include "engine/field/camera.h"
#include "engine/ui/canvas.h"
#include "game/economy/rewards/gift_dragon.h"

namespace playtest {
namespace {

void openBubbles(Player& player) {
    for (const char* bubble : {"taskPopup", "achievementPopup", "treasurePopup"}) {
        if (player.tap(battleWidget("Bubbles").at(bubble).at("Button"))) {
            player.clearScreen();
        }
    }
}

void collectOnlineAward(Player& player) {
    player.tap(battleWidget("Ctr/Ads/BtnAward/Btn"));
}

void catchDragon(Player& player) {
    const engine::Node& dragon = game::GiftDragon::Instance().node().at("long");
    if (!dragon.isActive()) {
        return;
    }
    // Not while it is out of view or behind one of the battle screen's buttons.
    const glm::vec2 point = engine::Camera::main()->toScreen(dragon.position());
    if (engine::nodeAt(point) == &battleWidget(".")) {
        player.driver().pressAt(point);
    }
}

} // namespace

std::vector<Errand> rewardErrands() {
    return {
        {.pause = 5, .run = openBubbles},
        {.pause = 20, .run = collectOnlineAward},
        {.pause = 5, .run = catchDragon},
    };
}

} // namespace playtest
