/*
 * Grants timed boosts in two ways. The hurt, reduced hurt and attack rate boosts are packed as a
 * skill with a state and sent over the game bus, and no time is kept for them here. The speed
 * boost sets the global time scale, and `onUpdate` counts it down and sets the scale back.
 */
#include "game/unreleased/leftovers/ads_buff.h"

#include "engine/engine.h"
#include "game/frame/event_manager.h"

namespace game {
namespace {

void giveAdvertState(CustomSkills_IDs skillId, HighStateType state, float duration) {
    gameBus().DispatchEvent(
        {EVENT_TARN::ON_HERO_AddState, nullptr, ADSBuff::CreateBuffSkill(skillId, state, duration)});
}

} // namespace

REGISTER_COMPONENT(ADSBuff);

EventParams ADSBuff::CreateBuffSkill(CustomSkills_IDs skillId, HighStateType state, float duration) {
    SkillCfgData skill;
    // The same number serves as configuration id and skill id.
    skill.m_iCfgID = skill.m_iSkillID = idOf(skillId);
    skill.m_bIsActive = true;
    skill.m_iLv = skill.m_iMaxLv = 1;
    skill.m_iTargetType = SkillTargetType::AllOurSide;
    skill.m_iState = idOf(state);
    skill.m_fStillTime = duration;
    return {.skill = std::make_shared<Skill_Param>(Skill_Param{.Skill = skill}), .everyone = true};
}

void ADSBuff::ADSBuff_Hurt(float duration) {
    giveAdvertState(CustomSkills_IDs::ID_ADS_Hurt, HighStateType::Hero_Hurt, duration);
}

void ADSBuff::ADSBuff_ReduceHurt(float duration) {
    giveAdvertState(CustomSkills_IDs::ID_ADS_ReduceHurt, HighStateType::ReduceHurt, duration);
}

void ADSBuff::ADSBuff_AttackRate(float duration) {
    giveAdvertState(CustomSkills_IDs::ID_ADS_AttackRate, HighStateType::Hero_AttackRate, duration);
}

void ADSBuff::ADSBuff_GameSpeedUp(float duration) {
    engine::time().setScale(5);
    InitTimer(duration);
}

void ADSBuff::InitTimer(float duration) {
    // A second call while the timer runs starts the count again from zero.
    m_running = true;
    m_duration = duration;
    m_fTimer = 0;
    m_lastTick = engine::time().preciseRealNow();
}

void ADSBuff::onUpdate() {
    if (!m_running) {
        return;
    }
    // A duration of 3 ends on the first update after the third tick, and 2.5 also takes three. The
    // count uses the real clock, since the raised time scale would otherwise cut the boost short.
    if (m_fTimer >= m_duration) {
        m_running = false;
        engine::time().setScale(1);
    } else if (engine::time().preciseRealNow() - m_lastTick > m_fTimeSpan) {
        m_lastTick = engine::time().preciseRealNow();
        m_fTimer += 1;
        engine::logError("m_fTimer:{}", m_fTimer);
    }
}

} // namespace game
