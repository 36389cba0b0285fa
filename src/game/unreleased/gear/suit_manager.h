// A prototype that play never reaches: finds the suits among the gems of `GemManager`, and the skills that they grant.
// Whoever uses it fills the configured suits.
#pragma once

#include "game/records/gem_suit.h"
#include "game/unreleased/on_demand.h"

#include <map>

namespace game {

class SuitManager : public OnDemand<SuitManager> {
public:
    /// A miss gives 0, or an all-zero record.
    int GetSuitID(int count, int type) const;
    SkillCfgData GetSuitSkillDataBySuitID(int suitId) const;
    SkillCfgData GetSuitSkillDataByGemCountAndType(int count, int type) const;

    /// Only the type of the list's last gem forms suits: one for each other worn gem of that type.
    static std::vector<GemSuit> FindSuitInHeroGems(const std::vector<Gem>& gems);
    /// Finds the suits of the fielded heroes anew.
    void GetAllHeroSuits();
    std::vector<SkillCfgData> GetSuitSkillsbyHeroID(int heroId) const;

    static int NewSuitSkillID(int index, int cfgId);

    std::map<int, std::vector<GemSuit>> m_DictHeroSuit;
    std::vector<GemSuit> m_CurSuitList;
    std::vector<SkillCfgData> m_ListCurSuitSkills;
    std::vector<GemSuit> m_CfgSuitList;
};

} // namespace game
