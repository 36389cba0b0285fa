/*
 * Takes turns between waiting for the guide to name a node and pressing that node's centre, until
 * the guide ends or the taps run out.
 */
#include "playtest/guide.h"

#include "engine/ui/rect.h"
#include "game/shell/guide_manager.h"

#include <fmt/core.h>

namespace playtest {
namespace {

/// Long enough for a panel to slide into place.
constexpr double kGlanceSeconds = 0.4;
/// More than all the guides have steps.
constexpr int kEndlessGuide = 200;

} // namespace

int followGuide(Driver& driver, int mostTaps) {
    const auto running = [] { return game::GuideManager::Instance().IsGuide; };
    const auto awaited = [] { return game::GuideManager::Instance().awaitedTap(); };
    int taps = 0;
    while (running() && taps < mostTaps) {
        // Also stops waiting when the guide ends, so that its finish is not reported as a failure.
        if (!driver.waitFor([&] { return awaited() || !running(); })) {
            throw Failure("the guide points at nothing");
        }
        driver.wait(kGlanceSeconds);
        // Asked anew, as the target may have changed or gone during the glance.
        if (engine::Node* target = awaited()) {
            // 200 taps pass, and the 201st fails.
            if (++taps > kEndlessGuide) {
                throw Failure(fmt::format("the guide does not get past {}", pathOf(*target)));
            }
            driver.pressAt(engine::screenBox(*target).centre());
        }
    }
    return taps;
}

} // namespace playtest
