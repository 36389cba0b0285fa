/*
 * Connects the toggles and buttons of the settings window to static handlers. The two audio
 * toggles write volumes that AudioController holds, and those same volumes decide how the toggles
 * stand when the panel is set up. The sign-in is asked for afresh at each click and each update,
 * so no copy of it is kept here.
 */
#include "game/shell/ui_set_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/shell/online/games_service.h"
#include "game/shell/online/social_api.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(UISetPanel);

void UISetPanel::OnInit() {
    id = UIPanelID::ID_Setting;
    showMode = UIShowMode::M_Hint;
    // The stored volume is the on/off state: anything above 0 shows the toggle as on.
    bindToggle(this, "Window/Music/Toggle", &UISetPanel::switchMusic)
        .setOnQuietly(*AudioController::m_iMusicVolume > 0);
    bindToggle(this, "Window/Sound/Toggle", &UISetPanel::switchSound)
        .setOnQuietly(*AudioController::m_iSoundVolume > 0);
    bindClick(this, "Window/CloseBtn", &UISetPanel::closeWithSound);
    bindClick(this, "Window/SignInBtn", &UISetPanel::GamesReBtnLinten);
    bindClick(this, "Window/RankBtn", &UISetPanel::GamesRankBtnLinten);
    bindClick(this, "Window/SocialBtn", &UISetPanel::SocialBtnlisnten);
    bindClick(this, "Window/Danger/DeleteBtn", &UISetPanel::DelectSaveInfoLinsten);
}

void UISetPanel::onUpdate() {
    const bool signedOut = !GamesService::Authenticated();
    setShown(node(), "Window/SignInBtn/SignedOut", signedOut);
    setShown(node(), "Window/RankBtn/SignedOut", signedOut);
}

// Switching off stores 0 and so loses the former level; switching on therefore goes back to the
// fixed `kMusicVolume`.
void UISetPanel::switchMusic(bool on) {
    *AudioController::m_iMusicVolume = on ? AudioController::kMusicVolume : 0;
    if (on) {
        AudioController::Instance().BGMReplay();
        PlayOpenSoundTwo();
    } else {
        AudioController::Instance().BGMPause();
        PlayCloseSoundTwo();
    }
}

void UISetPanel::switchSound(bool on) {
    *AudioController::m_iSoundVolume = on ? AudioController::m_soundVol : 0;
    // Called for both positions, once the new volume has been stored.
    AudioController::restoreFightVolume();
    if (on) {
        PlayOpenSoundTwo();
    } else {
        // The pause comes before the closing sound, which would otherwise be among the sounds it
        // is asked to stop.
        AudioController::Instance().SoundAllPause();
        PlayCloseSoundTwo();
    }
}

// A player who is already signed in just hears the click; there is nothing to sign out of here.
void UISetPanel::GamesReBtnLinten() {
    PlayOpenSoundTwo();
    if (!GamesService::Authenticated()) {
        showPanel(UIPanelID::ID_GamesTipPanel);
    }
}

void UISetPanel::GamesRankBtnLinten() {
    PlayOpenSoundTwo();
    if (GamesService::Authenticated()) {
        GamesService::ShowLeaderboard(*GamesService::m_LeaderName);
    } else {
        showPanel(UIPanelID::ID_GamesTipPanel);
    }
}

void UISetPanel::SocialBtnlisnten() {
    SocialAPI::SocialLogin(&SocialAPI::onLoginSucced, &SocialAPI::onLoginFaild);
}

// A stray tap would cost days of play, so the game asks first.
void UISetPanel::DelectSaveInfoLinsten() {
    PlayOpenSoundTwo();
    showPanel(UIPanelID::ID_DeleteSavePanel);
}

} // namespace game
