// The desktop has no shop, adverts or online accounts. The components of this folder stand in for them:
// they work, but take no money and use no network. This is what they have in common.
#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <string>

namespace services {

/// Set by whoever starts the game; it outlives the scenes.
struct LocalOptions {
    /// Where the events and the profile are kept. With none, nothing is written.
    std::string dataFolder;
    std::string installedVersion = "1.0.0";
    /// What the shop lists; the installed version when empty.
    std::string listedVersion;

    // Each makes one service fail, for as long as it is set.
    bool billingFails = false;
    bool advertsFail = false;
    bool analyticsFail = false;
    bool socialFails = false;
    bool gamesFail = false;
};

/// The current world's.
LocalOptions& localOptions();

class StandIn : public engine::Component {
protected:
    /// Real services never answer inside a call, and their callers rely on that.
    void answerLater(std::function<void()> answer);

private:
    static engine::Routine answerNextFrame(std::function<void()> answer);
};

} // namespace services
