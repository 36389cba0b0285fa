// The language switch. It flips between English and Chinese when the `Button` on its node is tapped.
#pragma once

#include "engine/scene/component.h"

namespace game {

class TabLanguage : public engine::Component {
public:
    void onCreate() override;

    /// Switches to the other language, and has every screen redraw its texts.
    static void SetLanguage();
};

} // namespace game
