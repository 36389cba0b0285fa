// A prototype that play never reaches: equipment whose pieces carry skills of their own, which `HeroEquip` runs.
#pragma once

#include "game/frame/scene_table.h"
#include "game/unreleased/gear/equip_records.h"
#include "game/unreleased/on_demand.h"

#include <map>

namespace game {

/// The configured pieces. No table fills it.
class CfgEquipCache : public SceneTable<CfgEquipCache> {
public:
    std::vector<EquipMoreData> m_EquipDataList;
};

class EquipManager : public OnDemand<EquipManager> {
public:
    void onStart() override { m_CfgEquipList = CfgEquipCache::Instance().m_EquipDataList; }

    /// Whatever the box, this is the all-zero piece, which is owned at most once.
    EquipMoreData CreateEquip(int boxLevel);
    static int GetCreateID() { return 0; }
    bool IsCurEquipsContains(const EquipMoreData& piece) const;
    static void UsingEquip(const EquipMoreData& piece) { UpdateHeroEquip(piece.m_BaseData.m_iRelatedHeroID); }

    std::vector<EquipMoreData> GetHeroCurEquips(int heroId) const;
    std::vector<SkillCfgData> GetSkillsByHeroEquips(int heroId) const;
    /// Has a fielded hero's carrier read its skills again.
    static void UpdateHeroEquip(int heroId);

    /// All zero when there is no such piece.
    EquipMoreData LoadEquipDataByIDandLV(int id, int level) const;
    /// Replaces the piece with its next level, or with an empty one if it has none. Always true.
    bool EquipLvUp(EquipMoreData old);

    std::map<int, std::vector<EquipMoreData>> m_DictHeroEquip;
    std::vector<EquipMoreData> m_CurEquipList;
    std::vector<SkillCfgData> m_ListCurEquipSkills;
    std::vector<EquipMoreData> m_CfgEquipList;
};

} // namespace game
