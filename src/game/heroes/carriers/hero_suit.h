// Runs the bonuses of a hero's gem suits. Their records come ready from the gems and have no levels.
#pragma once

#include "game/heroes/carriers/gear_carrier.h"

namespace game {

class HeroSuit : public GearCarrier {
public:
    void configure(engine::Attributes& attributes) override;
    void onUpdate() override;

    /// Adds the records whose ids are not yet active.
    void OnUsingSuitSkills(const SkillList& Skills);
    /// Withdraws every active record whose id is not in `Skills`, the records that stay.
    void OnTakeOffSuitSkills(const SkillList& Skills);
    SkillList GetUpdateSuitSkills() const { return GetUpdateSkills(); }

    using GearCarrier::m_bIsUpdateSkills;
    /// Asks for one level-up refresh.
    bool m_bOnHeroLvUp = false;
};

} // namespace game
