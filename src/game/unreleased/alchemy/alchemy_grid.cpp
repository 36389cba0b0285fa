/*
 * The manager keeps all cells in one list, whose order decides which is unlocked and which is
 * filled next. A cell takes the payment and broadcasts an event; the manager answers by unlocking
 * the first locked cell, then prices and offers the one after it. Building puts a random recipe
 * into the first unlocked, empty cell and adds its bonuses to the totals. The detail box is shared
 * by all cells.
 */
#include "game/unreleased/alchemy/alchemy_grid.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/rich_text.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kMostAlchemyCells = 20;
constexpr int kCellCostStep = 15;
constexpr glm::vec4 kCostTooHigh{1, 0.4f, 0.4f, 1};

engine::Sprite alchemyPicture(int number) {
    return Util::LoadTexture(fmt::format("test/{}", number));
}

} // namespace

REGISTER_COMPONENT(AlchemuGird);
REGISTER_COMPONENT(AlchemyUnit);
REGISTER_COMPONENT(Alchemysdesc);
REGISTER_COMPONENT(AlchemyManager);

void AlchemuGird::onStart() {
    bindClick(this, "Lock", &AlchemuGird::payToUnlock);
    bindClick(this, "Alchemy", &AlchemuGird::toggleDetails);
    setCost(m_UnLockExpenditure);
}

bool AlchemuGird::isAffordable() const {
    return playerCache().m_iCurDiamond >= static_cast<float>(m_UnLockExpenditure);
}

void AlchemuGird::setCost(int diamonds) {
    m_UnLockExpenditure = diamonds;
    const std::string cost = std::to_string(diamonds);
    setText(node(), "Lock/LockBg/DimonValue", isAffordable() ? cost : RichText::Color(kCostTooHigh).ToStr(cost));
}

void AlchemuGird::offerUnlock() {
    setShown(node(), "Lock", true);
}

void AlchemuGird::payToUnlock() {
    // Checked again at the click, since the colour of the price dates from the last setCost.
    if (!isAffordable()) {
        return;
    }
    playerCache().m_iCurDiamond -= static_cast<float>(m_UnLockExpenditure);
    // The event does not say which cell paid. The manager unlocks the first locked one, so the
    // button must be on offer there alone.
    UIEventMessage::BroadcastEvent(UIEvent::UIAlCHEMY_UPDATEGIRD);
}

void AlchemuGird::unlock() {
    setShown(node(), "Lock", false);
    setShown(node(), "Open", true);
    m_isLock = true;
}

void AlchemuGird::hold(const AlchemyData& alchemy) {
    m_AlchemyData = alchemy;
    m_isAlchemu = true;
    setShown(node(), "Alchemy", true);
    setShown(node(), "Frame", true);
    setImage(node(), "Alchemy", alchemyPicture(alchemy.m_AlchemyLv));
    setImage(node(), "Alchemy/Kind", alchemyPicture(alchemy.m_AlchemyType));
}

void AlchemuGird::toggleDetails() {
    // Read before the loop, which clears the flag of this cell as well; otherwise a second click
    // could not close the box.
    const bool open = !m_IsOnclick;
    for (const auto& cell : AlchemyManager::Instance().m_AlchemusList) {
        cell->m_IsOnclick = false;
    }
    m_IsOnclick = open;

    Alchemysdesc& box = Alchemysdesc::Instance();
    box.node().setActive(open);
    if (m_isAlchemu) {
        box.node().moveToFront(); // So that the box itself is not counted among the rows above.
        // The place just below the cell's row: for a row at sibling index 2 the box goes to 3. The
        // cell must sit under an AlchemyUnit.
        box.SetValue(m_AlchemyData, node().findInParents<AlchemyUnit>()->node().siblingIndex() + 1);
    }
}

void AlchemyUnit::onCreate() {
    // Gathered on creation and not on start, because the manager reads the list right after it
    // instantiates a row.
    for (AlchemuGird* cell : node().allInChildren<AlchemuGird>()) {
        Alchemus.emplace_back(cell);
    }
}

void Alchemysdesc::onCreate() {
    bindClick(this, "ResetBtn", [] { engine::logInfo("1111"); });
}

void Alchemysdesc::SetValue(const AlchemyData& data, int index) {
    node().setSiblingIndex(index);
    m_CurAlcData = data;
    const engine::Node& lines = node().at("All/AlDecs");
    // Hides every line first, so that a shorter list leaves nothing of the previous alchemy on
    // show.
    showOnlyChild(lines, -1);
    int next = 0;
    for (const AlchemySinglePrpo& property : data.m_AlcList) {
        engine::logInfo("{}", property.m_PrporDesc);
        engine::Node& line = lines.child(next++);
        line.setActive(true);
        setText(line, ".", fmt::format("{}+{}", property.m_PrporDesc, property.m_currentPrpo));
    }
}

void AlchemyManager::onStart() {
    for (const AlchemyUnit* row : node().allInChildren<AlchemyUnit>()) {
        addCells(*row);
    }
    bindClick(this, "AlchemysBg/Alchemyctr/AlchemyBtn", &AlchemyManager::build);
    setText(node(), "AlchemysBg/Alchemyctr/AlchemyBtn/Value", "10.2k");
    UIEventMessage::AddListenr(UIEvent::UIAlCHEMY_UPDATEGIRD, this, &AlchemyManager::unlockNextCell);
}

void AlchemyManager::addCells(const AlchemyUnit& row) {
    m_AlchemusList.insert(m_AlchemusList.end(), row.Alchemus.begin(), row.Alchemus.end());
}

void AlchemyManager::unlockNextCell() {
    const auto locked = std::ranges::find_if(m_AlchemusList, [](const auto& cell) { return !cell->m_isLock; });
    if (locked == m_AlchemusList.end()) {
        return;
    }
    AlchemuGird& cell = **locked;
    cell.unlock();

    // Kept as an index, because addCells may reallocate the list and invalidate the iterator.
    // `cell` refers to the component itself, so it stays valid.
    const auto next = static_cast<std::size_t>(locked - m_AlchemusList.begin()) + 1;
    if (next == m_AlchemusList.size()) {
        if (next >= kMostAlchemyCells) {
            return;
        }
        addCells(engine::instantiate(Util::LoadPrefabs("AlchemysUnit"), node()).get<AlchemyUnit>());
    }
    // Each price builds on the cell just unlocked: 75, 90, 105 and so on. In a new row, the cell's
    // onStart sets the stored cost again and so keeps this price.
    m_AlchemusList.at(next)->setCost(cell.m_UnLockExpenditure + kCellCostStep);
    m_AlchemusList.at(next)->offerUnlock();
}

void AlchemyManager::build() {
    const auto vacant =
        std::ranges::find_if(m_AlchemusList, [](const auto& cell) { return cell->m_isLock && !cell->m_isAlchemu; });
    if (vacant == m_AlchemusList.end()) {
        return;
    }
    // The reference holds only until the list next grows; the cell is not affected, as hold()
    // copies the record.
    AlchemyData& alchemy = m_AlcDataList.emplace_back();
    alchemy.SetValue(AlchemyData::kRecipeIds.at(engine::random().index(AlchemyData::kRecipeIds.size())));
    for (const AlchemySinglePrpo& property : alchemy.m_AlcList) {
        m_AllPropData.add(property);
    }
    (*vacant)->hold(alchemy);
}

} // namespace game
