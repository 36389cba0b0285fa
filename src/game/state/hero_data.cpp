/*
 * Grows a hero's stats step by step and derives the shown HP, damage and price from them. The
 * grown values, m_fCurHeroHP and m_fCurHeroDMG, gather the plain gains of the steps; percentages
 * from gear, gems and buffs and the star multiplier are applied afresh on top, so they never
 * compound from step to step. The sums must therefore be up to date before a stat is derived. The
 * rest keeps skill levels in line with gear and points, and works out which gem suits are
 * complete.
 */
#include "game/state/hero_data.h"

#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_rules.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kHealPerStep = 0.1f;
constexpr int kSuitGemTypes = 6;

// From this level on, every second level adds a second to the rebirth time.
constexpr int kSlowerRebirthLevel = 31;
constexpr int kSlowerRebirthSeconds = 20;

// Five gems of one type reach the bonuses for 2 and 4 but not the one for 6, which asks for a
// count of exactly 6. A suit of another size is never reached.
bool suitReached(const GemSuitpProp& suit, int gemCount) {
    return suit.m_iGemNum == 6 ? gemCount == 6
                               : (suit.m_iGemNum == 2 || suit.m_iGemNum == 4) && gemCount >= suit.m_iGemNum;
}

} // namespace

void HeroData::SetValue(const HeroMoreData& row) {
    SaveInitValue(row);
    // The multiplier has to be back at 1 before InitPanelProp, which multiplies HP and damage by
    // it. SaveInitValue leaves it alone.
    m_StarLvMul = 1;
    InitPanelProp();
}

void HeroData::SaveInitValue(const HeroMoreData& row) {
    m_HeroData = row;
    m_fBaseAtkSpeed = row.m_fAttackRate;
    m_fBaseDodgeRate = row.m_fDodgeRate;
    m_fBaseCritRate = row.m_fCritRate;
    m_fBaseCritHurtRate = row.m_fCritHurtRate;
    m_fBaseSuckBlood = row.m_fSuckBlood;
    m_fBaseMoreGoldRate = row.m_fMoreGoldRate;
    m_fBaseShield = row.m_fShield;
    m_fBaseReduceHurt = row.m_fReduceHurt;
    m_buffData.BuffInit();
}

float HeroData::boosted(float grown, float percent) const {
    // A grown value of 200 with 15 percent and a multiplier of 2 gives 2 * 230 = 460. Rounding
    // comes last, and the result is not fed back into the grown value, so rounding errors do not
    // build up.
    return roundHalfEven(m_StarLvMul * (grown + grown * (percent / 100)));
}

float HeroData::damageBonusPercent() const {
    // The percentages are added before they are applied: 10 from gear, 5 from gems and 20 from a
    // buff raise damage by 35 percent.
    return m_EquPropSum.m_DmgPer + m_GemPropSum.m_DmgPer + m_buffData.m_BuffAdddmg;
}

void HeroData::updateRealCost() {
    // The reduction is a fraction here, not a number out of 100: 0.2 turns a price of 500 into
    // 400, and 1 or more makes the step free. m_fLvUpCost keeps the full price, from which the
    // next step's price grows.
    const float cost = m_HeroData.m_fLvUpCost - m_HeroData.m_fLvUpCost * m_HeroData.m_fReduceLvCostPercent;
    m_HeroData.m_fRealUpCost = cost <= 0 ? 0 : roundHalfEven(cost);
}

void HeroData::InitPanelProp() {
    HeroBaseData& base = m_HeroData.m_BaseData;
    base.m_fMaxHP = boosted(m_HeroData.m_fCurHeroHP, m_EquPropSum.m_HpPer + m_fArtifactHpAddPer + m_GemPropSum.m_HpPer);
    base.m_fHP = base.m_fMaxHP;
    m_HeroData.m_fHurt =
        boosted(m_HeroData.m_fCurHeroDMG, m_EquPropSum.m_DmgPer + m_fArtifactDmgAddPer + m_GemPropSum.m_DmgPer);
    updateRealCost();
    // This compares against m_fHurt, so it has to follow the damage above.
    GetNextHeroDmg(HeroLvType::Low);
}

void HeroData::GetRealProp(HeroLvType type, int highLevel, int lowLevel) {
    const LvUpHero step = CfgLvUpHero::Instance().GetHeroUpData(id(), type, highLevel, lowLevel);
    HeroMoreData& stats = m_HeroData;
    HeroBaseData& base = stats.m_BaseData;

    stats.m_fCurHeroHP += step.m_fHPRate;
    // The new maximum must be known before healing, which takes its share from it and is capped by
    // it. At a maximum of 200, 150 HP becomes 170 and 190 becomes 200.
    base.m_fMaxHP = boosted(stats.m_fCurHeroHP, m_EquPropSum.m_HpPer + m_GemPropSum.m_HpPer);
    base.m_fHP = std::min(base.m_fHP + roundHalfEven(kHealPerStep * base.m_fMaxHP), base.m_fMaxHP);

    stats.m_fCurHeroDMG += step.m_fHurtRate;
    stats.m_fHurt = boosted(stats.m_fCurHeroDMG, damageBonusPercent());

    // The step's coins are added before multiplying: a price of 100 with 10 coins and a factor of
    // 1.1 becomes 121.
    stats.m_fLvUpCost = (step.m_fCostCoins + stats.m_fLvUpCost) * step.m_fCostCoinMulti;
    updateRealCost();

    if (step.m_fGetGoldRate > 0) {
        stats.m_fMoreGoldRate += step.m_fGetGoldRate;
    }
    stats.m_fCritRate += step.m_fCritRate;
    stats.m_fCritHurtRate += step.m_fCritHurtRate;
    // Subtracted, unlike the other rates: a positive step makes m_fAttackRate smaller.
    stats.m_fAttackRate -= step.m_fAttackRate;

    if (type == HeroLvType::High && level() >= kSlowerRebirthLevel && level() % 2 == 0) {
        // Only even levels get here, so the division drops a half: level 32 gives 20 + 3 / 2 = 21
        // seconds, and level 34 gives 20 + 5 / 2 = 22.
        const int seconds = kSlowerRebirthSeconds + (level() - kSlowerRebirthLevel + 2) / 2;
        stats.m_fRebornCD = static_cast<float>(seconds);
    }
}

void HeroData::replaySteps(int highLevel, int lowLevel) {
    // The level climbs along, as it did in play: the rebirth time depends on the level at which a step is taken.
    int& reached = m_HeroData.m_BaseData.m_iHighLv;
    // The loop counts in the hero's own level, which level() reads inside GetRealProp. For a
    // target of level 3 and sub-step 2, levels 1 and 2 each take all their low steps and one high
    // step, then level 3 takes two low steps. The gains add up, so the hero must start from its
    // table row.
    for (reached = 1; reached < highLevel; ++reached) {
        for (int step = 0; step < kSubStepsPerLevel; ++step) {
            GetRealProp(HeroLvType::Low, reached, step);
        }
        GetRealProp(HeroLvType::High, reached, 0);
    }
    for (int step = 0; step < lowLevel; ++step) {
        GetRealProp(HeroLvType::Low, highLevel, step);
    }
}

void HeroData::GetNextHeroDmg(HeroLvType type) {
    const float gain = CfgLvUpHero::Instance().GetHeroUpData(id(), type, level()).m_fHurtRate;
    // `m_fHurt` can still hold a buff that has run out since the last step.
    const float now = std::min(m_HeroData.m_fHurt, boosted(m_HeroData.m_fCurHeroDMG, damageBonusPercent()));
    // Both sides carry the same bonus: grown damage of 100, a gain of 10 and 20 percent give 132 -
    // 120 = 12.
    m_HeroData.m_fNextLvHurt = boosted(gain + m_HeroData.m_fCurHeroDMG, damageBonusPercent()) - now;
}

void HeroData::GetEquAddPer() {
    // Cleared first, so that repeated calls do not count an item twice and a removed item leaves
    // nothing behind.
    m_EquPropSum.Init();
    for (const auto& item : m_EquList) {
        m_EquPropSum.m_HpPer += item->m_fEquAddHp;
        m_EquPropSum.m_DmgPer += item->m_fEquAddDmg;
        m_EquPropSum.m_AtkSpeedPer += item->m_fEquAtkSpeedPer;
        m_EquPropSum.m_CriPer += item->m_fEquCriPer;
        m_EquPropSum.m_DodgePer += item->m_fEquDodgePer;
        m_EquPropSum.m_DefPer += item->m_DefPer;
    }
}

bool HeroData::raiseSkill(SkillCfgData& skill, const EquData& item) {
    if (item.m_iAddSkillID != skill.m_iSkillID) {
        return false;
    }
    skill.m_iAddLv = item.m_iEquSkillLV;
    // Counted from m_CurLv rather than from m_iLv, so applying an item again does not stack. The
    // cap affects only m_iLv: 4 bought levels, 3 from the item and a maximum of 5 give level 5,
    // while m_iAddLv stays 3.
    skill.m_iLv = std::min(skill.m_CurLv + item.m_iEquSkillLV, skill.m_iMaxLv);
    return true;
}

void HeroData::UpdateHeroEquPrpo() {
    GetEquAddPer();
    for (SkillCfgData& skill : m_NewAllSkillList) {
        for (const auto& item : m_EquList) {
            if (raiseSkill(skill, *item) && skill.m_iSortOrder == SkillSortOrder::BIG1) {
                UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_UpdateSkill,
                                               CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(
                                                   SkillCarrier::Hero, skill.m_iSkillID, skill.m_iLv));
            }
        }
    }
}

void HeroData::UpdateHeroSKill() {
    for (SkillCfgData& skill : m_NewAllSkillList) {
        if (skill.m_iSkillIsUpgrade == 1 && skill.m_iSkillIsUnlock == 1 && skill.m_iLv >= 1) {
            skill.m_iLv = std::min(skill.m_CurLv + skill.m_iAddLv, skill.m_iMaxLv);
            skill.m_bIsActive = true;
        }
    }
}

void HeroData::ResetSp() {
    m_HpCount = m_DmgCount = m_AsCount = m_CriCount = m_DenfCount = m_DodgeCount = m_CrivCount = m_sliCount =
        m_GoldCount = 0;
    int activeSkills = 0;
    for (SkillCfgData& skill : m_NewAllSkillList) {
        if (!skill.m_bIsActive) {
            continue;
        }
        skill.m_iLv = skill.m_iAddLv + 1;
        skill.m_CurLv = 1;
        ++activeSkills;
    }
    // Each active skill keeps its first level and so holds one point: a hero of level 10 with
    // three active skills gets 7 back. The count is set before the broadcasts, which pass on this
    // very hero; shared_from_this requires that a shared_ptr owns it.
    m_HeroData.m_BaseData.m_iSkillCount = level() - activeSkills;
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, shared_from_this());
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroSkill, shared_from_this());
}

void HeroData::GetGemSuitProp() {
    const auto countOfType = [this](int type) {
        return static_cast<int>(std::count_if(m_GemList.begin(), m_GemList.end(),
                                              [&](const auto& gem) { return gem->m_iGemType == type; }));
    };
    for (const auto& gem : m_GemList) {
        // A type outside 1 to 6 counts as zero gems, which switches off all bonuses of that gem.
        const int count = gem->m_iGemType >= 1 && gem->m_iGemType <= kSuitGemTypes ? countOfType(gem->m_iGemType) : 0;
        for (GemSuitpProp& suit : gem->m_GemSuitPropList) {
            suit.m_iSuitActive = suitReached(suit, count) ? 1 : 0;
        }
    }

    m_GemSuitSkillList.clear();
    for (int type = 1; type <= kSuitGemTypes; ++type) {
        // One gem stands for its whole type, so that a suit's skills are granted once and not once
        // per gem.
        const auto last = std::find_if(m_GemList.rbegin(), m_GemList.rend(),
                                       [&](const auto& gem) { return gem->m_iGemType == type; });
        if (last == m_GemList.rend()) {
            continue;
        }
        for (const GemSuitpProp& suit : GemSuitDataCache::Instance().GetSuitPropData((*last)->m_iGemID)) {
            ActiveSuit(suit, countOfType(type));
        }
    }
}

void HeroData::ActiveSuit(const GemSuitpProp& suit, int gemCount) {
    // Each size is judged separately, so six gems can grant the skills for 2, 4 and 6 together. A
    // skill ID of 0 grants none.
    if (suit.m_iSkillID != 0 && suitReached(suit, gemCount)) {
        m_GemSuitSkillList.push_back(
            CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Suit, suit.m_iSkillID, 1));
    }
}

} // namespace game
