/*
 * Shows one gem cell's gem in the window and lets the player strengthen or reroll it there.
 * SetGemData has to come before any tap on those two buttons, because their handlers go straight
 * through the stored cell to its gem. Recycling is only announced on the event bus, once the tip
 * panel's button confirms it.
 */
#include "game/progression/gems/ui_gem_unit_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/gems/gem_unit.h"
#include "game/progression/gems/gem_workshop.h"

namespace game {

REGISTER_COMPONENT(UIGemUnitPanel);

void UIGemUnitPanel::onCreate() {
    m_window = node().at("Window");
    bindClick(this, "Window/StBtn", &UIGemUnitPanel::StBtnLinsten);
    bindClick(this, "Window/ResetBtn", &UIGemUnitPanel::ResetBtnLinsten);
    bindClick(this, "Window/CloseBtn", &UIGemUnitPanel::ClosebtnLinsten);
    bindClick(this, "TipPanel/Window/ConfirmBtn", &UIGemUnitPanel::RecycleBtnLisnte);
    bindClick(this, "TipPanel/Window/CloseBtn", [this] { setShown(node(), "TipPanel", false); });
}

void UIGemUnitPanel::onEnable() {
    UIBasePanel::PlayOpenSoundOne();
    setShown(node(), "TipPanel", false);
}

void UIGemUnitPanel::SetGemData(GemUnit& cell) {
    m_GemUnit = cell;
    SetGeminfo();
}

void UIGemUnitPanel::SetGeminfo() {
    progression::showGem(*m_window, *m_GemUnit->m_Gemdate);
    progression::SetGemSuitValue(*m_window, *m_GemUnit->m_Gemdate, false);
}

void UIGemUnitPanel::StBtnLinsten() {
    if (!progression::strengthenGem(*m_GemUnit->m_Gemdate)) {
        return;
    }
    progression::celebrateStrengthening(*m_window);
    m_GemUnit->UpdateLv();
    SetGeminfo();
}

void UIGemUnitPanel::ResetBtnLinsten() {
    // A reroll rewrites the property values alone, while strengthening redraws the whole window
    // through SetGeminfo.
    if (progression::rerollGem(*m_GemUnit->m_Gemdate)) {
        progression::SetGemPropValue(*m_window, *m_GemUnit->m_Gemdate);
    }
}

void UIGemUnitPanel::ClosebtnLinsten() {
    UIBasePanel::PlayCloseSoundOne();
    // The node is hidden, not destroyed, so the window handle and the bindings from onCreate still
    // serve at the next opening.
    node().setActive(false);
}

void UIGemUnitPanel::RecycleBtnLisnte() {
    UIEventMessage::BroadcastEvent(UIEvent::UIGemBag_ReGem);
}

} // namespace game
