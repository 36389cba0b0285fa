// A prototype that play never reaches: advert buffs as hero states, and a spell of fast time.
#pragma once

#include "game/records/skills/skill_cfg_data.h"
#include "game/unreleased/on_demand.h"

namespace game {

class RealTimeInfo;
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
    /// Empty unless it is counting.
    engine::Handle<RealTimeInfo> m_timer;
};

} // namespace game
