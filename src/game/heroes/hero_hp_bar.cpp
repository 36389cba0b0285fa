/*
 * Sets the fill of a hero's health and shield bars and hides both at zero health.
 */
#include "game/heroes/hero_hp_bar.h"

#include "engine/field/field_bar.h"

namespace game {

REGISTER_COMPONENT(HeroHpBar);

void HeroHpBar::onCreate() {
    m_HeroSlider = node().get<engine::FieldBar>("Health");
    m_ShieldBar = node().get<engine::FieldBar>("Shield");
}

void HeroHpBar::SetSlider(float fraction) {
    m_HeroSlider->setFill(fraction);
    const bool alive = m_HeroSlider->fill() > 0;
    m_HeroSlider->node().setActive(alive);
    if (!alive) {
        m_ShieldBar->node().setActive(false);
    }
}

void HeroHpBar::SetShieldBar(float fraction, bool isCreate) {
    m_ShieldBar->setFill(fraction);
    // Tests the health bar as last filled, so SetSlider goes first when both change; it does not
    // bring the shield back itself.
    m_ShieldBar->node().setActive(isCreate && m_HeroSlider->fill() > 0);
}

} // namespace game
