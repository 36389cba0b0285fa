// Prototypes that play never reaches: components for a hero's node that run the skills of its earlier gems and
// equipment. Unlike the live carriers they never take an effect back.
#pragma once

#include "game/heroes/carriers/gear_carrier.h"

namespace game {

class PrototypeCarrier : public GearCarrier {
public:
    void onStart() override;
    void onUpdate() override;

    /// Asks for the skills to be fetched again in the next frame.
    using GearCarrier::m_bIsUpdateSkills;
    int m_RecSkillsCount = 0;

protected:
    explicit PrototypeCarrier(std::string_view changeNotice) : m_changeNotice(changeNotice) {}
    virtual SkillList fetchSkills(int heroId) const = 0;

private:
    void reload();

    std::string_view m_changeNotice;
};

class HeroGem : public PrototypeCarrier {
public:
    HeroGem() : PrototypeCarrier("更换了宝石") {}

private:
    SkillList fetchSkills(int heroId) const override;
};

class HeroEquip : public PrototypeCarrier {
public:
    HeroEquip() : PrototypeCarrier("装备升级后，重新应用技能") {}

private:
    SkillList fetchSkills(int heroId) const override;
};

} // namespace game
