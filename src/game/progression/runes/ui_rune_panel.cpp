/*
 * Lists the free runes as cells and lets the player select one, upgrade it or dress it in the hole
 * that opened the panel. OnInit builds cells from the player's list, and events add more later.
 * The selected cell feeds the detail area, which showDetail redraws after each change of state.
 * Dressing passes the shared rune record to the hole and removes the cell, so a rune leaves this
 * list as it enters the hero's.
 */
#include "game/progression/runes/ui_rune_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/countdown_text.h"
#include "game/frame/timepiece.h"
#include "game/progression/runes/rune_hole.h"
#include "game/progression/runes/rune_unit.h"
#include "game/progression/runes/rune_workshop.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(UIRunePanel);

void UIRunePanel::OnInit() {
    id = UIPanelID::ID_RunePanel;
    showMode = UIShowMode::M_Hint;
    // Needed before the loop below, since addCell creates its cells under this node.
    m_ScPos = node().at("Window/List/Content");
    m_detail = node().at("Window/Detail");
    for (const auto& rune : playerCache().m_RuneDataList) {
        if (rune->m_iEquipHeroID == 0) {
            addCell(rune);
        }
    }
    RuneDataSort();

    UIEventMessage::AddListenr(UIEvent::UIRune_GetRune, this, &UIRunePanel::GetHeroRuneHole);
    UIEventMessage::AddListenr(UIEvent::UIRune_GetHeroID, this, &UIRunePanel::GetHeroID);
    UIEventMessage::AddListenr(UIEvent::UIRune_AddRune, this, &UIRunePanel::AddRune);
    UIEventMessage::AddListenr(UIEvent::UIRune_AddTimeRune, this, &UIRunePanel::AddTmpRune);
    UIEventMessage::AddListenr(UIEvent::UIRune_RuneArray, this, &UIRunePanel::GetHeroRuneArray);
    bindClick(this, "Window/CloseBtn", &UIRunePanel::close);
    bindClick(this, "Window/Detail/DressBtn", &UIRunePanel::DressbtnLinsten);
    bindClick(this, "Window/Detail/UpBtn", &UIRunePanel::UpBtnLinsten);
}

void UIRunePanel::onUpdate() {
    // Only the selected cell has a visible countdown; the others cool without any drawing here.
    if (m_CurRuneUnit && m_CurRuneUnit->m_IsCoolDown) {
        DisPlayCoolDown(m_CurRuneUnit->secondsLeft());
    }
}

RuneUnit& UIRunePanel::addCell(const std::shared_ptr<RuneData>& rune) {
    auto& cell = engine::instantiate(Util::LoadPrefabs(Define::PrefabsPath + "RuneUnit"), *m_ScPos).get<RuneUnit>();
    cell.InitComponent();
    cell.SetRuneData(rune, *this);
    m_RuneUnits.emplace_back(cell);
    setShown(node(), "Window/Empty", false);
    return cell;
}

void UIRunePanel::RuneDataSort() {
    // A stable sort keeps runes of equal id in their previous order: ids 3, 1, 3 become 1, 3, 3
    // with the two 3s unswapped.
    std::stable_sort(m_RuneUnits.begin(), m_RuneUnits.end(),
                     [](const auto& a, const auto& b) { return a->m_RuneData->m_RuneID < b->m_RuneData->m_RuneID; });
    // Sorting the vector does not move the nodes, so they are moved one by one in the sorted
    // order.
    for (const auto& cell : m_RuneUnits) {
        cell->node().moveToFront();
    }
}

void UIRunePanel::GetHeroRuneHole(RuneHole* hole) {
    m_CurRuneHole = hole;
}

void UIRunePanel::GetHeroRuneArray(const std::vector<int>& wornIds) {
    for (const auto& cell : m_RuneUnits) {
        // Sets the lock either way, which also frees cells that were locked for the previous hero.
        cell->LockUnit(std::find(wornIds.begin(), wornIds.end(), cell->m_RuneData->m_RuneID) != wornIds.end());
    }
    // The selection outlives a closing, and may be locked for this hero.
    showDetail();
}

void UIRunePanel::AddTmpRune(const std::shared_ptr<RuneData>& rune) {
    // The reference survives the sort below, because the vector holds handles and not the cells
    // themselves.
    RuneUnit& cell = addCell(rune);
    cell.SetCoolDowm(Timepiece::create(cell, kCoolDownSeconds, std::to_string(cell.node().instanceId())));
    RuneDataSort();
}

void UIRunePanel::freshRuneUI() {
    for (const auto& cell : m_RuneUnits) {
        cell->UnMesk(true);
    }
}

void UIRunePanel::SetRuneDataInfo(RuneUnit& cell) {
    m_CurRuneUnit = cell;
    m_upgradedHere = false;
    showDetail();
}

void UIRunePanel::HideCoolDown(const RuneUnit& cell) {
    // The end of another cell's cooldown changes nothing in the detail area.
    if (m_CurRuneUnit == &cell) {
        showDetail();
    }
}

void UIRunePanel::showDetail() {
    const RuneUnit* cell = m_CurRuneUnit.get();
    m_detail->setActive(cell != nullptr);
    setShown(node(), "Window/Prompt", cell == nullptr);
    if (!cell) {
        return;
    }
    // Sets the upgrade button and the maximum mark from the rune's own levels; the branches below
    // then override them.
    progression::showRune(*m_detail, *cell->m_RuneData);
    if (m_upgradedHere) {
        // The mark stays as showRune left it, so after an upgrade from 4 to 5 of 5 both button and
        // mark are visible.
        setShown(*m_detail, "UpBtn", true);
    } else {
        // A selection asks the legend table, so that a rune whose level has no row there is not offered a level
        // at the price of nothing.
        const bool offered = progression::tableOffersNextLevel(*cell->m_RuneData);
        setShown(*m_detail, "UpBtn", offered);
        setShown(*m_detail, "Max", !offered);
    }
    // A cell that is locked but not cooling shows neither the dress button nor the countdown.
    setShown(*m_detail, "DressBtn", cell->canBeDressed());
    setShown(*m_detail, "CoolDown", cell->m_IsCoolDown);
    if (cell->m_IsCoolDown) {
        DisPlayCoolDown(cell->secondsLeft());
    }
}

void UIRunePanel::DisPlayCoolDown(int seconds) {
    setText(*m_detail, "CoolDown/Time", countdownText(static_cast<float>(seconds)));
}

void UIRunePanel::DressbtnLinsten() {
    // A copy of the handle, because the selection is cleared below while the rune and its cell are
    // still needed.
    const auto cell = m_CurRuneUnit;
    if (!cell || !cell->canBeDressed() || !m_CurRuneHole) {
        return;
    }
    m_CurRuneUnit.reset();
    m_upgradedHere = false;
    showDetail();
    close();
    // The hole takes its share of the rune before the cell that supplied it is destroyed.
    m_CurRuneHole->SetRuneData(cell->m_RuneData);
    // Removed from the vector before the node goes, so that later loops over the cells do not meet
    // a destroyed one.
    std::erase(m_RuneUnits, cell);
    cell->node().destroy();
    setShown(node(), "Window/Empty", m_RuneUnits.empty());
}

void UIRunePanel::UpBtnLinsten() {
    // Requires a selection. The button lies inside the detail area, which showDetail hides while
    // nothing is selected.
    RuneData& rune = *m_CurRuneUnit->m_RuneData;
    // The price is worked out from the level before the raise, as runePrice reads the rune's
    // current level.
    if (progression::upgradeRune(rune, progression::runePrice(rune))) {
        // Set before showDetail, which reads it to keep the button in place.
        m_upgradedHere = true;
        m_CurRuneUnit->UpdateText();
        showDetail();
    }
}

} // namespace game
