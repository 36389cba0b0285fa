/*
 * Applies skill records to a hero's stats, shield, hit points and special abilities.
 * OnAddHeroProperty filters the event and, at once or after its delay, hands the record to
 * HandleAddProperty, which offers it to a chain of handlers until one returns true. Table effects
 * are filed by source, direct effects are written into live fields, and healing moves the current
 * hit points. Undo records travel the same path, so each handler must decide what taking an effect
 * back means. Where a bonus is withdrawn here, its total in m_DictPercentAddLimit is zeroed with
 * it.
 */
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "game/frame/bus/event_manager.h"
#include "game/heroes/carriers/hero_artifact.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/heroes/carriers/hero_legend.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr int kDamageBonus = idOf(HeroPropertyType::Hero_Hurt);

/// An effect that only files its share of a property.
struct PlainEffect {
    int property;
    /// Whether the skill's own limit applies.
    bool capped = false;
};

constexpr std::array kPlainEffects{
    PlainEffect{idOf(HeroPropertyType::Hero_AttackRate), true},
    PlainEffect{idOf(HeroPropertyType::Hero_CritRate), true},
    PlainEffect{idOf(HeroPropertyType::Hero_CritHurtRate), true},
    PlainEffect{idOf(SkillEID_Attack::AddCritValue), true},
    PlainEffect{idOf(SkillEID_Defense::ReduceHurt), true},
    PlainEffect{idOf(HeroPropertyType::Hero_MoreGoldRate)},
    PlainEffect{idOf(HeroPropertyType::Hero_SuckBlood)},
    PlainEffect{idOf(SkillEID_Attack::MoreAtk)},
    PlainEffect{idOf(SkillEID_Attack::LegendSkillHurtSuckBlood)},
    PlainEffect{idOf(SkillEID_Defense::Taunt)},
    PlainEffect{idOf(SkillEID_Defense::ReduceMagicHurt)},
    PlainEffect{idOf(SkillEID_Gain::ReduceRebornCD)},
    PlainEffect{idOf(SkillEID_Gain::ReboundHurt)},
    PlainEffect{idOf(SkillEID_Gain::ReboundHurtByMaxHP)},
};

/// Under the Bell of Silence only these heroes gain damage from skills.
constexpr std::array kFighters{HeroIDs::Ivan, HeroIDs::Beast, HeroIDs::Melody, HeroIDs::EMo};

/// The healing armour's rune stops adding shield past this many times the maximum HP.
constexpr float kRuneShieldLimit = 5;
constexpr float kShieldEffectSeconds = 5;
constexpr int kTurtleStoneRune = 60017;

// Both ends of the range belong to it.
bool isElementalBossSkill(int id) {
    return id >= idOf(BossSkill::QiYS) && id <= idOf(BossSkill::MoFaYS);
}

} // namespace

// An inactive hero takes nothing. A dead one still takes gear, so that its bonuses stay in step
// with what it wears, and the two effects that concern its return to life.
bool Hero::acceptsSkill(const SkillCfgData& skill) const {
    return m_bActiveHero && (!m_bDead || isGearSkill(skill) || skill.m_iProperty == SkillEID_Gain::RebornNow ||
                             skill.m_iProperty == SkillEID_Gain::ReduceRebornCD);
}

bool Hero::CheckInvincibleAntiDebuff(const SkillCfgData& skill) const {
    // The parent's id counts too, so a sub-skill of such a boss skill is turned away along with
    // the skill itself.
    return m_bInvincible && (isElementalBossSkill(skill.m_iCfgID) || isElementalBossSkill(skill.m_iParentID));
}

void Hero::OnAddHeroProperty(const CBaseEvent& event) {
    const EventParams& message = event.Params;
    const SkillCfgData& skill = message.skill->Skill;
    // A Once skill is refused as soon as its count is above 0; addShield sets a count back to 0 to
    // let such a skill through again.
    const bool spent = skill.m_iInitLimit == SkillInitType::Once && skill.m_iInitCount > 0;
    if (message.target == &node() && acceptsSkill(skill) && !spent) {
        // The checks above run when the event arrives and are not repeated after the delay, while
        // invincibility is tested only when the record is applied. The lambda holds its own copy
        // of message.skill, because the event is gone by then.
        nowOrAfter(message.delay, [this, payload = message.skill] { HandleAddProperty(payload->Skill); });
    }
}

void Hero::HandleAddProperty(const SkillCfgData& skill) {
    if (CheckInvincibleAntiDebuff(skill)) {
        return;
    }
    // The order matters: a handler that returns true ends the chain, even if it changed nothing
    // because a cap was reached.
    if (!applyTableEffect(skill) && !applyDirectEffect(skill) && !applyHealing(skill)) {
        applyOutwardEffect(skill);
    }
    publishHp();
}

bool Hero::applyTableEffect(const SkillCfgData& skill) {
    const int property = skill.m_iProperty;
    if (const auto* effect = std::ranges::find(kPlainEffects, property, &PlainEffect::property);
        effect != kPlainEffects.end()) {
        // A refused record still counts as handled, otherwise the later handlers would be offered
        // it as well.
        if (!effect->capped || CheckLessMaxLimit(skill)) {
            contribute(property, skill);
        }
        return true;
    }

    switch (property) {
    case idOf(SkillEID_Reward::AddKillReward):
        m_HeroData.m_fLegendKillRewardRate = skill.m_fRate;
        contribute(property, skill);
        return true;
    case idOf(SkillEID_Attack::CritHurtWithMore): {
        contribute(property, skill);
        const WatchSkillPercent sums = m_DictPropertyAdded.GetHeroValue(property);
        m_HeroData.m_fCritWithMoreRate = sums.fRate;
        m_HeroData.m_fOnceHurtRate += sums.fTotalAddPercent;
        return true;
    }
    case idOf(SkillEID_Defense::TempReduceHurt):
        if (CheckLessMaxLimit(skill)) {
            contribute(property, skill);
            if (isUndo(skill)) {
                // The undo is filed first; then the sources of this property found in the hero's
                // skill lists are withdrawn and their totals zeroed, so that the next use starts
                // from nothing.
                ResetSkillPercentAddLimitByProperty(property);
            }
            engine::logDebug("-->>>>>> m_HeroData.m_fTempReduceHurtResetOnReborn：{},Hero:{}",
                             m_HeroData.m_fTempReduceHurtResetOnReborn, m_iHeroID);
        } else if (skill.m_fPercent == 0 && skill.m_iParentID == kTurtleStoneRune) {
            engine::logDebug(" -->TempReduceHurt,Hero:{}反向初始化失败！", m_iHeroID);
        }
        return true;
    case kDamageBonus:
    case idOf(SkillEID_Attack::LegendTempAddHurt):
        addDamageBonus(skill);
        return true;
    case idOf(SkillEID_Gain::AddMaxHP):
        addMaxHp(skill);
        return true;
    case idOf(SkillEID_Defense::AddShield):
    case idOf(HeroPropertyType::Hero_Shield):
        addShield(skill);
        return true;
    case idOf(HeroPropertyType::Hero_LoseHPPercentToAttackRate):
        hastenByLostHp(skill);
        return true;
    default:
        return false;
    }
}

void Hero::addDamageBonus(const SkillCfgData& skill) {
    const int property = skill.m_iProperty;
    // A reset is dealt with before the cap is looked at, so a bonus that has reached its limit can
    // still be withdrawn.
    if (property == kDamageBonus && skill.m_bLimitOnceResetFlag) {
        withdraw(property, skill);
        engine::logDebug("Reset Property[Hero_Hurt], SkillID:{},Reset:[{}], AddDMG%: {}", skill.m_iSkillID,
                         skill.m_fPercent, m_HeroData.m_fPropertyHurtRate);
        return;
    }
    if (!CheckLessMaxLimit(skill)) {
        return;
    }
    // A bonus from before the halidom was put on can still be taken back.
    const bool barred = m_Holy->m_UsingHolyDict.contains(idOf(HolyIDs::BellOfSilence)) &&
                        std::ranges::count(kFighters, static_cast<HeroIDs>(m_iHeroID)) == 0;
    if (barred && !isUndo(skill)) {
        return;
    }
    if (property == kDamageBonus && isUndo(skill)) {
        engine::logDebug("{},反向初始化   Skill.m_iSkillID={},Skill.Percent={}AddDMG%:{}", m_iHeroID, skill.m_iSkillID,
                         skill.m_fPercent, m_HeroData.m_fPropertyHurtRate);
    }
    contribute(property, skill);
    // The temporary bonus also clears the totals of its sources when it is undone; the lasting
    // Hero_Hurt bonus leaves them alone.
    if (property != kDamageBonus && isUndo(skill)) {
        ResetSkillPercentAddLimitByProperty(property);
    }
}

void Hero::addMaxHp(const SkillCfgData& skill) {
    if (!CheckLessMaxLimit(skill)) {
        return;
    }
    contribute(skill.m_iProperty, skill);
    if (skill.m_fPercent < 0) {
        // A cut of the maximum also costs current hit points, but a result below zero becomes 1,
        // so the cut does not kill. With maxHp() at 1000 and -0.2, a hero with 500 drops to 300
        // and one with 150 to 1.
        const float left = hp() + maxHp() * skill.m_fPercent;
        setHp(left < 0 ? 1 : left);
    }
    // A raise leaves the current hit points as they are. In the other cases they are held to the
    // maximum, which has to be read after contribute.
    if (skill.m_fPercent <= 0) {
        setHp(std::min(hp(), maxHp()));
    }
}

void Hero::addShield(const SkillCfgData& skill) {
    // Integer division picks a block of ids: with a base of 100, ids 100 to 199 give 1 and 200
    // gives 2.
    const bool fromRune = skill.m_iCfgID / idOf(LegendSkillIDs::ZhiYuZhanJia_AddShieldBase) == 1;
    // The rune's own limit does not stop an undo, or a shield above the limit could not be taken
    // back.
    if (!CheckLessMaxLimit(skill) || (fromRune && !isUndo(skill) && m_HeroData.m_fSkillShieldMax > kRuneShieldLimit)) {
        return;
    }
    addSkillShield(skill);
    // Comes after the shield has changed, because the bar is drawn from the current values.
    FlushShieldBar();
    engine::logDebug("=== [{}]AddShield  Skill.m_fPercent:{}  m_fSkillShieldMax:{} / MaxBar:{}", m_iHeroID,
                     skill.m_fPercent, m_HeroData.m_fSkillShieldMax, GetShieldBarMax());

    // The shield-bearer's own shields re-arm the skill that answers their breaking.
    const bool mainShield = skill.m_iParentID == Skill_IDs::DunShu_01;
    if (mainShield) {
        m_HeroData.m_iDoShieldBoom = 0;
    }
    if (mainShield || skill.m_iCfgID == Skill_IDs::DunShu_031) {
        const int burst = CfgSkillDataCache::GetActiveSkillIndexByID(m_HeroSkills, idOf(Skill_IDs::DunShu_02));
        // The index is negative when the hero does not have the skill.
        if (burst >= 0) {
            m_HeroSkills.at(burst).m_iInitCount = 0;
        }
    } else if (!isUndo(skill)) {
        m_ParticleManager->DoShield(kShieldEffectSeconds);
    }
}

// Writes the amounts straight into live fields instead of the table. Most cases assign, so a
// second source replaces the first rather than adding to it, and an undo simply overwrites what
// was there. LegendAddSkillStillTime is the exception and accumulates.
bool Hero::applyDirectEffect(const SkillCfgData& skill) {
    HeroMoreData& live = m_HeroData;
    const float percent = skill.m_fPercent;
    // An undo record keeps its duration and its cap, which must not outlive the effect.
    const float seconds = isUndo(skill) ? 0 : skill.m_fStillTime;
    const float cap = isUndo(skill) ? 0 : skill.m_fMaxPercent;

    switch (skill.m_iProperty) {
    case idOf(SkillEID_Attack::LegendHurtToLiveClick):
        live.m_fLegendHurtToLiveClick = percent;
        return true;
    case idOf(SkillEID_Attack::LegendHurtToDeadClick):
        live.m_fLegendHurtToDeadClick = percent;
        return true;
    case idOf(SkillEID_Attack::LegendAirShield):
        live.m_fLegendAirShield = percent;
        live.m_fLegendAirShieldMaxLimit = cap;
        return true;
    case idOf(SkillEID_Attack::Holy501GetKilledAtk):
        m_iHoly501GetKilledCount = engine::toInt(skill.m_fValue);
        m_iHoly501GetKilledAtkPercent = percent;
        if (isUndo(skill)) {
            // The list goes together with the count and percent, so nothing collected earlier is
            // carried into a later use.
            m_ListHoly501GetKilledAtk.clear();
        }
        engine::logDebug("Hero:{} 圣物501 招魂塔，Count：{}，Percent：{}", m_iHeroID, m_iHoly501GetKilledCount,
                         percent);
        return true;
    case idOf(SkillEID_Attack::Holy509SuckBloodDownHP):
        // Drops the fraction: 2.9 becomes 2.
        m_Holy509Rate = std::trunc(skill.m_fValue);
        m_Holy509Percent = percent;
        m_Holy509MaxLimit = cap;
        engine::logDebug("Hero:{} 圣物509 吸血鬼披风，Rate：{}，Percent：{}, MaxLimit:{}", m_iHeroID, m_Holy509Rate,
                         percent, cap);
        return true;
    case idOf(SkillEID_Attack::StateAtkDiscount):
        live.m_fSaveSkill01AddAtkRate = percent;
        engine::logDebug("Hero:{} 枪兵和恶魔大招期间攻击力翻倍的比率：{}", m_iHeroID, percent);
        return true;
    case idOf(SkillEID_Defense::LegendHurtLater):
        live.m_fLegendHurtLaterRate = percent;
        live.m_fLegendHurtLaterTime = seconds;
        return true;
    case idOf(SkillEID_Defense::LegendKillToNonHurtRate):
        live.m_fLegendKillToNonHurtRate = percent;
        return true;
    case idOf(SkillEID_Gain::LegendAddSkillStillTime):
        m_fLegendAddSkillStillTimeRec += skill.m_fValue;
        engine::logDebug("杀死敌人增加技能时间，Hero:{}, AddedTime:{}", m_iHeroID, m_fLegendAddSkillStillTimeRec);
        return true;
    case idOf(SkillEID_Gain::KillGetGold):
        live.m_fKillGetGoldRate = skill.m_fRate;
        live.m_fKillGetGoldPercent = percent;
        return true;
    case idOf(SkillEID_Gain::LegendLordsAngerTime):
        live.m_fLegendLordsAngerTime = seconds;
        live.m_fLegendLordsAngerAtkAdd = percent;
        m_LegendLordsAngerSkillRec = skill;
        // A hero that was healed in its fury lives on with the bonus, which must go with the rune.
        if (isUndo(skill)) {
            // The bonus sits in the table under another property than this record's, so
            // overwriting the fields above does not reach it.
            withdraw(idOf(SkillEID_Attack::LegendTempAddHurt), skill);
        }
        return true;
    default:
        return false;
    }
}

bool Hero::applyHealing(const SkillCfgData& skill) {
    // Healing cannot be taken back; left in, an undo would float a zero or revive a hero without hit points.
    if (isUndo(skill)) {
        return false;
    }
    switch (skill.m_iProperty) {
    case idOf(HeroPropertyType::Hero_HP):
        // The amount is a share of the backed-up base maximum, whereas the cases below use the
        // current one, and it may be negative. With a base of 1000 and -0.5, a hero at 400 would
        // end at -100 and is set to 1 instead; a sum of exactly 0 is treated the same way.
        if (const float amount = m_Backup_HeroData.m_BaseData.m_fMaxHP * skill.m_fPercent; hp() + amount > 0) {
            heal(amount);
        } else {
            setHp(1);
        }
        return true;
    case idOf(SkillEID_Gain::AddCurHP):
        heal(maxHp() * skill.m_fPercent);
        return true;
    case idOf(SkillEID_Gain::AddCurHPValue):
        heal(skill.m_fValue);
        return true;
    case idOf(SkillEID_Gain::RebornNow):
        // Passes hit points, not a share. This case is reached by dead heroes, since acceptsSkill
        // lets RebornNow through.
        DoRebornNow(maxHp() * skill.m_fPercent);
        return true;
    default:
        return false;
    }
}

void Hero::CheckHurtRestore() {
    DoHurtRestore(m_HeroSkills);
    DoHurtRestore(m_Legend->m_UpdateSkills);
}

// Takes back damage bonuses whose condition no longer holds. Each source is tested again with the
// interpreter's own condition check; one that still passes is left alone.
void Hero::DoHurtRestore(const std::vector<SkillCfgData>& skills) {
    for (SkillCfgData& bonus : CfgSkillDataCache::GetDataByConditionPropertyInHeroSkills(skills, kDamageBonus)) {
        SkillTargetParam watched;
        m_SkillParser->ConditionForTarget(bonus, watched, 1);
        if (m_SkillParser->DetectConditionNew(bonus, bonus.m_Condition1.m_iCondition, 1, watched)) {
            continue;
        }
        // A source without an entry here is skipped.
        if (const auto limit = m_DictPercentAddLimit.find(CfgSkillDataCache::SkillIDtoKey(bonus));
            limit != m_DictPercentAddLimit.end()) {
            withdraw(kDamageBonus, bonus);
            limit->second.fTotalAddPercent = 0;
        }
    }
}

// Covers the four places a source can come from here: the hero's own skills, the artifact, the
// halidom and the legend.
void Hero::ResetSkillPercentAddLimitByProperty(int iProperty) {
    for (const auto* skills :
         {&m_HeroSkills, &m_GodArtifact->m_UpdateSkills, &m_Holy->m_UpdateSkills, &m_Legend->m_UpdateSkills}) {
        ResetSkillPercentAddLimitByPropertySub(*skills, iProperty);
    }
}

void Hero::ResetSkillPercentAddLimitByPropertySub(const std::vector<SkillCfgData>& CheckList, int iProperty) {
    for (const SkillCfgData& source : CfgSkillDataCache::GetDataByConditionPropertyInHeroSkills(CheckList, iProperty)) {
        if (const auto limit = m_DictPercentAddLimit.find(source.m_iSkillID); limit != m_DictPercentAddLimit.end()) {
            m_DictPropertyAdded.withdraw(iProperty, source);
            // Has to go along with the withdrawal; a total left standing would still count a bonus
            // that the table no longer holds.
            limit->second.fTotalAddPercent = 0;
        }
    }
}

} // namespace game
