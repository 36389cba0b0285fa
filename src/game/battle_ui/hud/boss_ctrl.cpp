/*
 * Runs the countdown of a boss fight and swaps the leave button with the challenge button.
 * SetBossTime starts it, onUpdate drains the bar, and an empty bar takes the same path as a tap on
 * the leave button. The time factor is read only when a countdown starts, so it has to be set
 * before that.
 */
#include "game/battle_ui/hud/boss_ctrl.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr float kButtonDelay = 0.5f;
constexpr int kTimeoutsWorthReporting = 3;

} // namespace

REGISTER_COMPONENT(BossCtrl);

void BossCtrl::onCreate() {
    m_LeaveBossBtn = node().at("LevelBossBtn");
    m_KillBossBtn = node().at("KillBossBtn");
    m_BosTime = node().get<engine::Image>("BossTime/slider");
    m_LeaveBossBtn->get<engine::Button>().onClick.add(this, &BossCtrl::LeaveBossBtnLinsten);
    m_KillBossBtn->get<engine::Button>().onClick.add(this, &BossCtrl::KillBossBtnLnisten);

    UIEventMessage::AddListenr(UIEvent::UIGamePanel_BossDie, this, &BossCtrl::BossDie);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_SetTimePer, this, &BossCtrl::SetTimePer);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_SetBossInfo, this, &BossCtrl::SetBossTime);
}

void BossCtrl::SetBossTime(float cd) {
    m_BosTime->node().parent()->setActive(true);
    m_BosTime->setFill(1);
    offer(*m_LeaveBossBtn);
    // With a factor of 2, 70 seconds become 140. Changing the factor later does not touch a
    // running countdown.
    m_Bosstimer = m_TimePer * cd;
    m_fNextTime = 0;
    IsCountDown = true;
}

void BossCtrl::onUpdate() {
    if (!IsCountDown) {
        return;
    }
    m_fNextTime += engine::time().delta();
    m_BosTime->setFill((m_Bosstimer - m_fNextTime) / m_Bosstimer);
    if (m_BosTime->fill() > 0) {
        return;
    }
    // Leaving by the button is not counted. From the third timeout on, each one is reported until
    // a boss dies and the count returns to 0.
    if (++m_TimeOverCount >= kTimeoutsWorthReporting) {
        GameDateManager::Instance().BossAgain();
    }
    LeaveBossBtnLinsten();
}

void BossCtrl::LeaveBossBtnLinsten() {
    m_BosTime->node().parent()->setActive(false);
    IsCountDown = false;
    AudioController::Instance().SoundStop(kBossMusic);
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_LeaveBoss);
    offer(*m_KillBossBtn);
}

void BossCtrl::KillBossBtnLnisten() {
    playFightSound(kBossMusic);
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_EnterBoss);
    SetBossTime(kBossTime);
}

/// Both buttons share a place; the pause keeps a double tap from undoing itself.
void BossCtrl::offer(engine::Node& button) {
    m_LeaveBossBtn->setActive(false);
    m_KillBossBtn->setActive(false);
    // Without this, a button still waiting from an earlier call could appear beside the new one.
    m_pendingButton.stop();
    m_pendingButton = callAfter(kButtonDelay, [shown = engine::Handle(button)] { shown->setActive(true); });
}

void BossCtrl::BossDie() {
    AudioController::Instance().SoundStop(kBossMusic);
    m_TimeOverCount = 0;
    node().setActive(false);
}

void BossCtrl::SetTimePer(float value) {
    // Zero or less means no stretching, which also keeps the factor from making the divisor in
    // onUpdate zero.
    m_TimePer = value > 0 ? value : 1;
}

} // namespace game
