// The late game that the benchmarks play: five heroes with every skill and full gear, long past the guides.
#pragma once

#include "game/frame/panels/ui_panel_id.h"
#include "playtest/driver.h"

#include <functional>
#include <vector>

namespace measure {

constexpr int kLateStage = 640;

/// Starts on the battle screen, with nothing else open. A fault in the game ends the benchmark.
class LateGame {
public:
    explicit LateGame(int stage = kLateStage, int bagGems = 50);

    /// Every 20 seconds all five cast their main skills, which is more often than their cool-downs allow a player.
    void frame();
    void fight(double seconds);

    /// Goes back through the loader to the battle, as a new launch does; `show` steps and draws each frame.
    void relaunch(const std::function<void()>& show);

    /// Opens and closes every panel. `look` gets the opening, and must call it once.
    using Look = std::function<void(game::UIPanelID, const std::function<void()>& open)>;
    void openEveryPanel(const Look& look);

    playtest::Driver driver;

private:
    void settle();
};

} // namespace measure
