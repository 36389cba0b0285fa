// The online side's place for a platform kit's set-up, which the desktop build never needed. It stands beside the
// other online components and does nothing.
#pragma once

#include "engine/scene/node.h"

namespace game {

class SDKWarp : public engine::Component {
public:
    void onStart() override {}
    void onUpdate() override {}
};

} // namespace game
