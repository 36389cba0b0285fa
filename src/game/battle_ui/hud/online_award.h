// Four gifts for staying in the game, each about twenty minutes after the one before. None of it is saved.
// It stands on the battle screen's root, so that it counts on while the menu hides its button.
#pragma once

#include "engine/scene/component.h"

namespace game {

class OnlineAward : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override;
    void onUpdate() override;

private:
    void AwardTimeCount();
    void redraw();
    void collect();

    /// Holds the button "Btn" with its "Text", and the glow "bg".
    engine::Handle<engine::Node> m_widget;
    /// Whole seconds until the next award.
    int m_iTempTime = 0;
    double m_sinceLastSecond = 0;
};

} // namespace game
