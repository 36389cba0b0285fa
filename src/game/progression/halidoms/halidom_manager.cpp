/*
 * Builds the page's cells from the player's records and then keeps them current through three bus
 * events: gained debris, changed texts and a newly lent halidom. Its lists of handles serve to
 * reach the cells for these updates. A timed cell takes itself off its list when it runs out.
 */
#include "game/progression/halidoms/halidom_manager.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/halidoms/halidom_unit.h"
#include "game/progression/halidoms/time_halidom_unit.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(HalidomManager);

void HalidomManager::onStart() {
    for (const auto& halidom : playerCache().m_halidomDataList) {
        m_halidoms.emplace_back(addCell("HalidomUnit").get<HalidomUnit>());
        // A cell whose halidom is already dressed adds itself to m_CurCount in here, so the count
        // is complete once this loop ends.
        m_halidoms.back()->initUI(halidom->m_HalidomID, *this);
    }
    for (const auto& record : playerCache().m_TimeHalidomDataList) {
        AddTimeHalidom(record);
    }

    UIEventMessage::AddListenr(UIEvent::UIHalidom_Adddebris, this, &HalidomManager::AddHalidomdebris);
    UIEventMessage::AddListenr(UIEvent::UIHalidom_UpdateDesc, this, &HalidomManager::UpdateHalidomUnitDesc);
    UIEventMessage::AddListenr(UIEvent::UIHalidom_AddTimeData, this, &HalidomManager::AddTimeHalidom);
}

engine::Node& HalidomManager::addCell(const std::string& templateName) {
    return engine::instantiate(Util::LoadPrefabs(Define::PrefabsPath + templateName), node().child(0));
}

void HalidomManager::AddTimeHalidom(const std::shared_ptr<TimeHalidomData>& record) {
    auto& cell = addCell("TimeHalidomUnit").get<TimeHalidomUnit>();
    // Putting each new cell first keeps the timed ones above the permanent ones: records A and
    // then B end up as B, A.
    cell.node().setSiblingIndex(0);
    cell.InitComponent();
    cell.SetTimeData(record, *this);
    m_TimeHalidoms.emplace_back(cell);
}

void HalidomManager::RemoveTimeHalidomUnit(const TimeHalidomUnit& cell) {
    // The match is by the cell's address, so two timed cells with the same halidom id can't remove
    // each other.
    std::erase(m_TimeHalidoms, &cell);
}

void HalidomManager::AddHalidomdebris(int id) {
    for (const auto& cell : m_halidoms) {
        if (cell->m_HalidomID == id) {
            cell->UpdateHadebris();
        }
    }
}

void HalidomManager::UpdateHalidomUnitDesc() {
    for (const auto& cell : m_halidoms) {
        cell->HalidomDesc();
    }
    // The cells on loan too, or they would go on in the old language beside the others.
    for (const auto& cell : m_TimeHalidoms) {
        cell->showTexts();
    }
}

} // namespace game
