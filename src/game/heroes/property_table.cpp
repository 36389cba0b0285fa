/*
 * Keeps the contributions to each property apart by source and adds them up on demand.
 * SetValueDictProperty files a record under its skill key, and withdraw sends an undo version of
 * the record down the same path. The getters then sum the entries that match either the whole hero
 * or one skill.
 */
#include "game/heroes/property_table.h"

#include "game/skills/cfg_skill_data_cache.h"

namespace game {
namespace {

// Whole-hero entries may carry 0 or a negative skill id; a query for one skill needs an exact
// match and leaves those out.
bool appliesTo(const WatchSkillPercent& entry, int forSkillId) {
    return forSkillId == PropertyTable::kWholeHero ? entry.iForSkillID <= 0 : entry.iForSkillID == forSkillId;
}

} // namespace

void PropertyTable::SetValueDictProperty(int iPropertyKey, const SkillCfgData& source) {
    WatchSkillPercent& entry = m_properties[iPropertyKey][CfgSkillDataCache::SkillIDtoKey(source)];
    // Clearing first makes the additions below a replacement: 0.1 filed twice gives 0.1 for a
    // Single source and 0.2 for a stacking one.
    if (source.m_iSummation == SkillSummation::Single) {
        entry.fTotalAddPercent = 0;
        entry.fTotalAddValue = 0;
    }
    entry.fTotalAddPercent += source.m_fPercent * source.m_fScaling;
    entry.fTotalAddValue += source.m_fValue * source.m_fScaling;
    entry.fMaxPercent = source.m_fMaxPercent;
    entry.fMaxValue = source.m_fMaxValue;
    entry.fRate = source.m_fAtrRate;
    entry.fStillTime = source.m_fStillTime;
    entry.iForSkillID = source.m_iForSkillID;
}

void PropertyTable::withdraw(int iPropertyKey, SkillCfgData source) {
    // Works on the by-value copy, so the caller's record keeps its amounts.
    CfgSkillDataCache::ConstructAntiInitSkillData(source);
    SetValueDictProperty(iPropertyKey, source);
}

WatchSkillPercent PropertyTable::GetHeroValue(int iPropertyKey, int iForSkillID) const {
    WatchSkillPercent sum;
    for (const auto& [key, entry] : entries(iPropertyKey)) {
        if (appliesTo(entry, iForSkillID)) {
            sum.fTotalAddPercent += entry.fTotalAddPercent;
            sum.fTotalAddValue += entry.fTotalAddValue;
            sum.fMaxPercent += entry.fMaxPercent;
            sum.fMaxValue += entry.fMaxValue;
            sum.fRate = entry.fRate;
        }
    }
    return sum;
}

WatchSkillPercent PropertyTable::GetHeroValueAutoReset0(int iPropertyKey, int iForSkillID) {
    const WatchSkillPercent sum = GetHeroValue(iPropertyKey, iForSkillID);
    // Only the amounts are spent; caps and chance stay in the entry and show up in the next sum.
    for (auto& [key, entry] : m_properties[iPropertyKey]) {
        if (appliesTo(entry, iForSkillID)) {
            entry.fTotalAddPercent = 0;
            entry.fTotalAddValue = 0;
        }
    }
    return sum;
}

const PropertyTable::Entries& PropertyTable::entries(int iPropertyKey) const {
    static const Entries kNone;
    const auto found = m_properties.find(iPropertyKey);
    return found == m_properties.end() ? kNone : found->second;
}

} // namespace game
