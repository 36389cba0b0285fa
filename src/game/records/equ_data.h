// Equipment: table rows, owned items, and the values that each star gives them.
// An owned item is always what `Util::GetEquLvData` makes of its id and star, so that a save
// needs to keep no more than those two.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

/// All bonuses are in percent; a zero means that the item lacks the property at every star.
struct EquData {
    int m_iEquType = 0;
    int m_iEquID = 0; ///< Also the key of its texts and the name of its icon.
    std::string m_EquName;
    int m_iEquStarLV = 0;
    int m_iMaxStarLv = 0;
    int m_iEqHeroID = 0;
    int m_iAddSkillID = 0; ///< The hero skill that it raises; 0 for none.
    int m_iEquSkillLV = 0; ///< By how many levels.
    float m_fEquAddHp = 0;
    float m_fEquAddDmg = 0;
    float m_fEquAtkSpeedPer = 0;
    float m_fEquCriPer = 0;
    float m_fEquDodgePer = 0;
    float m_DefPer = 0;
    float m_fEquUpValue = 0; ///< Yellow diamonds for the next star.
    std::string m_EquSkillName;
    std::string m_EquDesc;

    std::shared_ptr<EquData> Clone() const { return std::make_shared<EquData>(*this); }

    bool operator==(const EquData&) const = default;
};

/// The values of one star level.
struct LvUpData {
    int m_iStartLv = 0;
    int m_iCostOf = 0; ///< Yellow diamonds for the next star.
    float m_fEquAddHp = 0;
    float m_fEquAddDmg = 0;
    float m_fEquAtkSpeedPer = 0;
    float m_fEquCriPer = 0;
    float m_fEquDenfPer = 0;
    int m_iEquSkillLV = 0;
};

/// The star levels of one hero's equipment.
struct EquiLvUpData {
    int m_iHeroID = 0;
    std::vector<std::shared_ptr<LvUpData>> m_DataList;
};

/// One item rolled from a chest.
struct EquipData {
    int id = 0;
    int level = 0;
    float m_Recyclevalue = 0; ///< Yellow diamonds paid because it was a duplicate, else 0.

    bool operator==(const EquipData&) const = default;
};

} // namespace game
