/*
 * Borrows reward cells from the shared pool, fills them and gives them back. add trusts that a
 * pooled cell is blank, so clear must undo what the show methods wrote before it recycles.
 */
#include "game/economy/rewards/reward_cells.h"

#include "game/config/language/language_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/panels/ui_helpers.h"

namespace game {

engine::Node& RewardCells::add(engine::Node& place) {
    engine::Node& cell =
        PoolManager::Instance().GetGameObject(PoolKeys::kRewardIcon, StoreDataManager::Instance().m_pfbIcon);
    Util::AddChildToParent(place, cell);
    m_listObj.emplace_back(cell);
    return cell;
}

void RewardCells::clear() {
    for (const auto& cell : std::exchange(m_listObj, {})) {
        // The scene may be ending.
        if (cell && !cell->isDoomed()) {
            // A tween left running would go on changing the cell after its next user has taken it.
            engine::killTweens(*cell);
            showOnlyChild(cell->at("frame"), -1);
            setText(*cell, "Text", "");
            setText(*cell, "Name", "");
            PoolManager::Instance().Recycle(*cell);
        }
    }
}

void RewardCells::showEquipment(engine::Node& cell, int equipmentId, int stars) {
    cell.get<engine::Image>().setSprite(Util::LoadAllTexture(Define::EquipIconPath, equipmentId));
    // Frames count from 0, so one star uses frame 0.
    showOnlyChild(cell.at("frame"), stars - 1);
    setText(cell, "Name", LanguageManager::Instance().GetDesc(equipmentId).m_Name);
}

void RewardCells::showAmount(engine::Node& cell, engine::Sprite currency, float amount) {
    // Lies past the frames of one to six stars, so an amount does not look like equipment.
    constexpr int kCurrencyFrame = 6;
    cell.get<engine::Image>().setSprite(currency);
    showOnlyChild(cell.at("frame"), kCurrencyFrame);
    setText(cell, "Text", Util::StringSimple(amount));
}

} // namespace game
