/*
 * Registers, refreshes and polls the rune skills each frame through the shared levelled carrier,
 * and logs each undo.
 */
#include "game/heroes/carriers/hero_legend.h"

#include "engine/base/log.h"

namespace game {

REGISTER_COMPONENT(HeroLegend);

HeroLegend::HeroLegend()
    : LevelledGearCarrier(SkillCarrier::Legend, {.badRecord = "Legend技能ID或等级为0，错误！",
                                                 .upgraded = "Legend升级 way1 ",
                                                 .takenOff = "OnTakeOffSkills 卸载Legend技能"}) {}

void HeroLegend::onUpdate() {
    registerSkills();
    // Stands outside the test below, so records that ask for it are undone even while the hero
    // cannot act; they fire again at the next poll.
    CheckOnHeroLvUp("Legend CheckOnLvUp OK!!");
    if (heroCanAct()) {
        poll();
    }
}

void HeroLegend::noteUndo(const SkillCfgData& skill) {
    engine::logDebug("反向初始化Legend: {}:{}", skill.m_iSkillID, skill.m_iLv);
}

} // namespace game
