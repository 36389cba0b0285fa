/*
 * Runs a hero's timed states, from the message that starts one to the undoing of its effect.
 * OnAddState filters the message and HandleAddState sorts it by state number: low states share one
 * slot per type in m_StateList, high states get one entry per skill id in m_DictHighState.
 * DoCheckLowState and DoCheckHighState must be called regularly, because they tick running states
 * and end those whose time is up. Ending relies on the record used at the start, kept in the
 * slot's getSkill or in m_appliedHighStates, so that the same amounts are taken back.
 */
#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/heroes/hero.h"
#include "game/heroes/skills/skill_list.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/floating_number.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The stat is an interval, so a positive percent makes attacks faster: UpdateProperty turns a base
// of 1 with 0.2 into 0.8.
constexpr int kAttackInterval = idOf(HeroPropertyType::Hero_AttackRate);
constexpr int kHolyArmourBurst = 400005201;

/// A high state that is a share of a property for as long as it runs.
struct PropertyState {
    HighStateType state;
    int property;
};

// beginHighState files these shares and endHighState withdraws them, so a plain new row needs no
// case in either switch. The damage state feeds HeroState_Hurt, a sum apart from Hero_Hurt;
// GetTotalHurt adds both.
constexpr std::array kPropertyStates{
    PropertyState{HighStateType::Hero_Hurt, idOf(HeroPropertyType::HeroState_Hurt)},
    PropertyState{HighStateType::Hero_AttackRate, kAttackInterval},
    PropertyState{HighStateType::ReduceHurt, idOf(SkillEID_Defense::ReduceHurt)},
    PropertyState{HighStateType::Taunt, idOf(SkillEID_Defense::Taunt)},
    PropertyState{HighStateType::AddCritValue, idOf(SkillEID_Attack::AddCritValue)},
};

/// A high state that adds its percent straight to a stat.
struct AddedState {
    HighStateType state;
    float HeroMoreData::*stat;
};

// These stats are changed in place with += and -=, with no table behind them here, so each start
// needs exactly one matching end.
constexpr std::array kAddedStates{
    AddedState{HighStateType::GetHurt, &HeroMoreData::m_fDebuffGetHurt},
    AddedState{HighStateType::Hero_CritRate, &HeroMoreData::m_fAdditionCritPercent},
    AddedState{HighStateType::Hero_SuckBlood, &HeroMoreData::m_fAdditionSuckBlood},
};

/// The skills whose states a rune's kills can lengthen.
constexpr std::array kExtendableSkills{
    Skill_IDs::Beast_ZhanHou,   Skill_IDs::Beast_JiYiJingZhan,
    Skill_IDs::Melody_Blessing, Skill_IDs::DunShu_01,
    Skill_IDs::EMo_01,          Skill_IDs::Tang_01,
    Skill_IDs::Tang_03,         Skill_IDs::Rose_BingJia,
};

// Gives null for a state without a row, which callers must test. The pointer leads into the table
// itself, so the table has to outlive it.
template <class Table>
const typename Table::value_type* findStateRow(const Table& table, int state) {
    const auto row = std::ranges::find(table, static_cast<HighStateType>(state), &Table::value_type::state);
    return row == table.end() ? nullptr : &*row;
}

bool isDemonForm(const SkillCfgData& skill) {
    return skill.m_iCfgID == Skill_IDs::EMo_01 || skill.m_iParentID == Skill_IDs::EMo_01;
}

// Crit counts in percent points, hence the 100: a ratio of 0.5 and a percent of 0.2 give 10
// points. Start and end both call this, so the stored record must keep its ratio and percent in
// between.
float candyCritPoints(const SkillCfgData& candy) {
    return candy.m_fConvertRatio * candy.m_fPercent * 100;
}

// Leaves fDoingRecTime alone, so a restarted state still keeps its distance from its last tick.
void startState(StateElement& state, const SkillCfgData& skill, float legendSeconds) {
    state.fStartTime = engine::time().now();
    state.fStillTime = skill.m_fStillTime + skill.m_fAddStillTime;
    state.bIsStateOn = true;
    state.getSkill = skill;
    // Remembers the bonus seconds the hero already has, so that GetLegendAddSkillTime counts just
    // those gained after the start.
    state.fLegendAddStillTimeRec = legendSeconds;
}

/// True once a second.
bool stateTicks(StateElement& state) {
    const float now = engine::time().now();
    if (now - state.fDoingRecTime <= 1) {
        return false;
    }
    // The next second counts from now, not from when the tick was due, so lateness is not made up:
    // after a tick at 1.3 the next comes later than 2.3.
    state.fDoingRecTime = now;
    return true;
}

} // namespace

void Hero::OnAddState(const CBaseEvent& event) {
    const EventParams& message = event.Params;
    const SkillCfgData& skill = message.skill->Skill;
    // An active hero takes invincibility even where acceptsSkill refuses it.
    const bool accepted = acceptsSkill(skill) || (m_bActiveHero && skill.m_iState == HighStateType::Invincible);
    if (accepted && (message.everyone || message.target == &node())) {
        // The message is a reference into the event, so the callback takes its own copy of
        // message.skill and does not rely on the event lasting through the delay.
        nowOrAfter(message.delay, [this, payload = message.skill] { HandleAddState(payload->Skill); });
    }
}

void Hero::HandleAddState(const SkillCfgData& skill) {
    // This runs after any delay, so the check sees the hero as it is when the state would start,
    // not when the message came.
    if (CheckInvincibleAntiDebuff(skill)) {
        return;
    }
    if (skill.m_iState <= idOf(HighStateType::StateHigh_NULL)) {
        beginLowState(skill);
        return;
    }
    // Keyed by skill, not by state: two skills that give the same state run side by side, each
    // with its own time and share.
    StateElement& state = m_DictHighState[skill.m_iSkillID];
    startState(state, skill, m_fLegendAddSkillStillTimeRec);
    state.iSkillID = skill.m_iSkillID;
    state.iParentID = skill.m_iParentID;
    state.iState = skill.m_iState;
    state.fPercent = skill.m_fPercent;
    state.fValue = skill.m_fValue;
    // The same skill never stacks with itself: it only starts its time again.
    if (++state.iCount == 1) {
        // Kept apart from state.getSkill, which each new cast overwrites. A 5 second state cast at
        // 0 and again at 3 applies its effect once and runs out after 8, and the undo still uses
        // the first cast's record.
        beginHighState(state, m_appliedHighStates[skill.m_iSkillID] = skill);
    }
}

bool Hero::hasRunOut(const StateElement& state) {
    return engine::time().now() - state.fStartTime > state.fStillTime + GetLegendAddSkillTime(state);
}

// Seconds that the hero's bonus has grown since this state began: with 2 recorded at the start and
// 3.5 now, an extendable skill gets 1.5 more. Gear skills and skills outside kExtendableSkills get
// none.
float Hero::GetLegendAddSkillTime(const StateElement& state) {
    const SkillCfgData& skill = state.getSkill;
    const float extra = m_fLegendAddSkillStillTimeRec - state.fLegendAddStillTimeRec;
    // A sub-skill is looked up, and its extra time recorded, under its parent's id.
    const int owner = skill.isSubSkill() ? skill.m_iParentID : skill.m_iCfgID;
    if (extra <= 0 || isGearSkill(skill) || std::ranges::count(kExtendableSkills, static_cast<Skill_IDs>(owner)) == 0) {
        return 0;
    }
    // A write inside what looks like a query: each hasRunOut check of an extended state refreshes
    // this entry.
    m_DictEffectAddTime[owner] = extra;
    return extra;
}

void Hero::beginLowState(const SkillCfgData& skill) {
    // The state number is used directly as an index into m_StateList, so a number outside it is
    // logged and dropped here.
    if (skill.m_iState < 0 || skill.m_iState >= std::ssize(m_StateList)) {
        engine::logError("Skill {} gives a hero the state {}, which heroes do not have", skill.m_iCfgID,
                         skill.m_iState);
        return;
    }
    const auto type = static_cast<LowStateType>(skill.m_iState);
    // Immunity is tested before the slot is touched, so a refused state leaves a running one as it
    // was.
    if ((type == LowStateType::Freeze && m_bDontFreeze) || (type == LowStateType::Slow && m_bDontSlow)) {
        return;
    }
    StateElement& state = m_StateList.at(skill.m_iState);
    // This has to come before startState, which overwrites getSkill, the slot's record of what the
    // older slow filed.
    if (type == LowStateType::Slow && state.bIsStateOn) {
        // The slot remembers one source only, so the newer slow replaces the older.
        withdraw(kAttackInterval, state.getSkill);
    }
    startState(state, skill, m_fLegendAddSkillStillTimeRec);

    switch (type) {
    case LowStateType::Stun:
        m_ParticleManager->DoStun(state.fStillTime);
        m_bIsStun = true;
        break;
    case LowStateType::Poison:
        m_ParticleManager->DoPoison(state.fStillTime);
        break;
    case LowStateType::Slow:
        m_ParticleManager->DoSlow(state.fStillTime);
        contribute(kAttackInterval, skill);
        engine::logDebug("LowStateType.Slow, Hero:{}AtkSpeed:{}Slow Rate:{}", m_iHeroID, m_HeroData.m_fAttackRate,
                         skill.m_fPercent);
        break;
    case LowStateType::Freeze:
        engine::logDebug("Hero:[{}],Freeze", m_iHeroID);
        m_ParticleManager->DoFreeze(state.fStillTime);
        // Pairs with the message that carries false in endLowState.
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BanHeroSkill, HeroFlag{m_iHeroID, true});
        break;
    case LowStateType::Blessing:
        engine::logDebug(" LowStateType.Blessing >>> ");
        blessCooldowns(m_HeroSkills, skill.m_fPercent, m_blessedSeconds);
        break;
    default:
        // The others only mark the hero for skill conditions.
        break;
    }
}

void Hero::endLowState(LowStateType type, const StateElement& state) {
    switch (type) {
    case LowStateType::Stun:
        m_bIsStun = false;
        break;
    case LowStateType::Slow:
        // The slot still holds the record that beginLowState filed, so exactly that share is
        // withdrawn.
        withdraw(kAttackInterval, state.getSkill);
        engine::logDebug("reset LowStateType.Slow, Hero:{}AtkSpeed:{}Slow Rate:0", m_iHeroID, m_HeroData.m_fAttackRate);
        break;
    case LowStateType::Freeze:
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BanHeroSkill, HeroFlag{m_iHeroID, false});
        break;
    case LowStateType::Blessing:
        endBlessing(m_HeroSkills, m_Backup_HeroSkills, m_blessedSeconds);
        break;
    default:
        break;
    }
}

void Hero::DoCheckLowState() {
    for (std::size_t slot = 0; slot < m_StateList.size(); ++slot) {
        if (StateElement& state = m_StateList.at(slot); state.bIsStateOn && hasRunOut(state)) {
            state.bIsStateOn = false;
            endLowState(static_cast<LowStateType>(slot), state);
        }
    }
    // Poison is handled after the expiry loop, so one that has just run out does no further
    // damage.
    StateElement& poison = m_StateList.at(idOf(LowStateType::Poison));
    if (poison.bIsStateOn && stateTicks(poison) && hp() > 0) {
        // A share of maximum HP, not of what is left: 0.02 plus 0.01 on a maximum of 1000 costs 30
        // a tick.
        const float loss = (poison.getSkill.m_fPercent + poison.getSkill.m_fAddPercent) * maxHp();
        setHp(hp() - loss);
        HeroHPPiaoZi(loss, NumberColor::White);
    }
}

void Hero::DoCheckHighState() {
    for (auto& [skillId, state] : m_DictHighState) {
        if (!state.bIsStateOn) {
            // Ended states stay in the map and are switched on again by the next cast of their
            // skill.
            continue;
        }
        if (hasRunOut(state)) {
            state.bIsStateOn = false;
            // Without this the next cast would count as a repeat and its effect would not be
            // applied.
            state.iCount = 0;
            endHighState(m_appliedHighStates.at(skillId));
        } else {
            tickHighState(state);
        }
    }
}

// The two tables handle the plain shares first; the switch then adds particles, flags and effects
// of its own, so a state can have both a row and a case. The record is not const because
// openCandyBox writes its draw into it.
void Hero::beginHighState(StateElement& state, SkillCfgData& applied) {
    if (const auto* row = findStateRow(kPropertyStates, applied.m_iState)) {
        contribute(row->property, applied);
    }
    if (const auto* row = findStateRow(kAddedStates, applied.m_iState)) {
        m_HeroData.*row->stat += applied.m_fPercent;
    }

    switch (static_cast<HighStateType>(applied.m_iState)) {
    case HighStateType::Hero_Hurt:
        if (applied.m_iCfgID == kHolyArmourBurst) {
            engine::logDebug("神器 400005 减伤状态");
        }
        break;
    case HighStateType::GetHurt:
        m_ParticleManager->DoGetHurt(state.fStillTime);
        break;
    case HighStateType::ReduceHurt:
        if (applied.m_iBaseID == Skill_IDs::Rose_BingJia) {
            m_ParticleManager->DoBingJia(state.fStillTime);
        }
        break;
    case HighStateType::ReduceSkillCD:
        DirectChgSkillWarp(applied, SkillChange::CoolDown);
        if (applied.m_iCfgID == Skill_IDs::Melody_Blessing) {
            m_HeroData.m_fStateTotalDamageDiscount = 1;
            m_bDoingSkill01 = true;
        }
        break;
    case HighStateType::AOE:
        ChgAllSkillToAOE(applied.m_iSkillID, false);
        m_bEMo_AOE = true;
        // Ticks at once, so a demon form need not wait for the next check to get its damage
        // factor.
        tickHighState(state);
        break;
    case HighStateType::AddCurHP:
        m_ParticleManager->DoHeroAddHP(state.fStillTime);
        break;
    case HighStateType::OpenCandyBox:
        openCandyBox(state, applied);
        break;
    case HighStateType::Invincible:
        m_ParticleManager->DoInvincible(state.fStillTime);
        m_bInvincible = true;
        break;
    case HighStateType::ItemAddAllHurtAndHP:
        beginWarBoost(applied);
        break;
    default:
        break;
    }
}

void Hero::tickHighState(StateElement& state) {
    const bool healingCandy =
        state.iState == HighStateType::OpenCandyBox && state.iCandyBoxType == StateCandyBoxType::AddCurHP;
    if (healingCandy || state.iState == HighStateType::AddCurHP) {
        DoBuffAddCurHP(state);
    } else if (state.iState == HighStateType::AOE && isDemonForm(state.getSkill)) {
        // The factor arrives in a message of its own, which may come after the state.
        m_HeroData.m_fStateTotalDamageDiscount = m_HeroData.m_fSaveSkill01AddAtkRate;
    }
}

void Hero::DoBuffAddCurHP(StateElement& state) {
    if (!stateTicks(state)) {
        return;
    }
    // state.getSkill holds the ratio as it was sent, since openCandyBox changes just the applied
    // record, so the exception for Tang is repeated here. With 1000 maximum HP, a percent of 0.05
    // and a ratio of 0.5, Tang heals 50 and the others 25.
    const bool sharedCandy = state.iState == HighStateType::OpenCandyBox && m_iHeroID != HeroIDs::Tang;
    const float amount = maxHp() * state.fPercent * (sharedCandy ? state.getSkill.m_fConvertRatio : 1);
    // Healing over time may overfill the bar.
    setHp(hp() + amount);
    HeroHPPiaoZi(amount, NumberColor::Heal);
}

// Mirrors beginHighState and must be given the applied record. Healing has no case, because hit
// points already given are kept.
void Hero::endHighState(const SkillCfgData& applied) {
    if (const auto* row = findStateRow(kPropertyStates, applied.m_iState)) {
        withdraw(row->property, applied);
    }
    if (const auto* row = findStateRow(kAddedStates, applied.m_iState)) {
        m_HeroData.*row->stat -= applied.m_fPercent;
    }

    switch (static_cast<HighStateType>(applied.m_iState)) {
    case HighStateType::ReduceSkillCD: {
        // The same record with both amounts at zero is the form that isUndo recognises as taking
        // an effect back.
        SkillCfgData undo = applied;
        undo.m_fPercent = 0;
        undo.m_fValue = 0;
        DirectChgSkillWarp(undo, SkillChange::CoolDown);
        if (applied.m_iSkillID == Skill_IDs::Melody_Blessing) {
            m_HeroData.m_fStateTotalDamageDiscount = 1;
            m_bDoingSkill01 = false;
        }
        break;
    }
    case HighStateType::AOE:
        ChgAllSkillToAOE(applied.m_iSkillID, true);
        m_bEMo_AOE = false;
        if (isDemonForm(applied)) {
            engine::logDebug("恶魔攻击力折算率恢复为1");
            m_HeroData.m_fStateTotalDamageDiscount = 1;
        }
        break;
    case HighStateType::OpenCandyBox:
        if (applied.m_iCandyBoxType == StateCandyBoxType::AddAttackSpeed) {
            withdraw(kAttackInterval, applied);
        } else if (applied.m_iCandyBoxType == StateCandyBoxType::AddCritValue) {
            m_HeroData.m_fAdditionCritValue -= candyCritPoints(applied);
        }
        break;
    case HighStateType::Invincible:
        m_bInvincible = false;
        break;
    case HighStateType::ItemAddAllHurtAndHP:
        endWarBoost(applied);
        break;
    default:
        break;
    }
}

void Hero::openCandyBox(StateElement& state, SkillCfgData& applied) {
    // The confectioner eats a whole sweet; the others get the share that it hands out.
    if (m_iHeroID == HeroIDs::Tang) {
        applied.m_fConvertRatio = 1;
    }
    // The draw goes into both records: tickHighState reads the state's copy to find a healing
    // sweet, endHighState the applied copy to know what to undo.
    applied.m_iCandyBoxType =
        static_cast<StateCandyBoxType>(engine::random().integer(0, idOf(StateCandyBoxType::EndofBox)));
    state.iCandyBoxType = applied.m_iCandyBoxType;

    switch (applied.m_iCandyBoxType) {
    case StateCandyBoxType::AddAttackSpeed:
        contribute(kAttackInterval, applied);
        m_ParticleManager->DoHeroAddAttackRate(state.fStillTime);
        break;
    case StateCandyBoxType::AddCritValue:
        m_HeroData.m_fAdditionCritValue += candyCritPoints(applied);
        m_ParticleManager->DoHeroAddCritRate(state.fStillTime);
        break;
    default:
        m_ParticleManager->DoHeroAddHP(state.fStillTime);
        break;
    }
}

void Hero::beginWarBoost(const SkillCfgData& skill) {
    m_HeroData.m_fWarItemAddHurtAndHP = skill.m_fPercent;
    // Computed before contribute, while the maximum still lacks this boost. The percent is a
    // factor, so 1.2 on a maximum of 1000 takes 500 hit points to 700, then limited by the new
    // maximum.
    const float boostedHp = hp() + (skill.m_fPercent - 1) * UIGetAddMaxHP();
    contribute(idOf(SkillEID_Gain::AddMaxHP), skill);
    setHp(std::min(boostedHp, maxHp()));
    publishHp();
}

void Hero::endWarBoost(const SkillCfgData& skill) {
    m_HeroData.m_fWarItemAddHurtAndHP = 1;
    withdraw(idOf(SkillEID_Gain::AddMaxHP), skill);
    // The boost is withdrawn first, so maxHp() is the lower maximum again. With 1.2 and 1000, 700
    // hit points fall to 500, while 150 would give -50 and become 1, so losing the boost does not
    // bring the hero below zero.
    const float left = hp() - (skill.m_fPercent - 1) * maxHp();
    setHp(left < 0 ? 1 : std::min(left, maxHp()));
}

} // namespace game
