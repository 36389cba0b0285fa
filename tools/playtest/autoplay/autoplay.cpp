/*
 * Plays by running a fixed list of errands in rounds until the time is up. Each round watches the
 * stage, then runs the errands that are due, clearing the screen before each.
 */
#include "playtest/autoplay/autoplay.h"

#include "engine/time/clock.h"

namespace playtest {
namespace {

constexpr double kIdleSeconds = 0.25;

struct PlannedErrand {
    Errand errand;
    double due = 0;
};

std::vector<PlannedErrand> planErrands() {
    std::vector<PlannedErrand> plan;
    // Rewards first: they unlock the heroes that the fight wants.
    for (const auto topic : {rewardErrands, fightErrands, growthErrands, bookErrands, storeErrands, setbackErrands}) {
        // The topic's function is called here, once, and its rows keep their order within the
        // plan.
        for (const Errand& errand : topic()) {
            plan.push_back({errand});
        }
    }
    return plan;
}

} // namespace

void autoplay(Driver& driver, double seconds, std::vector<int> favourites) {
    const auto now = [] { return engine::time().preciseRealNow(); };
    const double end = now() + seconds;
    std::vector<PlannedErrand> plan = planErrands();
    Player player(driver, std::move(favourites));
    while (now() < end) {
        player.watchStage();
        for (auto& [errand, due] : plan) {
            // The end is tested again for each errand, so a round under way when time runs out
            // starts no further ones.
            if (now() >= due && now() < end) {
                player.clearScreen();
                errand.run(player);
                // Counted from the end of the run, so a long errand still gets its full pause.
                due = now() + errand.pause;
            }
        }
        driver.wait(kIdleSeconds);
    }
    player.clearScreen();
}

} // namespace playtest
