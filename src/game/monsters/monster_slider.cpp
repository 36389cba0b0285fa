#include "game/monsters/monster_slider.h"

#include "engine/engine.h"
#include "engine/field/field_bar.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(MonsterSlider);

void MonsterSlider::configure(engine::Attributes& /*attributes*/) {
    m_Slider = node().get<engine::FieldBar>("Bar");
    m_restHeight = node().localPosition().y;
}

void MonsterSlider::Init() {
    // Any higher and a giant's bar would hide behind the stage display.
    constexpr float kGreatestHeight = 3.35f;
    node().setLocalPosition({0, std::min(m_restHeight, kGreatestHeight / node().parent()->localScale().y), 0});
    SetSlider(1);
}

void MonsterSlider::SetSlider(float share) {
    m_Slider->setFill(share);
    m_Slider->node().setActive(share > 0);
}

} // namespace game
