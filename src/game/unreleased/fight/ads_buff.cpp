/*
 * Sends advert buffs out as events and runs a spell of fast time. A buff is a skill record built
 * on the spot and dispatched on the game bus, so nothing here touches a hero directly. The
 * speed-up sets the engine's time scale and then leaves it to `onUpdate`, which polls a
 * `RealTimeInfo` on the same node and puts the scale back.
 */
#include "game/unreleased/fight/ads_buff.h"

#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/unreleased/leftovers/real_time_info.h"

namespace game {
namespace {

constexpr float kAdvertTimeScale = 5;

void giveAdvertState(CustomSkills_IDs skillId, HighStateType state, float duration) {
    gameBus().DispatchEvent(
        {EVENT_TARN::ON_HERO_AddState, nullptr, ADSBuff::CreateBuffSkill(skillId, state, duration)});
}

} // namespace

REGISTER_COMPONENT(ADSBuff);

// One id serves as both configuration and skill id, and level 1 of 1 leaves no further level. The
// target type and `everyone` both address the whole side.
EventParams ADSBuff::CreateBuffSkill(CustomSkills_IDs skillId, HighStateType state, float duration) {
    SkillCfgData skill;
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
    // The scale is set, not multiplied, so a second call during a spell keeps it at 5 instead of
    // reaching 25.
    engine::time().setScale(kAdvertTimeScale);
    InitTimer(duration);
}

// A repeated call finds the component already on the node and starts it again with the new
// duration, so two spells do not add up.
void ADSBuff::InitTimer(float duration) {
    m_timer = node().getOrAdd<RealTimeInfo>();
    m_timer->m_fSetTime = duration;
    m_timer->InitTimer();
}

void ADSBuff::onUpdate() {
    if (m_timer && m_timer->m_fTimer >= m_timer->m_fSetTime) {
        // Letting go of the handle makes the reset happen once; otherwise each later update would
        // force the scale to 1 again.
        m_timer = {};
        engine::time().setScale(1);
    }
}

} // namespace game
