// The hit-point bar over a hero, and the shield bar above it. Both go away while the hero has no hit points.
#pragma once

#include "engine/scene/node.h"

namespace engine {
class FieldBar;
}

namespace game {

class HeroHpBar : public engine::Component {
public:
    void onCreate() override;

    void SetSlider(float fraction);
    void SetShieldBar(float fraction, bool isCreate);

private:
    engine::Handle<engine::FieldBar> m_HeroSlider;
    engine::Handle<engine::FieldBar> m_ShieldBar;
};

} // namespace game
