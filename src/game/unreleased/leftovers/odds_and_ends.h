// Prototypes that play never reaches, each too small for a file of its own.
#pragma once

#include "game/frame/singleton.h"

namespace game {

/// Logs each real second until `m_fSetTime` of them have passed.
class RealTimeInfo : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override { InitTimer(); }
    void onUpdate() override;
    void InitTimer();

    float m_fSetTime = 0;
    float m_fTimer = 0;

private:
    static constexpr float m_fTimeSpan = 1;

    double m_fCurTime = 0;
};

class PlayerData : public MonoSingleton<PlayerData> {
public:
    float m_GoldValue = 10000;
    float m_DiamondValue = 10000;
};

struct LevelAwardData {
    int m_AwardLevel = 0;
    int m_IsActive = 0;
    float m_Upexpend = 0;
    float m_AddHp = 0;
    float m_AddDmg = 0;
    int m_AddSkillCount = 0;
    float m_HalidomDmg = 0;
};

/// The place for a halidom table that was never made.
class CfgHoly : public engine::Component {};

} // namespace game
