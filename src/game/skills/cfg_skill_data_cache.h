// The skill tables, one list of rows per carrier, with the queries over them and over the carriers' live lists, and
// the renderer of skill descriptions.
//
// A miss is never an error: it gives an all-zero record, an empty list or -1. A record that is fetched by id or by
// hero has sub-skills of its own, so nothing that happens in a fight reaches the tables.
#pragma once

#include "game/records/skills/skill_cfg_data.h"
#include "game/skills/skill_desc_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class CfgSkillDataCache {
public:
    using SkillList = std::vector<SkillCfgData>;

    /// Empty at the start of each scene.
    static CfgSkillDataCache& Instance();

    /// Appends the file's rows to the carrier's list and resolves their sub-skills. Throws on a malformed table.
    void LoadSkillDatabyXml(const std::string& filePath, SkillCarrier iLoadType);
    /// The carrier's list; the hero list for an unknown carrier.
    SkillList& SkillPrtTo(SkillCarrier iLoadType);
    const SkillList& SkillPrtTo(SkillCarrier iLoadType) const;

    // Queries over the tables.
    SkillCfgData GetSkillDataBySkillIDandLV(SkillCarrier iLoadType, int ID, int Lv) const;
    /// Every level of every skill of a hero. Each call gives an independent list, fit to be a live list or its backup.
    SkillList GetSkillArrayByHeroID(int ID, SkillLoadType LoadType) const;
    SkillList GetAllLVDataBySkillID(int ID) const;
    /// The whole list for an id below 1.
    SkillList GetSkillListByType(SkillCarrier iLoadType, int iSkillID) const;
    SkillList GetDataListByConditionA(SkillCondition iCondition, SkillCarrier iLoadType, bool bNeedActive) const;
    SkillList FindSkillsByConditionAInAllCfgSkils(int iHeroID, SkillCondition iCondition) const;
    /// Always empty: the tables do not know which skills a hero has learnt.
    static SkillList HeroGetActiveSkillsByConditionA(int iHeroID, SkillCondition iCondition);

    // Operations on a live list.
    /// Overwrites every entry of that id and level.
    static void SetDataToSkill(SkillList& ListSkills, const SkillCfgData& newSkill);
    /// Pushes every running cool-down back, so that it stands still while its hero is dead.
    static void SetSkillPassTimeOnDead(SkillList& Skills, float fTimeAdd);
    /// The active entries that grant the property under a condition and without a duration.
    static SkillList GetDataByConditionPropertyInHeroSkills(const SkillList& CurHeroSkillsList, int iProperty);
    static SkillList GetConditionAInSkills(const SkillList& tmpSkills, SkillCondition iCondition, bool bNeedActive);
    static int GetActiveSkillIndexByID(const SkillList& ptrListSkill, int iSkillID);

    /// The key of a record's counters and bonuses: its id, or a sub-skill's base id.
    static int SkillIDtoKey(const SkillCfgData& Skill);
    /// Turns a record into the one that withdraws its contribution from a property table.
    static void ConstructAntiInitSkillData(SkillCfgData& tmpData);
    static SkillSortOrder GetSkillSortOrderByParentID(int iParentID);

    /// Renders a description for the record's level. "<$10101.fPercent$><$up$>" becomes that number and, in brackets,
    /// what the next level adds. Plain text is unchanged; a malformed template is logged and gives an empty text.
    std::string GetSkillDesc(std::string_view tmp, const SkillCfgData& Skill, SkillCarrier Carrier) const;
    SkillDescTable GetSkillDescByID(SkillCarrier iLoadType, int iInParentID, int iInLv) const;
    /// Fractions come back as percents. 0 for an unknown key or word.
    static float GetDescEntryValue(const SkillDescTable& DescDict, int iKey, std::string_view strSkillValue);

    SkillList m_HeroSkillDataList;
    SkillList m_GemSkills;
    SkillList m_EquipSkills;
    SkillList m_SuitSkills;
    SkillList m_ArtifactSkills;
    SkillList m_HolySkills;
    SkillList m_MonsterSkills;
    SkillList m_LegendSkills;

private:
    void resolveSubSkills(SkillCarrier carrier);
    static void SetDescToDict(SkillDescTable& DescDict, int SkillBaseID, const SkillCfgData& Skill);
};

} // namespace game
