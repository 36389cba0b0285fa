// Shows the gold earned while the player was away, and pays it when they confirm.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UIOffLinePanel : public UIBasePanel {
public:
    /// Opens the panel with this gold or, when it is open already, adds the gold to the amount shown.
    static void offer(float gold);

    void OnInit() override;
    void onEnable() override;

private:
    void showGold(float gold);
    void confirm();

    float m_Gold = 0;
};

} // namespace game
