#include "game/heroes/carriers/hero_legend.h"

namespace game {

REGISTER_COMPONENT(HeroLegend);

HeroLegend::HeroLegend() : LevelledGearCarrier(SkillCarrier::Legend, "Legend技能ID或等级为0，错误！") {}

void HeroLegend::onUpdate() {
    registerSkills();
    CheckOnHeroLvUp();
    if (heroCanAct()) {
        poll();
    }
}

} // namespace game
