// The desktop has no shop, adverts or online accounts. The components of this folder stand in for them:
// they work, but take no money and use no network. This is what they have in common.
#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <string>

namespace services {

/// How tests steer the stand-ins. It outlives the scenes.
struct LocalOptions {
    /// The version that the shop lists; the installed one when empty.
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
