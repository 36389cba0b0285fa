// The menu between fights: it leads to the battle, the hero book, the settings and the leaderboard.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UIMainpanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    static void SettingBtnLinsten();
    static void BookBtnLinsten();
    static void RankBtnLinsten();
    void GamePanelBtnLinsten();
    /// Guides and hints begin on the battle screen.
    void GotoGuide();

    bool IsMain = false;
};

} // namespace game
