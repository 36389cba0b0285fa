// The shell of the fight bag: four tabs and a way out. A page that is not chosen is only faded out, so that its
// timers and its automatic levelling run on.
#pragma once

#include "engine/scene/component.h"

namespace game {

class UIFightBag : public engine::Component {
public:
    /// The best stage from which the artifact tab is offered.
    static constexpr int kArtifactTabStage = 60;

    void onCreate() override;
    void onStart() override;

private:
    void OpenHalidom();
};

} // namespace game
