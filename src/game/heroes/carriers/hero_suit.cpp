/*
 * Adds and withdraws suit records by id alone and polls them while the hero can act. A hero that
 * cannot act skips the whole update, so a changed list and a requested refresh both wait. After
 * each poll with records in the list, the hero's data is handed to the game date manager.
 */
#include "game/heroes/carriers/hero_suit.h"

#include "engine/resources/attributes.h"
#include "game/heroes/hero.h"
#include "game/state/game_date_manager.h"

#include <utility>

namespace game {

REGISTER_COMPONENT(HeroSuit);

void HeroSuit::configure(engine::Attributes& attributes) {
    m_bOnHeroLvUp = attributes.flag("refreshOnce", m_bOnHeroLvUp);
}

void HeroSuit::onUpdate() {
    if (!heroCanAct()) {
        return;
    }
    registerSkills();
    // Reads and clears the request in one step, so one request gives one refresh.
    if (std::exchange(m_bOnHeroLvUp, false)) {
        CheckOnHeroLvUp("CheckOnLvUp OK!!");
    }
    poll();
    if (!m_UpdateSkills.empty() && GameDateManager::Exists()) {
        GameDateManager::Instance().HeroProoCallBack(hero().m_HeroData);
    }
}

void HeroSuit::OnUsingSuitSkills(const SkillList& Skills) {
    for (const SkillCfgData& skill : Skills) {
        // Tested against the growing list, so an id that occurs twice in `Skills` is added once.
        if (!IsIDInSkills(skill.m_iSkillID, m_UpdateSkills)) {
            m_UpdateSkills.push_back(skill.ownCopy());
            m_bIsUpdateSkills = true;
        }
    }
}

void HeroSuit::OnTakeOffSuitSkills(const SkillList& Skills) {
    // Runs from the back so that an erase shifts only entries already visited. The undo comes
    // before the erase, which would destroy the record it reads. An empty `Skills` withdraws
    // everything.
    for (std::size_t i = m_UpdateSkills.size(); i-- > 0;) {
        if (!IsIDInSkills(m_UpdateSkills[i].m_iSkillID, Skills)) {
            AntiInitSkill(m_UpdateSkills[i]);
            m_UpdateSkills.erase(m_UpdateSkills.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace game
