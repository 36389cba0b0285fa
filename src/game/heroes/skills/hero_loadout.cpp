/*
 * Carries skill data from a HeroData record into the hero and its carriers. The hero's own list is
 * rebuilt from configuration with each level switched off, and UpdateHeroSkill then switches on
 * the levels the record marks as active. Gear takes another path: holy and legend slots are looked
 * up in the cache by id and level, while artifact and suit lists are handed over as the record
 * holds them.
 */
#include "game/frame/bus/ui_event_message.h"
#include "game/heroes/carriers/hero_artifact.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/heroes/carriers/hero_legend.h"
#include "game/heroes/carriers/hero_suit.h"
#include "game/heroes/hero.h"
#include "game/heroes/skills/skill_list.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"
#include "game/state/hero_data.h"

#include <algorithm>

namespace game {
namespace {

using GearSlots = std::vector<std::shared_ptr<SpeSkillData>>;

// Gives one entry per slot, in slot order, and an empty list for no slots. Each slot must point to
// a skill, because it is read without a test.
std::vector<SkillCfgData> skillsInSlots(const GearSlots& slots, SkillCarrier table) {
    std::vector<SkillCfgData> skills;
    for (const auto& slot : slots) {
        skills.push_back(
            CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(table, slot->m_SkillID, slot->m_SkiiLv));
    }
    return skills;
}

/// A carrier only adds, so the old level of a skill that has risen is taken off first.
template <class Carrier>
void dressSlots(Carrier& carrier, const GearSlots& slots, SkillCarrier table) {
    GearSlots unchanged = slots;
    if (std::erase_if(unchanged,
                      [&](const auto& slot) { return carrier.WarpIsSkillLvUp(slot->m_SkillID, slot->m_SkiiLv); }) > 0) {
        carrier.OnTakeOffSkills(skillsInSlots(unchanged, table));
    }
    carrier.OnUsingSkills(skillsInSlots(slots, table));
}

} // namespace

void Hero::ResetHeroSkills() {
    m_Backup_HeroSkills = CfgSkillDataCache::Instance().GetSkillArrayByHeroID(m_iHeroID, SkillLoadType::OnlyParent);
    m_HeroSkills.clear();
    for (const SkillCfgData& configured : m_Backup_HeroSkills) {
        // emplace_back returns the stored entry, so the flag is cleared on the list's own element
        // and not on the backup.
        m_HeroSkills.emplace_back(configured.ownCopy()).m_bIsActive = false;
    }
}

void Hero::ResetSkillParser() {
    m_SkillParser->Reset();
    m_SkillParser->m_bCanRelase = false;
}

void Hero::UpdateHeroSkill(const HeroData& nhd) {
    for (const SkillCfgData& learnt : nhd.m_NewAllSkillList) {
        const SkillCfgData* entry =
            learnt.m_bIsActive ? switchToLevel(m_HeroSkills, learnt.m_iSkillID, learnt.m_iLv) : nullptr;
        // switchToLevel gives null for a level that was on already, so applying the same record
        // twice announces the main skill once.
        if (entry && entry->m_iCfgID == mainSkillId()) {
            announceMainSkill(*entry);
        }
    }
}

void Hero::announceMainSkill(SkillCfgData skill) {
    // The skill came by value, so a cool-down of -1 is announced as 1 while the list entry keeps
    // -1. Zero is sent unchanged.
    if (skill.m_fCoolDown < 0) {
        skill.m_fCoolDown = 1;
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SetSkillCD, skill);
}

void Hero::UpdateGodArtifactSkills(const HeroData& nhd) {
    m_GodArtifact->OnUsingSkills(*nhd.m_ArtSKillList);
}

void Hero::TakeGodArtifactSkills(const HeroData& nhd) {
    m_GodArtifact->OnTakeOffSkills(*nhd.m_ArtSKillList);
}

void Hero::OnUsingSuitSkills(const HeroData& nhd) {
    m_Suit->OnUsingSuitSkills(nhd.m_GemSuitSkillList);
}

void Hero::OnTakeOffSuitSkills(const HeroData& nhd) {
    m_Suit->OnTakeOffSuitSkills(nhd.m_GemSuitSkillList);
}

void Hero::UsingHolySkills(const HeroData& nhd) {
    dressSlots(*m_Holy, nhd.m_HalidonSkillList, SkillCarrier::Holy);
}

void Hero::TakeOffHolySkills(const HeroData& nhd) {
    // What comes off is looked up from the record passed in, not from what the carrier wears.
    m_Holy->OnTakeOffSkills(skillsInSlots(nhd.m_HalidonSkillList, SkillCarrier::Holy));
}

void Hero::UsingLegendSkills(const HeroData& nhd) {
    dressSlots(*m_Legend, nhd.m_RuneSkillList, SkillCarrier::Legend);
}

void Hero::TakeOffLegendSkills(const HeroData& nhd) {
    m_Legend->OnTakeOffSkills(skillsInSlots(nhd.m_RuneSkillList, SkillCarrier::Legend));
}

} // namespace game
