/*
 * Runs the skills that a hero's gear carries. The shared base sets up a parser, keeps its own list
 * of skills and drives them in each update, while the two carriers differ in the manager they ask
 * for that list. A manager requests a fresh list by raising `m_bIsUpdateSkills`.
 */
#include "game/unreleased/gear/prototype_carriers.h"

#include "engine/base/log.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/skills/skill_parser.h"
#include "game/unreleased/gear/equip_manager.h"
#include "game/unreleased/gear/gem_manager.h"

#include <utility>

namespace game {

REGISTER_COMPONENT(HeroGem);
REGISTER_COMPONENT(HeroEquip);

PrototypeCarrier::PrototypeCarrier(std::string_view changeNotice) : m_changeNotice(changeNotice) {}
PrototypeCarrier::~PrototypeCarrier() = default;

// The parser must know the game and the hero and be initialised before `reload` hands it the
// skills.
void PrototypeCarrier::onStart() {
    m_CurHero = node().get<Hero>();
    m_parser = std::make_unique<SkillParser>();
    m_parser->SetGameCtrl(GameCtrl::Instance());
    m_parser->SetHero(*m_CurHero);
    m_parser->InitSkillParser();
    reload();
}

void PrototypeCarrier::onUpdate() {
    // The flag is cleared as it is read, so several changes between two updates cost one reload.
    if (std::exchange(m_bIsUpdateSkills, false)) {
        engine::logInfo("{}", m_changeNotice);
        reload();
    }
    for (SkillCfgData& skill : m_skills) {
        m_parser->DoPassiveSkill(skill, false);
    }
}

// The count and the parser's three records are all built from `m_skills`, so they must be renewed
// together whenever the list is replaced.
void PrototypeCarrier::reload() {
    m_skills = fetchSkills(m_CurHero->m_iHeroID);
    m_RecSkillsCount = static_cast<int>(m_skills.size());
    m_parser->InitSkillWatchList(m_skills);
    m_parser->InitCountsLogDict(m_skills);
    m_parser->InitPercentLogDict(m_skills);
}

PrototypeCarrier::SkillList HeroGem::fetchSkills(int heroId) const {
    return GemManager::Instance().GetHeroGemSkillsByHeroID(heroId);
}

PrototypeCarrier::SkillList HeroEquip::fetchSkills(int heroId) const {
    return EquipManager::Instance().GetSkillsByHeroEquips(heroId);
}

} // namespace game
