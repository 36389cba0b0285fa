/*
 * Times a hero's attacks and works out what they deal. SearchMonster picks the target, and FireA,
 * called again and again, chooses between swinging and idling, with m_fAttackPassTime as its
 * clock. DoAttack settles the damage and the stolen life at the start of the swing, then
 * PostAtkMsgDelay sends the finished figure over the event bus when the swing lands. DoAttack
 * turns back without a target, so SearchMonster has to have found one first.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/damage_formulas.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_clips.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/floating_number.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

/// From the start of the swing to the blow.
constexpr float kSwingSeconds = 0.3f;
constexpr float kRoseSwingSeconds = 0.5f;
/// The bomber's shot then flies for this long.
constexpr float kBombFlightSeconds = 0.5f;
/// Every attack deals up to this many percent more or less.
constexpr int kVariancePercent = 6;

} // namespace

std::vector<engine::Handle<Monster>>& Hero::MonsterAttackList() const {
    return m_GameCtrl->m_MonsterManager->m_MonsterList;
}

void Hero::SearchMonster() {
    auto& monsters = MonsterAttackList();
    std::erase_if(monsters, [](const engine::Handle<Monster>& monster) { return !monster || !monster->isAlive(); });

    const Monster* target = m_TargetMonster.get();
    // A boss stays the target while its node is active, even at a moment when isAlive says no, so
    // the hero does not switch to another monster then.
    const bool keep = target && (target->m_bIsBoss ? target->node().isActive() : target->isAlive());
    if (!keep && !monsters.empty()) {
        m_TargetMonster = monsters[engine::random().index(monsters.size())];
    }
}

void Hero::FireA() {
    if (m_bDoingReleaseSkill) {
        return;
    }
    // Returning here leaves m_fAttackPassTime as it is, so time spent frozen does not bring the
    // next attack closer.
    if (hasState(LowStateType::Freeze)) {
        m_Animator->play(kIdleClip);
        return;
    }
    // The interval only counts between clips, so a clip's length adds to it.
    if (m_Animator->normalizedTime() <= 1 && !m_Animator->isPlaying(kIdleClip)) {
        return;
    }
    const bool fighting = !MonsterAttackList().empty();
    if (fighting && (m_fAttackPassTime == kAttackAtOnce || m_fAttackPassTime > m_HeroData.m_fAttackRate)) {
        DoAttack();
        // The count restarts even if DoAttack turned back because of a stun, so the hero then
        // waits a whole interval again.
        m_fAttackPassTime = 0;
    } else {
        DoIdle();
    }
    if (fighting) {
        m_fAttackPassTime += engine::time().delta();
    }
}

void Hero::DoIdle() {
    if (!m_Animator->isPlaying(kIdleClip) || m_Animator->normalizedTime() > 1) {
        m_Animator->play(kIdleClip);
    }
}

void Hero::DoAttack() {
    if (m_bIsStun || !m_TargetMonster || m_TargetMonster->m_bDead) {
        return;
    }
    Monster& target = *m_TargetMonster;
    CheckHurtRestore();
    DoAttackTheSame();
    DoRealTimeSkills(m_DictAttackCount, SkillCondition::AttackCount);

    float damage = GetTotalHurt(false);
    const bool crit = rollCrit();
    if (crit) {
        DoRealTimeSkills(m_DictCritAttackCount, SkillCondition::CritAttackCount);
        ++playerCache().m_achievementRecord.iCrit;
        damage = criticalDamage(damage, m_HeroData);
    }
    // Added after the critical multiplier, so the extra is not multiplied: a blow of 100 that a
    // critical makes 200 and an extra of 50 come to 250, and a roll of -6 below leaves 235.
    damage += DoMoreAtk();
    damage *= 1 + static_cast<float>(engine::random().integer(-kVariancePercent, kVariancePercent + 1)) / 100;
    stealLife(damage, target);

    PlayAttackAnim(target);
    if (m_bEMo_AOE) {
        for (const auto& monster : MonsterAttackList()) {
            PlayAttackAnim(*monster);
        }
    }
    PostAtkMsgDelay(target, damage, crit);

    m_WatchAttack.iLastHashCode = target.instanceId();
    // Cleared after the last GetTotalHurt call of the attack, so the blow, the extra and the
    // cloak's limit are worked out before the rate is dropped.
    m_HeroData.m_fOnceHurtRate = 0;
    ++m_HeroRec.iTotalAttackFromStartGame;
}

// Rolls 0.00 to 99.99 against a rate in percent. At a rate of 25.5 the numbers 0 to 2549 succeed,
// which is 2550 of 10000, and a rate of 100 cannot fail.
bool Hero::rollCrit() {
    constexpr int kHundredthsOfAPercent = 10000;
    return static_cast<float>(engine::random().integer(0, kHundredthsOfAPercent)) / 100 < GetTotalCritRate();
}

// Each source rolls for itself, so several can add to one attack: with a total of 200, shares of
// 0.5 and 0.25 that both succeed give 150.
float Hero::DoMoreAtk() {
    float extra = 0;
    for (const auto& [key, source] : m_DictPropertyAdded.entries(idOf(SkillEID_Attack::MoreAtk))) {
        // A source that was withdrawn keeps its chance but has nothing to add.
        if (source.fTotalAddPercent != 0 && engine::random().integer(0, 101) < engine::toInt(source.fRate * 100)) {
            extra += GetTotalHurt(false) * source.fTotalAddPercent;
            if (m_iHeroID == HeroIDs::DiJing) {
                m_ParticleManager->DoDiJing02();
            }
        }
    }
    return extra;
}

void Hero::stealLife(float damage, Monster& target) {
    const float stolen = damage * m_HeroData.m_fSuckBlood + damage * m_HeroData.m_fAdditionSuckBlood;
    if (stolen <= 0) {
        return;
    }
    // Taken before setHp, since the cap hides the surplus afterwards. At 90 of 100 hit points, 15
    // stolen heals 10, counts as overflow, and is still shown as 15.
    const bool overflows = hp() + stolen > maxHp();
    setHp(std::min(hp() + stolen, maxHp()));

    // The vampire's cloak turns healing that is not needed into a bite out of the target.
    if (overflows && m_Holy509Rate > 0 && m_Holy509Percent > 0 &&
        static_cast<float>(engine::random().integer(0, 100)) < m_Holy509Rate * 100) {
        gameBus().DispatchEvent({EVENT_TARN::On_Monster_DownHP,
                                 this,
                                 {.target = target.node(),
                                  .hpShare = m_Holy509Percent,
                                  .maxCut = GetTotalHurt(false) * m_Holy509MaxLimit}});
    }
    if (stolen > 1) {
        HeroHPPiaoZi(stolen, NumberColor::Heal);
    }
}

void Hero::PostAtkMsgDelay(Monster& target, float damage, bool crit) {
    const EventParams hit{.damage = damage,
                          .target = target.node(),
                          .delay = m_iHeroID == HeroIDs::DiJing ? kBombFlightSeconds : 0,
                          .everyone = m_bEMo_AOE,
                          .crit = crit};
    // The victim is held by handle and tested again, because it may die or vanish during the
    // swing. DiJing's event leaves after 0.3 seconds and carries another 0.5 as its delay.
    nowOrAfter(m_iHeroID == HeroIDs::Rose ? kRoseSwingSeconds : kSwingSeconds,
               [this, hit, victim = engine::Handle<Monster>(target)] {
                   if (victim && victim->m_MonsterData.m_BaseData.m_fHP > 0) {
                       gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit, this, hit});
                   }
               });
}

} // namespace game
