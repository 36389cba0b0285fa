// A prototype that play never reaches: advert buffs as hero states, and a spell of fast time.
#pragma once

#include "game/records/skills/skill_cfg_data.h"
#include "game/unreleased/on_demand.h"

namespace game {

struct EventParams;

class ADSBuff : public OnDemand<ADSBuff> {
public:
    static EventParams CreateBuffSkill(CustomSkills_IDs skillId, HighStateType state, float duration);
    static void ADSBuff_Hurt(float duration);
    static void ADSBuff_ReduceHurt(float duration);
    static void ADSBuff_AttackRate(float duration);

    /// Five times the speed for that many real seconds; then the time scale is 1.
    void ADSBuff_GameSpeedUp(float duration);
    void InitTimer(float duration);
    void onUpdate() override;

private:
    static constexpr float m_fTimeSpan = 1;

    bool m_running = false;
    float m_duration = 0;
    float m_fTimer = 0;
    double m_lastTick = 0;
};

} // namespace game
