#include "game/monsters/monster_slider.h"

#include "engine/engine.h"
#include "engine/field/field_bar.h"

namespace game {

REGISTER_COMPONENT(MonsterSlider);

void MonsterSlider::configure(engine::Attributes& /*attributes*/) {
    m_Slider = node().get<engine::FieldBar>("Bar");
}

void MonsterSlider::Init() {
    SetSlider(1);
}

void MonsterSlider::SetSlider(float share) {
    m_Slider->setFill(share);
    m_Slider->node().setActive(share > 0);
}

} // namespace game
