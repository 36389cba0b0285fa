#include "game/unreleased/gear/prototype_carriers.h"

#include "engine/base/log.h"
#include "game/heroes/hero.h"
#include "game/unreleased/gear/equip_manager.h"
#include "game/unreleased/gear/gem_manager.h"

namespace game {

REGISTER_COMPONENT(HeroGem);
REGISTER_COMPONENT(HeroEquip);

void PrototypeCarrier::onStart() {
    GearCarrier::onStart();
    reload();
}

void PrototypeCarrier::onUpdate() {
    if (m_bIsUpdateSkills) {
        engine::logInfo("{}", m_changeNotice);
        reload();
    }
    poll();
}

void PrototypeCarrier::reload() {
    m_UpdateSkills = fetchSkills(hero().m_iHeroID);
    m_RecSkillsCount = static_cast<int>(m_UpdateSkills.size());
    m_bIsUpdateSkills = true;
    registerSkills();
}

GearCarrier::SkillList HeroGem::fetchSkills(int heroId) const {
    return GemManager::Instance().GetHeroGemSkillsByHeroID(heroId);
}

GearCarrier::SkillList HeroEquip::fetchSkills(int heroId) const {
    return EquipManager::Instance().GetSkillsByHeroEquips(heroId);
}

} // namespace game
