// A stop before the fight, for choosing a ring. It has no template, so the panel manager cannot open it.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UIReadyPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onStart() override;
};

} // namespace game
