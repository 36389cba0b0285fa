/*
 * Keeps a by-id copy of the active halidom records beside the list that the base class manages.
 * SetUpdateSkills rebuilds that copy whenever the list changes, and each frame SyncToGameCtrl
 * turns it into flags on the hero and, from slot 0, into the battle's own copy. Only the poll
 * waits until the hero can act.
 */
#include "game/heroes/carriers/hero_holy.h"

#include "engine/base/log.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"

namespace game {

REGISTER_COMPONENT(HeroHoly);

HeroHoly::HeroHoly()
    : LevelledGearCarrier(SkillCarrier::Holy, {.badRecord = "圣物技能ID或等级为0，错误！",
                                               .upgraded = "圣物升级 way1",
                                               .takenOff = "OnTakeOffSkills 卸载圣物技能"}) {}

void HeroHoly::onUpdate() {
    registerSkills();
    SyncToGameCtrl();
    CheckOnHeroLvUp("圣物 CheckOnLvUp OK!!");
    if (heroCanAct()) {
        poll();
    }
}

void HeroHoly::SetUpdateSkills() {
    LevelledGearCarrier::SetUpdateSkills();
    // Built anew from the whole list, so withdrawn ids disappear; of two records with one id the
    // later stays.
    m_UsingHolyDict.clear();
    for (const SkillCfgData& skill : m_UpdateSkills) {
        m_UsingHolyDict[skill.m_iCfgID] = skill;
    }
}

void HeroHoly::noteUndo(const SkillCfgData& skill) {
    engine::logDebug("{}反向初始化圣物: {}:{}", hero().m_iHeroID, skill.m_iSkillID, skill.m_iLv);
}

void HeroHoly::SyncToGameCtrl() {
    Hero& wearer = hero();
    // All heroes wear the same halidoms, so the first speaks for the party.
    if (wearer.m_iHeroIdx == 0) {
        GameCtrl::Instance().m_UsingHolyDict = m_UsingHolyDict;
    }
    // Written every frame from mere presence, so the flags fall again on the first update after
    // the halidom is withdrawn.
    wearer.m_bDontFreeze = wearer.m_bDontSlow = m_UsingHolyDict.contains(idOf(HolyIDs::HearthLantern));
    wearer.m_bDontUseSkill = m_UsingHolyDict.contains(idOf(HolyIDs::BellOfSilence));
}

} // namespace game
