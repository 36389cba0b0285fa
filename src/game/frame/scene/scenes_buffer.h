// The sceneries behind the fight, and the white flash that hides the change from one to the next.
// It stands on a full-screen image; the sceneries are the first four children of the node "level".
#pragma once

#include "engine/scene/node.h"

namespace game {

class ScenesBuffer : public engine::Component {
public:
    static constexpr int kSceneryCount = 4;

    /// Shows that scenery alone.
    static void SetScenes(int index);

    void onCreate() override;
    void onStart() override;

private:
    void BufferToScenes();
    /// Moves the flash in front of its layer, or into the layer's first child.
    void BufferLevel(bool inFront);
    engine::Routine CoChgStage();

    engine::Handle<engine::Node> m_parent;
    engine::TaskHandle m_fade;
};

} // namespace game
