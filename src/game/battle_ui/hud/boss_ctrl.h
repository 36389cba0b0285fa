// The boss's countdown, with one button to leave the boss and one to challenge it again.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class BossCtrl : public engine::Component {
public:
    /// Game seconds that a boss stays.
    static constexpr float kBossTime = 70;
    static constexpr const char* kBossMusic = "BGM/Boss";

    void onCreate() override;
    void onUpdate() override;

    /// Starts the countdown, stretched by the time factor.
    void SetBossTime(float cd);

private:
    void LeaveBossBtnLinsten();
    void KillBossBtnLnisten();
    void BossDie();
    void SetTimePer(float value);
    void offer(engine::Node& button);

    engine::Handle<engine::Node> m_LeaveBossBtn;
    engine::Handle<engine::Node> m_KillBossBtn;
    engine::Handle<engine::Image> m_BosTime;
    engine::TaskHandle m_pendingButton;
    float m_fNextTime = 0;
    float m_Bosstimer = 0;
    bool IsCountDown = false;
    /// Since a boss last died.
    int m_TimeOverCount = 0;
    float m_TimePer = 1;
};

} // namespace game
