// Prototypes that play never reaches: components for a hero's node that run the skills of its earlier gems and
// equipment. Unlike the live carriers they never take an effect back.
#pragma once

#include "engine/scene/component.h"
#include "game/records/skills/skill_cfg_data.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

class Hero;
class SkillParser;

class PrototypeCarrier : public engine::Component {
public:
    using SkillList = std::vector<SkillCfgData>;

    ~PrototypeCarrier() override;

    void onStart() override;
    void onUpdate() override;

    /// Asks for the skills to be fetched again in the next frame.
    bool m_bIsUpdateSkills = false;
    int m_RecSkillsCount = 0;

protected:
    explicit PrototypeCarrier(std::string_view changeNotice);
    virtual SkillList fetchSkills(int heroId) const = 0;

private:
    void reload();

    std::string_view m_changeNotice;
    engine::Handle<Hero> m_CurHero;
    std::unique_ptr<SkillParser> m_parser;
    SkillList m_skills;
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
