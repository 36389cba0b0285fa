// Collecting what is free. Each of these opens a popup, which pays when the screen is next cleared.
#include "playtest/autoplay/autoplay.h"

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

} // namespace

std::vector<Errand> rewardErrands() {
    return {
        {.pause = 5, .run = openBubbles},
        {.pause = 20, .run = collectOnlineAward},
    };
}

} // namespace playtest
