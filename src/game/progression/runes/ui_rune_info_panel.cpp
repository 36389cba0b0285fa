/*
 * Shows the rune worn in one hole and leaves upgrading and undressing to that hole. The hole
 * arrives by event, which must happen before either button is used.
 */
#include "game/progression/runes/ui_rune_info_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/runes/rune_hole.h"
#include "game/progression/runes/rune_workshop.h"

namespace game {

REGISTER_COMPONENT(UIRuneInfoPanel);

void UIRuneInfoPanel::OnInit() {
    id = UIPanelID::ID_RuneInfo;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/CloseBtn", &UIRuneInfoPanel::close);
    bindClick(this, "Window/Detail/UpBtn", &UIRuneInfoPanel::UpbtnLinsten);
    bindClick(this, "Window/Detail/UnDressBtn", &UIRuneInfoPanel::UnDressBtnLinsten);
    UIEventMessage::AddListenr(UIEvent::UIRune_SetRuneHole, this, &UIRuneInfoPanel::SetRuneHole);
}

void UIRuneInfoPanel::SetRuneHole(RuneHole* hole) {
    m_RuneHole = hole;
    // The hole must contain a rune; RuneHole sends the event only when it does.
    progression::showRune(node().at("Window/Detail"), *hole->m_RuneData);
}

void UIRuneInfoPanel::UpbtnLinsten() {
    m_RuneHole->UpRuneListen(progression::runePrice(*m_RuneHole->m_RuneData));
    // Setting the same hole again serves as the redraw, with the new level and price.
    SetRuneHole(m_RuneHole.get());
}

void UIRuneInfoPanel::UnDressBtnLinsten() {
    m_RuneHole->UnLoadRuneData();
    // The hole is empty now, so the panel closes and must not redraw from it.
    close();
}

} // namespace game
