/*
 * Sets its id and show mode first and wires three buttons on start: one closes the panel, the
 * others show the fight and the ring selection.
 */
#include "game/shell/ui_ready_panel.h"

#include "game/frame/panels/ui_helpers.h"

namespace game {

REGISTER_COMPONENT(UIReadyPanel);

void UIReadyPanel::OnInit() {
    id = UIPanelID::ID_ReadyPanel;
    showMode = UIShowMode::M_Hint;
}

void UIReadyPanel::onStart() {
    bindClick(this, "BackBtn", &UIReadyPanel::close);
    bindClick(this, "StartBtn", [] { showPanel(UIPanelID::ID_GamePanel); });
    bindClick(this, "SelectBtn", [] { showPanel(UIPanelID::ID_SelectRingPanel); });
}

} // namespace game
