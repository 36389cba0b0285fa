/*
 * Shows the player's unworn gems as cells on a page for each type, and lets the selected one be
 * worn or recycled. A click on a cell sets `m_CurGems`, a hole's message sets `m_CurGemHole`, and
 * the handlers work on these two. Wearing and recycling both end in `removeSelectedGem`, which
 * calls `RecycleGem`, destroys the cell and clears the selection.
 */
#include "game/progression/gems/ui_gem_bag.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/gems/gem_hole.h"
#include "game/progression/gems/gem_unit.h"
#include "game/progression/gems/gem_workshop.h"
#include "game/progression/gems/ui_gem_unit_panel.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"

#include <algorithm>

namespace game {
namespace {

std::string gemPagePath(int gemType) {
    return "Window/Pages/Page" + std::to_string(gemType);
}

} // namespace

REGISTER_COMPONENT(UIGemBag);

void UIGemBag::OnInit() {
    id = UIPanelID::ID_GemBag;
    showMode = UIShowMode::M_Hint;
    m_GemProp = node().at("GemProp");

    UIEventMessage::AddListenr(UIEvent::UIGEMBAG_SETGEMHOLE, this, &UIGemBag::SetGemHole);
    UIEventMessage::AddListenr(UIEvent::UIGemBag_UnlockGem, this, &UIGemBag::GemUnload);
    UIEventMessage::AddListenr(UIEvent::UIGenmBag_AddGemData, this, &UIGemBag::AddGem);
    UIEventMessage::AddListenr(UIEvent::UIGemBag_DressGem, this, &UIGemBag::GemDressLinsten);
    UIEventMessage::AddListenr(UIEvent::UIGemBag_ReGem, this, &UIGemBag::RecycleBtnLinsten);
    bindClick(this, "GemProp/Window/DressBtn", &UIGemBag::GemDressLinsten);
    bindClick(this, "GemProp/Window/RecycleBtn", &UIGemBag::RecycleBtLinsten);
    bindClick(this, "Window/GotoBtn", [] { showPanel(UIPanelID::ID_Store); });
    bindClick(this, "Window/BackBtn", &UIGemBag::close);
    for (int type = 1; type <= progression::kGemTypes; ++type) {
        bindTab(type);
    }

    GemSaveInit();
    // Comes after the tabs are bound, so that this one's listener is in place to show its page.
    node().get<engine::Toggle>("Window/Tabs/Tab1").setOn(true);
}

void UIGemBag::onEnable() {
    // Wearing a gem closes the bag with the details still open, so they are hidden here at the
    // next opening.
    m_GemProp->setActive(false);
    node().setSiblingIndex(0);
}

void UIGemBag::bindTab(int gemType) {
    const std::string tab = "Window/Tabs/Tab" + std::to_string(gemType);
    bindToggle(this, tab, [this, tab, gemType](bool on) {
        if (on) {
            playUiSound("UI/paging");
        }
        setShown(node(), gemPagePath(gemType), on);
        progression::showTabLook(node().at(tab), on);
    });
}

void UIGemBag::GemSaveInit() {
    for (const auto& gem : playerCache().m_GemBagList) {
        AddGem(gem);
    }
}

// Adds only the cell and leaves the player's list to the caller. `GemSaveInit` relies on this, as
// it calls here while looping over that list.
void UIGemBag::AddGem(const std::shared_ptr<GemData>& gem) {
    // The type picks the page, 3 giving `Window/Pages/Page3`, and tabs are bound for 1 to 6 only.
    if (gem->m_iGemType < 1 || gem->m_iGemType > progression::kGemTypes) {
        return;
    }
    setShown(node(), gemPagePath(gem->m_iGemType) + "/Empty", false);
    engine::Node& container = node().at(gemPagePath(gem->m_iGemType) + "/Content");
    auto& cell = engine::instantiate(Util::LoadPrefabs(Define::PrefabsPath + "GemUnit"), container).get<GemUnit>();
    cell.SetGem(gem);
    cell.node().setSiblingIndex(0);
    bindClick(&cell, ".", [this, &cell] { SetGemAttShow(cell); });
}

// Answers `GemHole::UnfixGem`: the gem gives up its hole number, then enters the player's list and
// gets a cell. The list and the cell are separate steps, and both are needed to keep the view in
// line with the record.
void UIGemBag::GemUnload(const std::shared_ptr<GemData>& gem) {
    if (!gem) {
        return;
    }
    gem->m_iIsInlay = 0;
    gem->m_iGemNum = 0;
    playerCache().m_GemBagList.push_back(gem);
    AddGem(gem);
}

void UIGemBag::SetGemHole(GemHole* hole) {
    m_CurGemHole = hole;
}

void UIGemBag::SetGemAttShow(GemUnit& cell) {
    m_CurGems = cell;
    m_GemProp->setActive(true);
    m_GemProp->get<UIGemUnitPanel>().SetGemData(cell);
}

void UIGemBag::GemDressLinsten() {
    if (!m_CurGems || !m_CurGemHole) {
        return;
    }
    const auto gem = m_CurGems->m_Gemdate;
    // If the hole was filled, its former gem comes back through `GemUnload` during this call,
    // which leaves the selection as it is.
    m_CurGemHole->WearGem(gem);
    GameDateManager::Instance().UseGem(m_CurGemHole->m_Herodata->id(), *gem);
    // The worn gem leaves the bag by the same path as a recycled one, but without a refund.
    removeSelectedGem();
    close();
}

// Only shows the refund; `RecycleBtnLinsten`, reached by the message `UIGemBag_ReGem`, works it
// out again and pays it.
void UIGemBag::RecycleBtLinsten() {
    if (!m_CurGems) {
        return;
    }
    setShown(*m_GemProp, "TipPanel", true);
    setText(*m_GemProp, "TipPanel/Window/ReValue", Util::StringSimple(Util::gemRefund(*m_CurGems->m_Gemdate)));
}

void UIGemBag::RecycleBtnLinsten() {
    if (!m_CurGems) {
        return;
    }
    // Paid before `removeSelectedGem`, which clears the `m_CurGems` that the refund is worked out
    // from.
    GameDateManager::Instance().AddPurDiamon(Util::gemRefund(*m_CurGems->m_Gemdate));
    removeSelectedGem();
    m_GemProp->setActive(false);
}

void UIGemBag::removeSelectedGem() {
    const auto gem = m_CurGems->m_Gemdate;
    GameDateManager::Instance().RecycleGem(gem);
    // Counted after `RecycleGem`, on the list as that call leaves it: the hint shows at 0 gems of
    // this type and stays hidden at 1.
    setShown(node(), gemPagePath(gem->m_iGemType) + "/Empty",
             std::ranges::count(playerCache().m_GemBagList, gem->m_iGemType, &GemData::m_iGemType) == 0);
    m_CurGems->node().destroy();
    // With the selection cleared, a repeated click or message stops at the handlers' first check.
    m_CurGems.reset();
}

} // namespace game
