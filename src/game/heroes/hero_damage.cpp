/*
 * Takes a hero from a hit to death and back. OnHit runs a blow through resistance, defence and
 * reduction, lets thorns, shield and holy armour react on the way, and may put part of the loss
 * off into m_HurtLaterList, which LegendDelayHurt pays down. fightsOn can hold death back for a
 * while; Dead and DoRebornNow switch m_bDead and tell the screens. The shield and air-shield
 * timers build up values in m_HeroData that OnHit wears down again.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/carriers/hero_artifact.h"
#include "game/heroes/damage_formulas.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_clips.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/floating_number.h"
#include "game/monsters/monster.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kShieldRefillSeconds = 300;

/// The holy armour, and the sub-skill of it that stores up a share of the damage taken.
constexpr int kHolyArmour = 400005;
constexpr int kHolyArmourChargeBase = 400005100;

} // namespace

void Hero::OnHit(const CBaseEvent& event) {
    const EventParams& hit = event.Params;
    if (hit.target != &node() || !m_bActiveHero || m_bDead || m_bDoingReleaseSkill || m_bDoingSkill01 ||
        m_bInvincible) {
        return;
    }
    Monster* attacker = event.senderAs<Monster>();
    ++m_HeroRec.iUnderAttackCounts;

    float blow = hit.damage;
    // The Orb of Ruin strips both sides of their resistance to skills.
    if (hit.bySkill && !m_GameCtrl->m_UsingHolyDict.contains(idOf(HolySkill::HuiMieZhiQiu))) {
        blow = afterMagicResistance(blow, m_HeroData.m_fReduceMagicHurt);
    }
    // Thorns and the shield count the blow before defence, the holy armour what defence lets
    // through, before reduction. If defence cuts a blow of 100 to 60, they see 100, 100 and 60.
    if (attacker) {
        reflectThorns(blow, *attacker);
    }
    float damage = afterDefence(blow, m_HeroData);
    wearShield(blow);
    chargeHolyArmour(damage);
    damage = afterReduction(damage, m_HeroData);
    if (damage < 0) {
        engine::logError(" fRealDamage<0!! ");
    }
    if (m_HeroData.m_fLegendHurtLaterRate > 0) {
        // With a rate of 0.3, a loss of 200 takes 140 now and records 60 as both the total and the
        // remainder of the debt.
        const float deferred = damage * m_HeroData.m_fLegendHurtLaterRate;
        m_HurtLaterList.push_back({.objMonster = attacker, .fDmg = deferred, .fCurRemain = deferred});
        damage -= deferred;
    }

    setHp(hp() - damage);
    if (damage > 0) {
        m_HeroData.m_fLegendAirShieldAddAtk = 0;
    }
    HeroHPPiaoZi(damage, NumberColor::White);
    publishHp();
    FlushShieldBar();
    DoRealTimeSkills(m_DictUnderAttackCount, SkillCondition::UnderAttackCount);
}

void Hero::reflectThorns(float damage, Monster& attacker) {
    if (m_HeroData.m_fAttackFeedback + m_HeroData.m_fAtkFeedbackByMaxHP > 0) {
        hitMonster(attacker, thornsDamage(damage, m_HeroData));
    }
}

void Hero::wearShield(float damage) {
    float& shield = m_HeroData.m_fCurShield;
    if (shield <= 0) {
        return;
    }
    // The shield is a share of maximum hit points: at 1000, a blow of 150 takes 0.2 down to 0.05,
    // and one of 300 stops at exactly 0, which the test below relies on.
    shield = std::max(shield - damage / maxHp(), 0.0f);
    if (shield == 0 && m_HeroData.m_iDoShieldBoom == 0) {
        m_HeroData.m_bIsLoseShield = true;
        DoLoseShield();
    }
}

void Hero::DoLoseShield() {
    // Set before the skills run, so that a shield worn out again on their account is not reported
    // a second time.
    m_HeroData.m_iDoShieldBoom = 1;
    CheckAllSkills(SkillCondition::LoseShield);
}

void Hero::chargeHolyArmour(float damage) {
    for (const SkillCfgData& artifact : m_GodArtifact->m_UpdateSkills) {
        if (artifact.m_iCfgID != kHolyArmour) {
            continue;
        }
        const auto parts = artifact.subSkills();
        const auto charge = std::ranges::find_if(
            parts, [](const SkillCfgData& part) { return baseSkillId(part.m_iCfgID) == kHolyArmourChargeBase; });
        if (charge != parts.end()) {
            m_HeroData.m_fGodReduceHurtAmount += damage * charge->m_fPercent;
        }
    }
}

void Hero::heal(float amount) {
    setHp(std::min(hp() + amount, maxHp()));
    HeroHPPiaoZi(amount, NumberColor::Heal);
}

void Hero::LegendDelayHurt() {
    const float seconds = m_HeroData.m_fLegendHurtLaterTime;
    if (seconds < 0) {
        engine::logDebug("m_HeroData.m_fLegendHurtLaterTime <0 错误！！");
    }
    if (seconds <= 0 || m_HeroData.m_fLegendHurtLaterRate <= 0) {
        return;
    }
    for (HurtLater& debt : m_HurtLaterList) {
        // Rolled anew on every call for a debt whose objMonster is empty, which it is from the
        // start if the hit had no monster as its sender.
        if (!debt.objMonster &&
            static_cast<float>(engine::random().integer(0, 101)) < m_HeroData.m_fLegendKillToNonHurtRate * 100) {
            debt.bNonHurt = true;
        }
        setHp(hp() - payInstalment(debt, seconds, engine::time().now()));
    }
    // A remainder below 1 is written off, so no debt lingers on a fraction of a hit point.
    std::erase_if(m_HurtLaterList, [](const HurtLater& debt) { return debt.bNonHurt || debt.fCurRemain < 1; });
}

void Hero::DoUpdateShield() {
    const float now = engine::time().now();
    if (now - m_fUpdateUIShieldTick > kShieldRefillSeconds) {
        m_fUpdateUIShieldTick = now;
        // Adds one m_fShield and stops at the bar's maximum: 0.1 plus 0.2 under a maximum of 0.25
        // gives 0.25.
        m_HeroData.m_fCurShield = std::min(m_HeroData.m_fCurShield + m_HeroData.m_fShield, GetShieldBarMax());
    }
}

void Hero::CheckAirShield() {
    float& bonus = m_HeroData.m_fLegendAirShieldAddAtk;
    const float now = engine::time().now();
    if (m_HeroData.m_fLegendAirShield <= 0) {
        bonus = 0;
    } else if (now - m_fLegendAirShieldTime > 1) {
        // The bonus grows by one step a second at most. OnHit empties it without touching this
        // clock.
        m_fLegendAirShieldTime = now;
        if (bonus < m_HeroData.m_fLegendAirShieldMaxLimit) {
            bonus += m_HeroData.m_fLegendAirShield;
        }
    }
}

// Asking also runs the clock, so this belongs once in a frame. The first call starts the fury and
// lends its damage bonus; later ones count down. The flag stays set when the time runs out, so a
// hero gets one fury per life, until DoRebornNow clears it.
bool Hero::fightsOn() {
    const float furySeconds = m_HeroData.m_fLegendLordsAngerTime;
    if (furySeconds <= 0) {
        return false;
    }
    if (!m_bChgToLordsAngerState) {
        m_bChgToLordsAngerState = true;
        m_fInLordsAngerPasstime = furySeconds;
        contribute(idOf(SkillEID_Attack::LegendTempAddHurt), m_LegendLordsAngerSkillRec);
        m_ParticleManager->DoInvincible(furySeconds);
        return true;
    }
    const bool timeLeft = m_fInLordsAngerPasstime > 0;
    m_fInLordsAngerPasstime -= engine::time().delta();
    return timeLeft;
}

void Hero::Dead() {
    // What fightsOn contributed has to be taken back here, while the flag still tells that it was
    // given; DoRebornNow clears the flag without withdrawing anything.
    if (m_bChgToLordsAngerState) {
        withdraw(idOf(SkillEID_Attack::LegendTempAddHurt), m_LegendLordsAngerSkillRec);
    }
    ResetAllParticle();
    m_Animator->play(kDeathClip);
    m_bDead = true;
    m_fDeadTime = engine::time().now();
    m_objHeroDeadEffect = m_ParticleManager->DoHeroDead(m_HeroData.m_fRebornCD);
    announceAlive(false);

    AchievementRecord& deeds = playerCache().m_achievementRecord;
    ++deeds.iDie;
    deeds.iWin = 0;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);

    publishHp();
    ClearDeath109Data();
}

void Hero::ClearDeath109Data() {
    m_HeroData.m_fDeathCollectHurtValue = 0;
    m_HeroData.m_fTempReduceHurtResetOnReborn = 0;
    ResetSkillPercentAddLimitByProperty(idOf(SkillEID_Defense::TempReduceHurt));
    m_DictSpiritismLimit.clear();
}

void Hero::Reborn() {
    if (m_bDead && engine::time().now() - m_fDeadTime > m_HeroData.m_fRebornCD) {
        DoRebornNow(maxHp());
    }
}

void Hero::DoRebornNow(float fRebornHP) {
    // A living hero is left alone, so a second call cannot reset hit points or announce the
    // rebirth again.
    if (!m_bDead) {
        return;
    }
    m_bDead = false;
    m_bChgToLordsAngerState = false;
    setHp(fRebornHP);
    m_Animator->play(kIdleClip);
    if (m_objHeroDeadEffect) {
        m_objHeroDeadEffect->setActive(false);
    }
    // Sent once m_bDead and the hit points are restored, so listeners find a living hero.
    gameBus().DispatchEvent({EVENT_TARN::HERO_REBORN, this, {}});
    // The hero's card ignores hit points until it knows that the hero lives.
    announceAlive(true);
    publishHp();
}

void Hero::announceAlive(bool alive) {
    const HeroFlag flag{m_iHeroID, alive};
    if (m_iHeroID == HeroIDs::Death) {
        // Its skill button must stay usable.
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SpecialStatue, flag);
    } else {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_HeroStatue, flag);
        // This goes out on rebirth as well; the flag tells which of the two happened.
        UIEventMessage::BroadcastEvent(UIEvent::UIHero_Die, flag);
    }
}

} // namespace game
