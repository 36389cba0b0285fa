// The settings: music, sound, language, the online services, and deleting the save.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UISetPanel : public UIBasePanel {
public:
    void OnInit() override;
    /// Follows the sign-in, whose answer may come while the panel is open.
    void onUpdate() override;

private:
    static void switchMusic(bool on);
    static void switchSound(bool on);
    static void GamesReBtnLinten();
    static void GamesRankBtnLinten();
    static void SocialBtnlisnten();
    static void DelectSaveInfoLinsten();
};

} // namespace game
