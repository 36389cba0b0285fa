/*
 * Sets up the hint panels and writes their texts. Each OnInit gives the panel its id, its mode and
 * its buttons, and a panel with changing contents also subscribes to a bus event there. The cells
 * show a panel first and broadcast second, so the subscription must be in place by the time the
 * message goes out.
 */
#include "game/progression/halidoms/halidom_panels.h"

#include "game/config/language/language_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/records/halidom_data.h"

#include <fmt/format.h>

namespace game {

REGISTER_COMPONENT(UIHalidomPanel);
REGISTER_COMPONENT(UIHalidomInfoPanel);
REGISTER_COMPONENT(UIHaliomUpTip);
REGISTER_COMPONENT(UIEquipTipsPanel);

void UIHalidomPanel::OnInit() {
    id = UIPanelID::ID_HaliDomPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/CloseBtn", &UIHalidomPanel::close);
    // ShowActiveHalidom is virtual, so a UIHalidomInfoPanel that inherits this OnInit gets its own
    // override called through the same subscription.
    UIEventMessage::AddListenr(UIEvent::UIHalidom_OpenPanel, this, &UIHalidomPanel::ShowActiveHalidom);
}

void UIHalidomPanel::ShowActiveHalidom(const std::shared_ptr<HalidomData>& halidom) {
    if (!halidom) {
        return;
    }
    const engine::Node& window = node().at("Window");
    const int halidomId = halidom->m_HalidomID;
    setImage(window, "Icon", Util::LoadAllTexture(Define::NewWeaponPath, "L" + std::to_string(halidomId)));
    setText(window, "Name", progression::textsOf(halidomId).m_Name);
    setText(window, "Desc", progression::describe(SkillCarrier::Holy, halidomId, halidom->m_CurLevel));

    const int debris = halidom->m_CurHadebrisDataCount;
    const int target = halidom->m_MaxHaDebrisCount;
    setShown(window, "Progress", !halidom->m_biActive);
    setText(window, "Progress", fmt::format("{}/{}", debris, target));
    // The veil covers the missing share: 30 of 40 debris gives 1 - 0.75 = 0.25. The casts keep the
    // division from dropping its fraction. A dressed halidom gets no veil whatever its count, and
    // an undressed one with 40 of 40 has none either but still shows the figures.
    setFill(window, "Icon/Veil", halidom->m_biActive ? 0 : 1 - static_cast<float>(debris) / static_cast<float>(target));
}

void UIHalidomInfoPanel::ShowActiveHalidom(const std::shared_ptr<HalidomData>& halidom) {
    UIHalidomPanel::ShowActiveHalidom(halidom);
    // The base method returns early on null without telling its caller, so the level needs a check
    // of its own.
    if (halidom) {
        setText(node(), "Window/Level", progression::levelText(halidom->m_CurLevel));
    }
}

void UIHaliomUpTip::OnInit() {
    id = UIPanelID::ID_HalidomTip;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/ConfirmBtn", &UIHaliomUpTip::close);
    bindClick(this, "Window/CloseBtn", &UIHaliomUpTip::close);
    UIEventMessage::AddListenr(UIEvent::UIHalidomTip_Hint, this, &UIHaliomUpTip::DisPlayDesc);
}

void UIHaliomUpTip::DisPlayDesc(const SkillCfgData& row) {
    auto& language = LanguageManager::Instance();
    const std::string limit = std::to_string(row.m_iUpLimit);
    // These two conditions name their subject through m_iUpID: its name fills [0] and the limit
    // fills [1].
    if (row.m_iUpType == SkillUpType::Hero || row.m_iUpType == SkillUpType::Artifact) {
        const std::string name = language.GetDesc(row.m_iUpID).m_Name;
        setText(node(), "Window/Desc",
                filledIn(filledIn(language.GetDesc("UpTip1").m_Desc, "[0]", name), "[1]", limit));
    } else if (row.m_iUpType == SkillUpType::StageID) {
        // A stage condition has no subject to name, so here the limit itself fills [0].
        setText(node(), "Window/Desc", filledIn(language.GetDesc("UpTip2").m_Desc, "[0]", limit));
    }
}

void UIEquipTipsPanel::OnInit() {
    id = UIPanelID::ID_EquipTipsPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/ConfirmBtn", &UIEquipTipsPanel::closeWithSound);
    bindClick(this, "Window/CloseBtn", &UIEquipTipsPanel::closeWithSound);
}

} // namespace game
