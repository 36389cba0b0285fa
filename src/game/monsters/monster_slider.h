// The hit-point bar over a monster's head.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class FieldBar;
}

namespace game {

class MonsterSlider : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;

    /// Shows the bar, full, at the height that suits the model's present size.
    void Init();
    /// An empty bar hides.
    void SetSlider(float share);

private:
    engine::Handle<engine::FieldBar> m_Slider;
    float m_restHeight = 0;
};

} // namespace game
