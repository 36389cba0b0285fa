// Prototypes that play never reaches: the records of an earlier equipment design. The live one is `EquData`.
#pragma once

#include "game/records/skills/skill_cfg_data.h"

#include <string>
#include <vector>

namespace game {

// `GetHeroCurEquips` selects by `m_iHeroID`, while `UsingEquip` notifies by `m_iRelatedHeroID`;
// setting one does not set the other.
struct EquipBaseData {
    int m_iCreateID = 0;
    int m_iID = 0;
    int m_iHeroID = 0;
    int m_iLV = 0;
    int m_iRelatedHeroID = 0;
    int m_iPropertyCount = 0;
    std::vector<int> m_PropertyIDs;

    // Being defaulted, this takes in new fields by itself.
    bool operator==(const EquipBaseData&) const = default;
};

// It needs its own equality because `EquipMoreData` compares its list of slots.
struct EquipSlot {
    int m_iGemType = 0;

    bool operator==(const EquipSlot&) const = default;
};

// The defaults matter: a fresh record is what a failed lookup returns and what `CreateEquip` hands
// out.
struct EquipMoreData {
    EquipBaseData m_BaseData;
    int m_iCostResType = 0;
    int m_iBuyCost = 0;
    int m_iNextLvCost = 0;
    int m_iRecoverRes = 0;
    int m_iType = 0;
    std::string m_strName;
    std::string m_strDesc;
    std::vector<SkillCfgData> m_EffectList;
    int m_iMaxLv = 0;
    int m_iGemCount = 0;
    std::vector<EquipSlot> m_GemList;

    // `EquipManager` finds owned pieces with this, so a copy that was changed in any field no
    // longer matches its original.
    bool operator==(const EquipMoreData&) const = default;
};

// It has no equality, so `removeFirst` cannot work on it. The name is a number here, not a string.
struct IArtifact {
    int m_IAID = 0;
    int m_IAName = 0;
    int m_IAType = 0;
    int m_PropertyCount = 0;
    float m_BossHpReducePre = 0;
    float m_ResurgenceTimeRedu = 0;
    float AllHpAddPre = 0;
    float AllDmgAddPre = 0;
    float AllGoldAddPre = 0;
    float m_RelvExpendPercent = 0;
    float m_Critical = 0;
    float m_CriticalAddPercent = 0;
    float m_SkillCDRedu = 0;
};

struct IEquipment {
    int m_EqID = 0;
    int m_Level = 0;
    float m_Buy = 0;
    int m_EquType = 0;
    std::string m_EquName;
    std::string m_EquDescribe;
    int m_ReleHeroID = 0;
    int m_ReleSKillID = 0;
    int m_SkillLv = 0;
    float m_HpAddPercent = 0;
    float m_AtkAddPercent = 0;
    float m_GoldAddPercent = 0;
};

} // namespace game
