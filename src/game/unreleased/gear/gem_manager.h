// A prototype that play never reaches: gems as value records that each carry three random skills.
// Whoever uses it fills the configured lists; the gem skill table is the one that `InitGame` loads.
#pragma once

#include "game/frame/scene_table.h"
#include "game/records/gem_suit.h"
#include "game/unreleased/on_demand.h"

namespace game {

class GemManager : public OnDemand<GemManager> {
public:
    void onStart() override { GetTotalGemSkillIDs(); }
    /// Lists the distinct configured skills.
    void GetTotalGemSkillIDs();

    /// Rolls a gem, which is not yet owned. The level plays no part.
    Gem Create(int level);
    int GetCreateID() const;
    void RebuildGem(const Gem& old);

    std::vector<Gem> GetHeroGemByHeroID(int heroId) const;
    std::vector<SkillCfgData> GetHeroGemSkillsByHeroID(int heroId) const;
    /// All zero for an unknown id.
    Gem GetCurGemByCreateID(int createId) const;

    /// These do nothing for a gem that is not owned.
    void UsingGem(int createId, int heroId, int position);
    void UsingGem(const Gem& gem, int heroId, int position) { UsingGem(gem.m_iCreateID, heroId, position); }
    void TakeOutGem(int createId) { UsingGem(createId, 0, 0); }
    void TakeOutGem(const Gem& gem) { TakeOutGem(gem.m_iCreateID); }
    /// Has a fielded hero's gem and suit carriers read their skills again.
    static void UpdateHeroGem(int heroId);

    static int NewGemSkillID(int index, int cfgId);

    std::vector<Gem> m_CurGemList;
    std::vector<SkillCfgData> m_ListCurGemSkills;
    std::vector<int> m_CfgGemSkillIDs;
    std::vector<Gem> m_CfgGemList;
    Gem m_NewGem;

private:
    std::vector<int> drawSkillIds() const;
};

/// The place for a table of such gems that was never made.
class CfgGemCache : public SceneTable<CfgGemCache> {
public:
    static Gem GetGemByID(int /*id*/) { return {}; }
};

} // namespace game
