/*
 * Shows the gem in a hole and lets the player strengthen it, reroll it or take it off.
 * `SetGemHole` must come first, with a filled hole, as the buttons that change the gem go through
 * `m_Gemhole`; `GemHole` sends that message only while it has a gem. Each change to the gem is
 * followed by a recount in `GemCtrl`.
 */
#include "game/progression/gems/ui_gem_info_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/gems/gem_hole.h"
#include "game/progression/gems/gem_workshop.h"

namespace game {

REGISTER_COMPONENT(UIGemInfoPanel);

void UIGemInfoPanel::OnInit() {
    id = UIPanelID::ID_GemInfoPanel;
    showMode = UIShowMode::M_Hint;
    m_window = node().at("Window");
    UIEventMessage::AddListenr(UIEvent::UIGemInfo_SetHole, this, &UIGemInfoPanel::SetGemHole);
    bindClick(this, "Window/StBtn", &UIGemInfoPanel::StBtnLinsten);
    bindClick(this, "Window/ResetBtn", &UIGemInfoPanel::ResetBtnLinsten);
    bindClick(this, "Window/UnsnatchBtn", &UIGemInfoPanel::UnsnatchBtnLinsten);
    bindClick(this, "Window/CloseBtn", &UIGemInfoPanel::closeWithSound);
}

void UIGemInfoPanel::SetGemHole(GemHole* hole) {
    m_Gemhole = hole;
    SetGeminfo();
}

void UIGemInfoPanel::SetGeminfo() {
    progression::showGem(*m_window, *m_Gemhole->m_CurGemData);
    progression::SetGemSuitValue(*m_window, *m_Gemhole->m_CurGemData, true);
}

void UIGemInfoPanel::StBtnLinsten() {
    if (m_Gemhole->AdvanceBtnLinsten()) {
        progression::celebrateStrengthening(*m_window);
    }
    // After a success the level has risen, and with it the price to show for the next one.
    SetGeminfo();
    UIEventMessage::BroadcastEvent(UIEvent::UIGem_SetGemPropSum);
}

void UIGemInfoPanel::ResetBtnLinsten() {
    if (!progression::rerollGem(*m_Gemhole->m_CurGemData)) {
        return;
    }
    // Redraws just the property lines, then has the totals recounted from the new values.
    progression::SetGemPropValue(*m_window, *m_Gemhole->m_CurGemData);
    UIEventMessage::BroadcastEvent(UIEvent::UIGem_SetGemPropSum);
}

void UIGemInfoPanel::UnsnatchBtnLinsten() {
    playUiSound("UI/item_equip");
    m_Gemhole->DemountBtnLinsten();
    // The hole is empty by now and `SetGeminfo` needs a gem, so the panel has nothing left to
    // show.
    close();
}

} // namespace game
