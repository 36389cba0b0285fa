/*
 * Runs the menu: its buttons open other panels, and the fight button hands the screen to the
 * battle. IsMain records that the menu has not yet given way to the battle; it is set on enabling
 * and cleared only by GamePanelBtnLinsten. GotoGuide relies on it to take the fight button's path
 * from outside, by an event.
 */
#include "game/shell/ui_mainpanel.h"

#include "game/economy/rewards/coins_animation.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/guide_manager.h"
#include "game/shell/online/games_service.h"

namespace game {
namespace {

/// The fight goes on behind the menu and keeps paying, but its coins must not fly across it.
void showCoinFlights(bool shown) {
    // Both steps may find nothing and then do nothing, since the menu is enabled and disabled
    // while scenes come and go.
    if (!CoinsAnimation::Exists()) {
        return;
    }
    // The group is gone already when the menu closes with its scene.
    if (auto* flights = CoinsAnimation::Instance().node().findComponent<engine::CanvasGroup>()) {
        flights->setAlpha(shown ? 1 : 0);
    }
}

} // namespace

REGISTER_COMPONENT(UIMainpanel);

void UIMainpanel::OnInit() {
    id = UIPanelID::ID_MainPanel;
    showMode = UIShowMode::M_Nothing;
    bindClick(this, "FightBtn", &UIMainpanel::GamePanelBtnLinsten);
    bindClick(this, "SetBtn", &UIMainpanel::SettingBtnLinsten);
    bindClick(this, "BookBtn", &UIMainpanel::BookBtnLinsten);
    // The party button shares the hero book's handler, so both open the same panel.
    bindClick(this, "PartyBtn", &UIMainpanel::BookBtnLinsten);
    bindClick(this, "RankBtn", &UIMainpanel::RankBtnLinsten);
    UIEventMessage::AddListenr(UIEvent::UIMain_GotoGuide, this, &UIMainpanel::GotoGuide);
}

void UIMainpanel::onEnable() {
    IsMain = true;
    showCoinFlights(false);
}

void UIMainpanel::onDisable() {
    showCoinFlights(true);
}

void UIMainpanel::onStart() {
    playMusic("BGM/Main");
    UIEventMessage::BroadcastEvent(UIEvent::BufferLevel, false);
}

void UIMainpanel::SettingBtnLinsten() {
    PlayOpenSoundOne();
    showPanel(UIPanelID::ID_Setting);
}

void UIMainpanel::BookBtnLinsten() {
    PlayOpenSoundOne();
    showPanel(UIPanelID::ID_HeroBook);
}

void UIMainpanel::RankBtnLinsten() {
    PlayOpenSoundOne();
    GamesService::ShowLeaderboard(*GamesService::m_LeaderName);
}

void UIMainpanel::GamePanelBtnLinsten() {
    AudioController::restoreFightVolume();
    // Cleared before the event goes out and the panels change, so a UIMain_GotoGuide raised
    // meanwhile finds the menu already left and does not run this a second time.
    IsMain = false;
    UIEventMessage::BroadcastEvent(UIEvent::BufferLevel, true);
    close();
    showPanel(UIPanelID::ID_GamePanel);
    GuideManager::Instance().playTransition();
    playUiSound("UI/interlude");
    playMusic("BGM/Fight");
}

void UIMainpanel::GotoGuide() {
    // Away from the menu the event must change nothing; otherwise the transition and the music
    // would start again in the middle of a fight.
    if (!IsMain) {
        return;
    }
    GamePanelBtnLinsten();
    UIPanelManager::Instance().HideHintPanel();
    // The hero book can have been opened from this menu and would otherwise stay over the battle.
    hidePanel(UIPanelID::ID_HeroBook);
}

} // namespace game
