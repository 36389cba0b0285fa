// What skills leave on a monster: timed states, lasting weaknesses and direct cuts of its health.
#include "game/monsters/monster.h"

#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/monster_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kStateTick = 1;
constexpr float kStunMarkLingers = 0.3f;
constexpr float kWeaknessMarkTime = 99;
constexpr float kTauntMarkTime = 3;

// Restarts the clock of a state that is already on. fTotalDmg and fDoingRecTime are left alone, so
// a renewal by itself resets neither the damage counted so far nor the rhythm of the ticks.
void switchOn(StateElement& state, const SkillCfgData& skill, Hero* hero) {
    state.bIsStateOn = true;
    state.fStartTime = engine::time().now();
    state.fStillTime = skill.m_fStillTime;
    state.fPercent = skill.m_fPercent;
    state.getHero = hero;
    state.getSkill = skill;
}

/// Switches a state off when its time is up, and says whether it just did.
bool expires(StateElement& state) {
    // The last moment still counts: switched on at 10 for 3 seconds, a state holds at 13 and goes
    // off at the first check after that. Only that check returns true.
    if (!state.bIsStateOn || state.fStillTime >= engine::time().now() - state.fStartTime) {
        return false;
    }
    state.bIsStateOn = false;
    return true;
}

bool tickIsDue(StateElement& state) {
    const float now = engine::time().now();
    // A long gap yields one tick, not several, because the time of the last tick is simply set to
    // now.
    if (!state.bIsStateOn || now - state.fDoingRecTime <= kStateTick) {
        return false;
    }
    state.fDoingRecTime = now;
    return true;
}

float strengthOf(const SkillCfgData& skill) {
    return skill.m_fPercent + skill.m_fAddPercent;
}

} // namespace

void Monster::OnAddState(const CBaseEvent& event) {
    if (!isAddressed(event.Params)) {
        return;
    }
    const SkillCfgData& skill = event.Params.skill->Skill;
    if (event.Params.delay > 0) {
        startRoutine(addStateAfter(event.Params.delay, skill, event.senderAs<Hero>()));
    } else {
        HandleAddState(skill, event.senderAs<Hero>());
    }
}

// Takes the skill by value and the hero as a handle, because the event may be gone when the wait
// ends. The monster may have died meanwhile, hence the test after it.
engine::Routine Monster::addStateAfter(float delay, SkillCfgData skill, engine::Handle<Hero> hero) {
    co_await engine::seconds(delay);
    if (!m_bDead) {
        HandleAddState(skill, hero.get());
    }
}

void Monster::HandleAddState(const SkillCfgData& skill, Hero* hero) {
    // High states are filed by skill id, so different skills run side by side and the same one
    // renews its entry. Low states are told apart by type alone. A number in neither range is
    // ignored.
    if (skill.m_iState > idOf(HighStateType::StateHigh_NULL)) {
        StateElement& high = m_DictHighState[skill.m_iSkillID];
        switchOn(high, skill, hero);
        high.iSkillID = skill.m_iSkillID;
        high.iState = skill.m_iState;
    } else if (skill.m_iState > 0 && skill.m_iState < kLowStateCount) {
        beginLowState(static_cast<LowStateType>(skill.m_iState), skill, hero);
    }
}

void Monster::beginLowState(LowStateType type, const SkillCfgData& skill, Hero* hero) {
    switchOn(state(type), skill, hero);
    const float seconds = skill.m_fStillTime;
    switch (type) {
    case LowStateType::Stun:
        m_ParticleManager->DoStun(seconds + kStunMarkLingers);
        break;
    case LowStateType::Poison:
        DoPoison(skill, hero);
        break;
    case LowStateType::LegendPoison:
        DoLegendPoison(skill);
        break;
    case LowStateType::Bleed:
        m_ParticleManager->DoBleed(seconds);
        break;
    case LowStateType::LegendFreeze:
        // The amount is stored by HandleAddProperty(); if it arrives after the freeze has begun,
        // DoCheckLowState() picks it up while the freeze lasts.
        m_fLegendFreezeMoreAtkPercent = m_fLegendFreezeMoreAtkRec;
        [[fallthrough]];
    case LowStateType::Freeze:
        m_ParticleManager->DoFreeze(seconds);
        break;
    default:
        break;
    }
}

void Monster::DoPoison(const SkillCfgData& skill, Hero* hero) {
    // A renewed plain poison starts again with its full damage cap.
    state(LowStateType::Poison).fTotalDmg = 0;
    m_ParticleManager->DoPoison(skill.m_fStillTime);
    spreadPoison(skill, hero);
}

/// Unlike plain poison, a renewal keeps the damage that counts against its cap.
void Monster::DoLegendPoison(const SkillCfgData& skill) {
    m_ParticleManager->DoPoison(skill.m_fStillTime);
}

void Monster::spreadPoison(SkillCfgData skill, Hero* hero) {
    if (skill.m_fInfect <= 0) {
        return;
    }
    engine::logDebug("毒液传染概率：{}", skill.m_fInfect);
    const int roll = engine::random().integer(0, 100);
    if (static_cast<float>(roll) > skill.m_fInfect * 100) {
        return;
    }
    engine::logDebug("开始传染：{}", roll);
    skill.m_fInfect = 0; // The infected spread it no further.
    const auto poison = std::make_shared<Skill_Param>(Skill_Param{skill, m_MonsterData.m_BaseData.m_iID, {}});
    for (const auto& other : m_GameCtrl->m_MonsterManager->GetInfectMonster(node())) {
        gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_AddState,
                                 hero,
                                 {.skill = poison, .target = other->node(), .delay = skill.m_fStartDelay}});
    }
}

void Monster::DoCheckLowState() {
    // The two legend states come before the sweep at the end because the sweep ignores what
    // expires() returns: a state it had already switched off would no longer report true here, and
    // its cleanup would be missed.
    if (expires(state(LowStateType::LegendPoison))) {
        m_MonsterData.m_fTempAtkDownPercent = 0;
        state(LowStateType::LegendPoison).fTotalDmg = 0;
    }
    if (expires(state(LowStateType::LegendFreeze))) {
        m_fLegendFreezeMoreAtkRec = 0;
        m_fLegendFreezeMoreAtkPercent = 0;
    } else if (isIn(LowStateType::LegendFreeze)) {
        m_fLegendFreezeMoreAtkPercent = m_fLegendFreezeMoreAtkRec;
    }
    for (StateElement& slot : m_StateList) {
        expires(slot);
    }
}

/// A tick only wounds; the next one finds the monster at zero and credits the state's hero with the kill.
bool Monster::survivesTick(StateElement& state) {
    if (hp() <= 0) {
        Dead(state.getHero.get());
    }
    return !m_bDead;
}

void Monster::DoingLowState() {
    for (const LowStateType type : {LowStateType::Poison, LowStateType::LegendPoison}) {
        StateElement& poison = state(type);
        if (!tickIsDue(poison)) {
            continue;
        }
        if (type == LowStateType::LegendPoison) {
            // The attack cut is therefore set by the first tick, not by the start of the poison.
            m_MonsterData.m_fTempAtkDownPercent = m_fLegendPoisonAtkDownRec;
        }
        if (!survivesTick(poison)) {
            return;
        }
        // The cap is tested before the wound, so the last tick may pass it: with a cap of 2000 and
        // 600 a tick, four ticks land and make 2400. Once its hero is gone, the poison deals no
        // more damage.
        if (poison.getHero && poison.fTotalDmg < poison.getHero->GetTotalHurt(false) * poison.getSkill.m_fMaxPercent) {
            const float damage = maxHp() * strengthOf(poison.getSkill);
            poison.fTotalDmg += damage;
            loseHealth(damage);
        }
    }
}

void Monster::CheckHighStateAndDoing() {
    for (auto& [skillId, high] : m_DictHighState) {
        expires(high);
        if (high.iState == HighStateType::Hero_HurtOnce && tickIsDue(high)) {
            if (!survivesTick(high)) {
                return;
            }
            // A share of the health that is left, not of the maximum: 1000 at a strength of 0.1
            // loses 100, then 90.
            loseHealth(hp() * strengthOf(high.getSkill));
        }
    }
}

void Monster::OnAddProperty(const CBaseEvent& event) {
    if (isAddressed(event.Params)) {
        startRoutine(addPropertyLater(event.Params.skill->Skill));
    }
}

engine::Routine Monster::addPropertyLater(SkillCfgData skill) {
    co_await engine::seconds(skill.m_fStartDelay);
    HandleAddProperty(skill);
}

void Monster::HandleAddProperty(const SkillCfgData& skill) {
    switch (skill.m_iProperty) {
    case idOf(SkillEID_Attack::GetHurt):
        DoGetHurt(skill);
        break;
    case idOf(SkillEID_Attack::PoisonClose):
        DoPoisonClose(skill);
        break;
    case idOf(SkillEID_Attack::LegendFreezeMoreAtk):
        m_fLegendFreezeMoreAtkRec = skill.m_fPercent;
        break;
    case idOf(SkillEID_Defense::ReduceAttackRate):
        DoReductAtkRate(skill);
        break;
    case idOf(SkillEID_Defense::LegendPoisonAtkDown):
        m_fLegendPoisonAtkDownRec = skill.m_fPercent;
        break;
    default:
        break;
    }
}

void Monster::DoGetHurt(const SkillCfgData& skill) {
    m_MonsterData.m_fDebuffGetHurt += skill.m_fPercent;
    m_ParticleManager->DoGetHurt(kWeaknessMarkTime);
}

void Monster::DoReductAtkRate(const SkillCfgData& skill) {
    // Repeated calls multiply: 0.1 twice gives 1.21, not 1.2.
    m_MonsterData.m_fAttackRate *= 1 + skill.m_fPercent;
}

void Monster::DoPoisonClose(const SkillCfgData& skill) {
    StateElement& poison = state(LowStateType::Poison);
    if (poison.bIsStateOn) {
        const float elapsed = engine::time().now() - poison.fStartTime;
        hp() -= maxHp() * elapsed * strengthOf(skill);
        // Moving the start back brings the end closer: a 5-second poison begun at 10 and closed at
        // 12 costs 2 seconds' worth of health at once, and then runs out at 13 instead of 15.
        poison.fStartTime -= elapsed;
    }
}

void Monster::OnDownHP(const CBaseEvent& event) {
    if (isAddressed(event.Params)) {
        // The smaller cut wins: 0.2 of 1000 is 200, but a maxCut of 150 makes it 150.
        loseHealth(std::min(event.Params.maxCut, event.Params.hpShare * maxHp()));
    }
}

void Monster::OnShowTauntIcon(const CBaseEvent& /*event*/) {
    // There is no check of the address here: each living monster that hears the event shows the
    // mark.
    if (isAlive()) {
        m_ParticleManager->DoTaunt(kTauntMarkTime);
    }
}

} // namespace game
