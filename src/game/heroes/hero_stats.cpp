/*
 * Computes a hero's live stats from three layers: the base in m_Backup_HeroData, the gear rates,
 * and the shares filed in m_DictPropertyAdded. contribute and withdraw change the table and then
 * call recompute, which picks the stat's row in kStatRules and lets UpdateProperty work out the
 * value. layerRecord replaces the base and the gear rates and files the stat points again, while
 * resetStats clears the whole object first. Because a recomputed stat starts from the base and not
 * from its last live value, repeating the step does not pile up.
 */
#include "game/heroes/hero_stats.h"

#include "engine/base/log.h"
#include "game/frame/ui_property_down_ratio.h"
#include "game/records/lv_up_hero.h"
#include "game/state/hero_data.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace game {
namespace {

/// A stat that follows a property of the table.
struct StatRule {
    int property;
    // One member pointer serves both blocks: the base is read from m_Backup_HeroData and the
    // result written to the same member of m_HeroData.
    float HeroMoreData::*stat;
    /// False for a pure sum of the table, which has no base.
    bool hasBase = false;
    // Null where gear has no say; recompute then uses a rate of 0.
    float UIAdd::*gearRate = nullptr;
};

using Block = HeroMoreData;
// Two properties are missing here because they are handled apart: recompute sends AddMaxHP to
// UIGetAddMaxHP, and layerRecord works out Gem_Equip_Hurt itself.
constexpr std::array kStatRules{
    StatRule{idOf(HeroPropertyType::Hero_AttackRate), &Block::m_fAttackRate, true, &UIAdd::m_fUI_AttackRate},
    StatRule{idOf(HeroPropertyType::Hero_DodgeRate), &Block::m_fDodgeRate, true, &UIAdd::m_fUI_DodgeRate},
    StatRule{idOf(HeroPropertyType::Hero_CritRate), &Block::m_fCritRate, true, &UIAdd::m_fUI_CritRate},
    StatRule{idOf(SkillEID_Attack::AddCritValue), &Block::m_fCritRate, true, &UIAdd::m_fUI_CritRate},
    StatRule{idOf(HeroPropertyType::Hero_CritHurtRate), &Block::m_fCritHurtRate, true, &UIAdd::m_fUI_CritHurt},
    StatRule{idOf(HeroPropertyType::Hero_MoreGoldRate), &Block::m_fMoreGoldRate, true, &UIAdd::m_fUI_MoreGoldRate},
    StatRule{idOf(HeroPropertyType::Hero_SuckBlood), &Block::m_fSuckBlood, true, &UIAdd::m_fUI_SuckBlood},
    StatRule{idOf(SkillEID_Defense::ReduceHurt), &Block::m_fReduceHurt, true, &UIAdd::m_fUI_ReduceHurt},
    StatRule{kStatPointShield, &Block::m_fShield, true, &UIAdd::m_fUI_Sheild},
    StatRule{idOf(SkillEID_Defense::Taunt), &Block::m_fBeTargetRate, true},
    StatRule{idOf(SkillEID_Gain::ReduceRebornCD), &Block::m_fRebornCD, true},
    StatRule{idOf(SkillEID_Gain::ReboundHurt), &Block::m_fAttackFeedback, true},
    StatRule{idOf(SkillEID_Gain::ReboundHurtByMaxHP), &Block::m_fAtkFeedbackByMaxHP, true},
    StatRule{idOf(HeroPropertyType::Hero_Hurt), &Block::m_fPropertyHurtRate},
    StatRule{idOf(HeroPropertyType::HeroState_Hurt), &Block::m_fStateHurtRate},
    StatRule{idOf(SkillEID_Attack::LegendTempAddHurt), &Block::m_fLegendAddHurt},
    StatRule{idOf(SkillEID_Attack::LegendSkillHurtSuckBlood), &Block::m_fLegendSkillHurtSuckBlood},
    StatRule{idOf(SkillEID_Defense::AddShield), &Block::m_fSkillShieldMax},
    StatRule{idOf(SkillEID_Defense::TempReduceHurt), &Block::m_fTempReduceHurtResetOnReborn},
    StatRule{idOf(SkillEID_Defense::ReduceMagicHurt), &Block::m_fReduceMagicHurt},
    StatRule{idOf(SkillEID_Reward::AddKillReward), &Block::m_fAddKillReward},
};

/// One kind of stat point.
struct StatPoint {
    CustomSkills_IDs id;
    int property;
    int HeroData::*count;
    float HeroAddSPRatio::*worth;
    // Names the field that receives the amount. Crit and dodge points use m_fValue, which
    // UpdateProperty adds flat instead of scaling it by the base.
    float SkillCfgData::*amount = &SkillCfgData::m_fPercent;
};

using Point = CustomSkills_IDs;
using Worth = HeroAddSPRatio;
constexpr std::array kStatPoints{
    StatPoint{Point::ID_ADDSP_HP, idOf(SkillEID_Gain::AddMaxHP), &HeroData::m_HpCount, &Worth::m_fAddHPRatio},
    StatPoint{Point::ID_ADDSP_Atk, idOf(SkillEID_Attack::Gem_Equip_Hurt), &HeroData::m_DmgCount,
              &Worth::m_fAddAtkRatio},
    StatPoint{Point::ID_ADDSP_AtkRate, idOf(HeroPropertyType::Hero_AttackRate), &HeroData::m_AsCount,
              &Worth::m_fAddAtkRateRatio},
    StatPoint{Point::ID_ADDSP_Crit, idOf(HeroPropertyType::Hero_CritRate), &HeroData::m_CriCount,
              &Worth::m_fAddCritValue, &SkillCfgData::m_fValue},
    StatPoint{Point::ID_ADDSP_Dodge, idOf(HeroPropertyType::Hero_DodgeRate), &HeroData::m_DodgeCount,
              &Worth::m_fAddDodgeValue, &SkillCfgData::m_fValue},
    StatPoint{Point::ID_ADDSP_ReduceHurt, idOf(SkillEID_Defense::ReduceHurt), &HeroData::m_DenfCount,
              &Worth::m_fAddReduceHurtRatio},
    StatPoint{Point::ID_ADDSP_CritValue, idOf(HeroPropertyType::Hero_CritHurtRate), &HeroData::m_CrivCount,
              &Worth::m_fAddCritHurtRatio},
    StatPoint{Point::ID_ADDSP_Shield, kStatPointShield, &HeroData::m_sliCount, &Worth::m_fAddShieldRatio},
    StatPoint{Point::ID_ADDSP_Gold, idOf(HeroPropertyType::Hero_MoreGoldRate), &HeroData::m_GoldCount,
              &Worth::m_fAddGoldRatio},
};

// Count times worth: 5 points at 0.02 each file 0.1. With no points the amount is zero.
SkillCfgData CreateSkillAddSP(const StatPoint& point, const HeroData& record, const HeroAddSPRatio& pointWorth) {
    SkillCfgData source = customSkill(point.id);
    source.m_iProperty = point.property;
    source.*point.amount = static_cast<float>(record.*point.count) * pointWorth.*point.worth;
    return source;
}

/// The ids stay registered: an interpreter names its skills only once.
void ResetSkillPercentAddLimit(std::map<int, WatchSkillPercent>& limits) {
    for (auto& [id, limit] : limits) {
        // Clears the granted sum and keeps the id, so a capped skill can grant from the start
        // again.
        limit = {.iSkillID = limit.iSkillID};
    }
}

} // namespace

// The caller still has to fill in the property and the amount. Both ids are the same, so the
// record can be found by either.
SkillCfgData customSkill(CustomSkills_IDs id) {
    SkillCfgData skill;
    skill.m_iCfgID = idOf(id);
    skill.m_iSkillID = idOf(id);
    skill.m_bIsActive = true;
    skill.m_iLv = 1;
    skill.m_iMaxLv = 1;
    skill.m_iTargetType = SkillTargetType::OnlySelf;
    skill.m_fScaling = 1;
    return skill;
}

// The block must not be one of this object's own, because they are wiped before it is read.
void HeroStats::resetStats(const HeroMoreData& block) {
    // Taken out before the wipe and put back after it. If the ids were lost, CheckLessMaxLimit
    // would refuse every capped skill.
    auto limits = std::move(m_DictPercentAddLimit);
    ResetSkillPercentAddLimit(limits);
    *this = {};
    m_DictPercentAddLimit = std::move(limits);

    m_Backup_HeroData = block;
    m_HeroData = block;
    // A block with zero attacks or fewer still gives one.
    m_HeroData.m_iAttackCounts = std::max(block.m_iAttackCounts, 1);
    // GetTotalHurt multiplies by both factors, so neutral is 1; a zero would wipe out the damage.
    m_HeroData.m_fStateTotalDamageDiscount = 1;
    m_HeroData.m_fWarItemAddHurtAndHP = 1;
}

void HeroStats::layerRecord(const HeroData& record, const HeroAddSPRatio& pointWorth) {
    const HeroMoreData& grown = record.m_HeroData;
    HeroMoreData& live = m_HeroData;
    HeroMoreData& base = m_Backup_HeroData;

    const float recordMaxHp = grown.m_BaseData.m_fMaxHP;
    // Carries over the share of health, not the number: 300 of 400 in the record is 0.75, which
    // becomes 750 on a live maximum of 1000. A record without a maximum counts as full health.
    const float health = recordMaxHp > 0 ? std::clamp(grown.m_BaseData.m_fHP / recordMaxHp, 0.0f, 1.0f) : 1.0f;
    setHp(health * maxHp());
    live.m_fCurHeroHP = grown.m_fCurHeroHP;
    live.m_fRebornCD = grown.m_fRebornCD;
    // Needed before fileStatPoints, since the maximum HP recomputed there is multiplied by it.
    live.m_fCurStarMulti = record.m_StarLvMul;

    // Replaces the whole base, so the attack interval and maximum HP have to be set after this
    // line.
    base = grown;
    base.m_fAttackRate = record.m_fBaseAtkSpeed;
    base.m_BaseData.m_fMaxHP = grown.m_fCurHeroHP;

    // The gear rates go first, because each stat point filed next recomputes its stat from them.
    takeGearRates(record);
    fileStatPoints(record, pointWorth);
    // No stat point feeds this stat, so without the call its new base and gear rate would not
    // reach the live block.
    recompute(idOf(HeroPropertyType::Hero_SuckBlood));
    followShieldCapacity();

    // Damage points raise the base itself, from which every attack starts.
    constexpr int kDamage = idOf(SkillEID_Attack::Gem_Equip_Hurt);
    const float gearDamage = live.m_UIAddGem.m_fHurt + live.m_UIAddEquip.m_fHurt + live.m_UIAddADSBuff.m_fHurt;
    // Points count in both steps, gear in the second alone. With 100 damage, points worth 0.1 and
    // gear worth 0.5, the base becomes 110 and the live figure 1.6 times that, 176.
    base.m_fHurt = UpdateProperty(kDamage, grown.m_fCurHeroDMG, 0);
    live.m_fHurt = UpdateProperty(kDamage, base.m_fHurt, gearDamage);
}

void HeroStats::takeGearRates(const HeroData& record) {
    const AddPropSum& gem = record.m_GemPropSum;
    const AddPropSum& equ = record.m_EquPropSum;
    const BuffData& buff = record.m_buffData;
    namespace damping = UIPropertyDownRatio;

    UIAdd& rates = m_HeroData.m_UIAddGem;
    // The record holds percentages and the formulas want fractions, so 15 becomes 0.15.
    rates.m_fHurt = gem.m_DmgPer / 100;
    rates.m_fMaxHP = gem.m_HpPer / 100;
    m_HeroData.m_UIAddEquip.m_fHurt = equ.m_DmgPer / 100;
    m_HeroData.m_UIAddEquip.m_fMaxHP = equ.m_HpPer / 100;
    m_HeroData.m_UIAddADSBuff.m_fHurt = buff.m_BuffAdddmg / 100;
    // Kept outside the stat block for UIGetAddMaxHP: 10 from gems and 5 from equipment make 0.15.
    m_UIMaxHPRate = rates.m_fMaxHP + m_HeroData.m_UIAddEquip.m_fMaxHP;

    // The other rates of all three sources are kept together, in the gems' block.
    rates.m_fUI_AttackRate =
        (gem.m_AtkSpeedPer + equ.m_AtkSpeedPer + buff.m_BuffAddAtkSpeed) / 100 * damping::m_fAttackRate;
    // Not divided by 100, because the crit rate is in percent points and UpdateProperty adds this
    // straight to it: 5 and 3 make 8 before damping.
    rates.m_fUI_CritRate = (gem.m_CriPer + equ.m_CriPer) * damping::m_fCritRate;
    rates.m_fUI_DodgeRate = (gem.m_DodgePer + equ.m_DodgePer) * damping::m_fDodge;
    rates.m_fUI_ReduceHurt =
        (gem.m_DefPer + equ.m_DefPer + buff.m_BuffAddReduceDmg) / 100 * damping::m_fDamageReduction;
    rates.m_fUI_SuckBlood = (gem.m_AbsorbHpPer + equ.m_AbsorbHpPer) / 100 * damping::m_fSuckBlood;
    rates.m_fUI_CritHurt = (gem.m_CriDmgPer + equ.m_CriDmgPer) / 100;
    rates.m_fUI_Sheild = (gem.m_ShieldPer + equ.m_ShieldPer) / 100;
    rates.m_fUI_MoreGoldRate = (gem.m_GoldPer + equ.m_GoldPer + buff.m_BuffAddGold) / 100;
}

void HeroStats::fileStatPoints(const HeroData& record, const HeroAddSPRatio& pointWorth) {
    for (const StatPoint& point : kStatPoints) {
        contribute(point.property, CreateSkillAddSP(point, record, pointWorth));
    }
}

void HeroStats::followShieldCapacity() {
    HeroMoreData& live = m_HeroData;
    // The first call fills the shield to capacity. Later calls move it by the change in capacity
    // alone, so shield lost in a fight is not given back: with 0.1 left, a rise from 0.2 to 0.3
    // gives 0.2. A shrinking capacity stops at zero.
    if (!m_iFirstSetUIShield && live.m_fUIShieldRec == 0) {
        live.m_fCurShield = GetShieldBarMax();
        m_iFirstSetUIShield = true;
    } else {
        live.m_fCurShield = std::max(live.m_fCurShield + (live.m_fShield - live.m_fUIShieldRec), 0.0f);
    }
    // Updated last, since the difference above needs the previous capacity.
    live.m_fUIShieldRec = live.m_fShield;
}

float HeroStats::UpdateProperty(int iPropertyType, float fBase, float fUIRate) const {
    const WatchSkillPercent sums = m_DictPropertyAdded.GetHeroValue(iPropertyType);
    const float percent = sums.fTotalAddPercent;
    const float value = sums.fTotalAddValue;

    switch (iPropertyType) {
    case idOf(HeroPropertyType::Hero_AttackRate):
        // All three shares are taken from the base, not from each other's result: a base of 1 with
        // 0.2 from skills, 0.1 from gear and 0.05 from lost hit points gives 0.65.
        return fBase - (percent + fUIRate) * fBase - m_lostHpHaste * fBase;
    case idOf(HeroPropertyType::Hero_DodgeRate):
        return (fUIRate + 1 + percent) * fBase + value;
    case idOf(HeroPropertyType::Hero_CritRate):
        return fBase + fUIRate + percent * fBase + value;
    case idOf(SkillEID_Attack::AddCritValue):
        // The percent is added as it stands, not scaled by the base as in the case above.
        return fBase + fUIRate + percent + value;
    case idOf(SkillEID_Attack::Gem_Equip_Hurt):
    case idOf(SkillEID_Defense::Taunt):
        return (fUIRate + 1 + percent) * fBase;
    case idOf(SkillEID_Gain::ReduceRebornCD):
        // Shares shorten the wait: a base of 20 with 0.25 gives 15.
        return (1 - fUIRate - percent) * fBase;
    case idOf(SkillEID_Gain::AddMaxHP):
        // The star factor covers base and bonus alike: 1000 with 0.2 and a factor of 1.5 gives
        // 1800.
        return m_HeroData.m_fCurStarMulti * ((percent + fUIRate) * fBase + fBase);
    default:
        // Properties that have a row but no formula of their own are plain sums. One with neither
        // is logged and keeps its base.
        if (std::ranges::find(kStatRules, iPropertyType, &StatRule::property) == kStatRules.end()) {
            engine::logInfo("UpdateProperty 未找到匹配的条目！！！ Type:{}", iPropertyType);
            return fBase;
        }
        return fBase + fUIRate + percent;
    }
}

// A property without a row changes no live stat here, though the table still holds its share. A
// new maximum HP leaves the current hit points as they are.
void HeroStats::recompute(int property) {
    if (property == SkillEID_Gain::AddMaxHP) {
        m_HeroData.m_BaseData.m_fMaxHP = UIGetAddMaxHP();
    } else if (const auto* rule = std::ranges::find(kStatRules, property, &StatRule::property);
               rule != kStatRules.end()) {
        const float base = rule->hasBase ? m_Backup_HeroData.*rule->stat : 0;
        const float gear = rule->gearRate ? m_HeroData.m_UIAddGem.*rule->gearRate : 0;
        m_HeroData.*rule->stat = UpdateProperty(property, base, gear);
    }
}

void HeroStats::contribute(int property, const SkillCfgData& source) {
    // The table must change before recompute, which reads the sums from it.
    m_DictPropertyAdded.SetValueDictProperty(property, source);
    recompute(property);
}

void HeroStats::withdraw(int property, const SkillCfgData& source) {
    m_DictPropertyAdded.withdraw(property, source);
    recompute(property);
}

bool HeroStats::CheckLessMaxLimit(const SkillCfgData& skill) {
    if (skill.m_fMaxPercent <= 0) {
        return true;
    }
    const auto limit = m_DictPercentAddLimit.find(skill.m_iSkillID);
    if (limit == m_DictPercentAddLimit.end()) {
        engine::logDebug("(!m_DictPercentAddLimit.ContainsKey[{}]", skill.m_iSkillID);
        // A capped skill has to be registered beforehand; an unknown id is refused, not added.
        return false;
    }
    // Undoing is let through even at the cap, and does not lower what has been granted.
    if (isUndo(skill)) {
        return true;
    }
    float& granted = limit->second.fTotalAddPercent;
    // The sum is compared before the new share is added, so the last grant may pass the cap: with
    // a cap of 0.3 and steps of 0.2, the sum goes to 0.2 and 0.4, and the third is refused.
    if (granted >= skill.m_fMaxPercent) {
        return false;
    }
    granted += skill.m_fPercent;
    return true;
}

bool HeroStats::CheckSpiritismMaxLimit(int iHeroID, const SkillCfgData& skill) {
    if (skill.m_fMaxPercent <= 0) {
        return true;
    }
    const float step = skill.m_fPercent + skill.m_fAddPercent;
    float& collected = m_DictSpiritismLimit[iHeroID].fTotalAddPercent;
    const bool belowCap = collected < skill.m_fMaxPercent + skill.m_fAddMaxPercent;
    // With a cap of 0.25 and steps of 0.1 the collection goes 0.1, 0.2, 0.3; the fourth call gives
    // false and leaves 0.1, its own share, as the new start.
    collected = belowCap ? collected + step : step;
    return belowCap;
}

void HeroStats::addSkillShield(const SkillCfgData& skill) {
    HeroMoreData& live = m_HeroData;
    contribute(idOf(SkillEID_Defense::AddShield), skill);
    // A cast that leaves the capacity as it was refills the shield instead.
    const float growth = live.m_fSkillShieldMax - live.m_fSkillShieldRec;
    const float shield = live.m_fCurShield + (growth == 0 ? skill.m_fPercent : growth);
    live.m_fCurShield = std::max(std::min(shield, GetShieldBarMax()), 0.0f);
    live.m_fSkillShieldRec = live.m_fSkillShieldMax;
    live.m_bIsLoseShield = false;
}

void HeroStats::hastenByLostHp(const SkillCfgData& skill) {
    constexpr int kProperty = idOf(HeroPropertyType::Hero_LoseHPPercentToAttackRate);
    // Written to the table directly, as this property has no stat of its own; its effect reaches
    // the attack interval through m_lostHpHaste.
    m_DictPropertyAdded.SetValueDictProperty(kProperty, skill);
    const WatchSkillPercent sums = m_DictPropertyAdded.GetHeroValue(kProperty);
    // At 40 percent health a share of 0.5 gives 0.3, or less if the cap is lower. The value stands
    // until the next call, even if hit points change meanwhile.
    m_lostHpHaste = std::min((1 - hpFraction()) * sums.fTotalAddPercent, sums.fMaxPercent);
    recompute(idOf(HeroPropertyType::Hero_AttackRate));
}

void HeroStats::rememberKill(float monsterAttack) {
    if (m_iHoly501GetKilledAtkPercent <= 0) {
        return;
    }
    m_ListHoly501GetKilledAtk.push_back(monsterAttack);
    // Drops the oldest kills first. Raising a negative count to 0 ends the loop at an empty list;
    // otherwise it would pop from an empty deque.
    while (std::ssize(m_ListHoly501GetKilledAtk) > std::max(m_iHoly501GetKilledCount, 0)) {
        m_ListHoly501GetKilledAtk.pop_front();
    }
}

float HeroStats::GetTotalHurt(bool bGetRealHurt) const {
    const HeroMoreData& live = m_HeroData;
    const float base = m_Backup_HeroData.m_fHurt;
    const float advert = live.m_UIAddADSBuff.m_fHurt;

    float boosted = base;
    for (const float rate : {live.m_fStateHurtRate, live.m_fPropertyHurtRate, live.m_fOnceHurtRate,
                             live.m_fItemAddHurtRate, live.m_UIAddGem.m_fHurt, live.m_UIAddEquip.m_fHurt, advert,
                             live.m_fLegendAddHurt, live.m_fLegendAirShieldAddAtk}) {
        // The rates add up and do not compound: 0.2 and 0.3 on a base of 100 give 150, not 156.
        boosted += base * rate;
    }
    const float souls = m_iHoly501GetKilledAtkPercent > 0
                            ? std::accumulate(m_ListHoly501GetKilledAtk.begin(), m_ListHoly501GetKilledAtk.end(), 0.0f)
                            : 0;

    // The advert buff counts twice on purpose: among the rates, and again on the whole.
    const float total = (1 + advert) * (live.m_fDeathCollectHurtValue + live.m_fCurStarMulti * (souls + boosted));
    return bGetRealHurt ? total : total * live.m_fStateTotalDamageDiscount * live.m_fWarItemAddHurtAndHP;
}

float HeroStats::GetTotalCritRate() const {
    // The percent raises the crit rate but not the extra points: a rate of 20 with 0.5 and 10
    // points gives 40.
    return m_HeroData.m_fAdditionCritValue + m_HeroData.m_fCritRate * (1 + m_HeroData.m_fAdditionCritPercent);
}

float HeroStats::UIGetAddMaxHP() const {
    // Worked out from the base without storing anything, so beginWarBoost can read the maximum
    // before it files its own share.
    return UpdateProperty(idOf(SkillEID_Gain::AddMaxHP), m_Backup_HeroData.m_BaseData.m_fMaxHP, m_UIMaxHPRate);
}

} // namespace game
