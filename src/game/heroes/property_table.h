// Who adds how much to which property.
// Every skill, state and stat point that changes a property has an entry of its own, so that one source can be
// replaced or withdrawn without disturbing the others. A live stat is never edited, only recomputed from the sums.
#pragma once

#include "game/records/skills/skill_cfg_data.h"
#include "game/records/skills/skill_watch.h"

#include <map>

namespace game {

class PropertyTable {
public:
    /// Selects the entries that apply to the hero as a whole, as opposed to one of its skills.
    static constexpr int kWholeHero = -1;

    /// By the source's skill key.
    using Entries = std::map<int, WatchSkillPercent>;

    /// Files the record's amounts. A stacking source accumulates; any other keeps only its latest.
    void SetValueDictProperty(int iPropertyKey, const SkillCfgData& source);
    /// Zeroes the source's entry, whether it stacks or not.
    void withdraw(int iPropertyKey, SkillCfgData source);

    /// The sums of the matching entries, with the chance of the last of them.
    WatchSkillPercent GetHeroValue(int iPropertyKey, int iForSkillID = kWholeHero) const;
    /// The same for one-shot bonuses: reading spends them.
    WatchSkillPercent GetHeroValueAutoReset0(int iPropertyKey, int iForSkillID = kWholeHero);

    const Entries& entries(int iPropertyKey) const;

    void ResetSkillAddTable() { m_properties.clear(); }

private:
    std::map<int, Entries> m_properties;
};

} // namespace game
