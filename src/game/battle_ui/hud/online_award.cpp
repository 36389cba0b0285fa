/*
 * Counts real seconds down to the next gift and then enables a button, whose click opens the popup
 * that pays. The award number, shared through UIGamePanel, sets each wait and is raised after the
 * popup opens. Once it passes the last award the widget is hidden and the count rests at zero.
 */
#include "game/battle_ui/hud/online_award.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/battle_ui/hud/ui_game_panel.h"
#include "game/economy/rewards/ui_dragon_popup_panel.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/text/countdown_text.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kAwardCount = 4;
constexpr int kAwardWait = 1200;
constexpr int kExtraWaitPerAward = 6;

} // namespace

REGISTER_COMPONENT(OnlineAward);

void OnlineAward::configure(engine::Attributes& attributes) {
    m_widget = attributes.node("widget");
}

void OnlineAward::onStart() {
    m_widget->get<engine::Button>("Btn").onClick.add(this, &OnlineAward::collect);
    AwardTimeCount();
}

void OnlineAward::AwardTimeCount() {
    // The first award waits 1 * 6 + 1200 = 1206 seconds, the fourth 1224.
    m_iTempTime = *UIGamePanel::m_iAwardFlag * kExtraWaitPerAward + kAwardWait;
    m_sinceLastSecond = 0;
    redraw();
}

void OnlineAward::onUpdate() {
    if (m_iTempTime == 0) {
        return;
    }
    // Time away is not time online.
    m_sinceLastSecond += std::min(engine::time().realDelta(), 1.0f);
    // A frame adds at most one second, so one step per frame keeps up, and the remainder carries
    // over.
    if (m_sinceLastSecond >= 1) {
        m_sinceLastSecond -= 1;
        --m_iTempTime;
        redraw();
    }
}

void OnlineAward::redraw() {
    const bool ready = m_iTempTime == 0;
    m_widget->get<engine::Text>("Btn/Text").setText(ready ? "" : clockText(m_iTempTime));
    m_widget->get<engine::Button>("Btn").setInteractable(ready);
    m_widget->at("bg").setActive(ready);
}

void OnlineAward::collect() {
    engine::logInfo("获得了在线奖励资源！！！");
    // The popup pays by the current award number as it opens.
    *UIDragonPopupPanel::m_iFlag = UIDragonPopupPanel::kOnlineAwardRow;
    showPanel(UIPanelID::ID_DragonPopupPanel);
    if (++*UIGamePanel::m_iAwardFlag > kAwardCount) {
        m_widget->setActive(false);
    } else {
        AwardTimeCount();
    }
}

} // namespace game
