// Rows of the suit entry table, and the value-record gems that they can list.
// The gems that the player owns are `GemData`.
#pragma once

#include "game/records/gem_data.h"
#include "game/records/skills/skill_cfg_data.h"

#include <vector>

namespace game {

struct Gem {
    int m_iCreateID = 0;
    int m_iGemID = 0;
    int m_iGemLv = 0;
    int m_iMaxGemLv = 0;
    int m_iGemType = 0;
    int m_iHeroID = 0;
    int m_iEquipID = 0;
    int m_iEquipType = 0;
    int m_iPropertyCount = 0;
    int m_iSkillID = 0;
    std::vector<SkillCfgData> m_EffectList;
    int m_iGemPos = 0;

    bool operator==(const Gem&) const = default;
};

struct GemSuit {
    int m_iCreateID = 0;
    int m_iHeroID = 0;
    int m_iGemSuitID = 0;
    int m_iGemCount = 0;
    int m_iGemType = 0; ///< A `GemType` value.
    int m_iPropertyCount = 0;
    int m_iSkillID = 0;
    std::vector<Gem> m_GemsList;
    std::vector<SkillCfgData> m_EffectList;

    bool operator==(const GemSuit&) const = default;
};

} // namespace game
