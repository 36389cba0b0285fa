// A developer's tool that play never reaches: a monster's stats over its head.
// Add it to the monster's node: F9 toggles it, and [ and ] change its size.
#pragma once

#include "engine/scene/component.h"

namespace game {

class MonsterOverlay : public engine::Component {
public:
    void onStart() override;
    void onUpdate() override { ShowTestingInfo(); }
    void onDisable() override;
    void onDestroy() override;

private:
    void ShowTestingInfo();
    void readKeys();

    /// Holds "HPText" and "AttText".
    engine::Handle<engine::Node> m_labels;
    bool m_bShowDebugInfo = false;
    float m_fCSize = 0.1f;
};

} // namespace game
