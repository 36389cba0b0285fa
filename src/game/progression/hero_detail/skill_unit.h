// One cell of a hero's skill tree. It works on its own copy of the skill, which the tab writes back after a raise.
#pragma once

#include "engine/scene/node.h"
#include "game/records/skills/skill_cfg_data.h"

namespace game {

class SkillUnit : public engine::Component {
public:
    /// The cell's place in the tree, a `SkillSortOrder`.
    int m_SkillOrder = 0;
    SkillCfgData m_CurSkillData;

    void SetSkillData(const SkillCfgData& skill);
    SkillCfgData GetData() const { return m_CurSkillData; }
    /// Works out whether the skill is unlocked, and draws the cell.
    void SetSkillUnitInfo();
    /// Whether the hero's level and the tree both allow the skill.
    bool isOpen() const;
    /// Buys a level for a skill point.
    void SkillActive();

    void configure(engine::Attributes& attributes) override;
    void onCreate() override;

private:
    void openInfo();
};

} // namespace game
