/*
 * Keeps the item rows and the running buffs in step with the player state. Rows share their
 * ItemData with the player's list, so a change of stock shows in both. A buff enters through
 * AddBuffTime, which locks its row, and leaves through RemoveBuff and BuffCallLinsten, called by
 * the buff itself. CacheBuff writes the running buffs for the save and ActiveCacheBuff starts them
 * again.
 */
#include "game/battle_ui/items/fb_item_manager.h"

#include "game/battle_ui/items/buff_time.h"
#include "game/battle_ui/items/fb_item_unit.h"
#include "game/battle_ui/items/item_effect.h"
#include "game/config/gear_tables.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

/// A buff with less time left than this is not worth saving.
constexpr float kShortestSavedBuff = 10;

} // namespace

REGISTER_COMPONENT(FB_ItemManager);

void FB_ItemManager::onCreate() {
    InitItem();
    UIEventMessage::AddListenr(UIEvent::UIItem_ItemLangue, this, &FB_ItemManager::showTexts);
    UIEventMessage::AddListenr(UIEvent::UIItem_ItemReset, this, &FB_ItemManager::ProInitItem);
    UIEventMessage::AddListenr(UIEvent::UIItem_SetDesc, this, &FB_ItemManager::UpdateItemState);
}

void FB_ItemManager::onStart() {
    // AddBuffTime needs this row for its icons, so no buff can be shown before it is set.
    m_buffRow = engine::world().tagged("BuffManger");
    // The hero tab clears the party's buffs when it starts, so the saved ones come back only after every start.
    callAfterReal(0, [this] { ActiveCacheBuff(); });
}

void FB_ItemManager::InitItem() {
    for (const auto& item : playerCache().m_ItemDataList) {
        addRow(item);
    }
}

void FB_ItemManager::addRow(const std::shared_ptr<ItemData>& item) {
    const auto row = engine::loadTemplate(Define::PrefabsPath + "ItemUnit");
    m_Items.emplace_back(engine::instantiate(row, node().at("ItemSc")).get<FB_ItemUnit>())->SetItemData(item);
}

FB_ItemUnit* FB_ItemManager::findRow(int id) const {
    const auto row =
        std::ranges::find_if(m_Items, [id](const auto& unit) { return unit->m_ItemData->m_iItemID == id; });
    return row == m_Items.end() ? nullptr : row->get();
}

void FB_ItemManager::UnLockItem(int id) {
    // The id is compared again, so a table row for another item is not taken. The clone keeps the
    // player's stock out of the config table.
    if (const auto row = CfgItem::Instance().GetItemData(id); row && row->m_iItemID == id && !hasItem(id)) {
        addRow(playerCache().m_ItemDataList.emplace_back(row->Clone()));
    }
}

void FB_ItemManager::AddItem(int id, int Count) {
    if (FB_ItemUnit* row = findRow(id)) {
        row->m_ItemData->m_iItemNum += Count;
        row->UpdateItemCount();
    }
}

// Points the existing rows at the list's current entries, matched by id. It neither adds nor
// removes rows.
void FB_ItemManager::ProInitItem() {
    for (const auto& item : playerCache().m_ItemDataList) {
        if (FB_ItemUnit* row = findRow(item->m_iItemID)) {
            row->m_ItemData = item;
            row->UpdateItemCount();
        }
    }
}

void FB_ItemManager::showTexts() {
    for (const auto& row : m_Items) {
        row->showTexts();
    }
}

void FB_ItemManager::UpdateItemState() {
    if (FB_ItemUnit* row = findRow(static_cast<int>(BattleItem::GoldItem))) {
        row->SetDesc();
    }
}

void FB_ItemManager::AddBuffTime(const std::shared_ptr<ItemData>& item) {
    // A second use of a running item is dropped and does not extend it. Empty handles are skipped,
    // since icons can be destroyed without RemoveBuff.
    if (std::ranges::any_of(m_BuffItem,
                            [&](const auto& buff) { return buff && buff->m_item->m_iItemID == item->m_iItemID; })) {
        return;
    }
    if (FB_ItemUnit* row = findRow(item->m_iItemID)) {
        row->SetBuffStatue();
    }
    m_BuffItem.emplace_back(BuffTime::show(item));
}

void FB_ItemManager::RemoveBuff(const BuffTime& bt) {
    std::erase(m_BuffItem, &bt);
}

// Undoes the effect first, then frees the row. An item without a row is treated as an advert's,
// and its offer is set again.
void FB_ItemManager::BuffCallLinsten(const std::shared_ptr<ItemData>& item) {
    ItemEffect::endBuff(item->m_IeType);
    if (FB_ItemUnit* row = findRow(item->m_iItemID)) {
        row->SetBtnLock();
    } else {
        UIEventMessage::BroadcastEvent(UIEvent::UIADV_SetAdv, item);
    }
}

void FB_ItemManager::CacheBuff() {
    // Until the saved buffs have come back, they are still the ones to save.
    if (!m_buffsRestored) {
        return;
    }
    auto& saved = playerCache().m_ItemBuff;
    saved.clear();
    for (const auto& buff : m_BuffItem) {
        if (!buff) {
            continue;
        }
        // Only one of the two counters is filled; the other keeps its default. With no charges, 9
        // seconds left are dropped and 10 are saved.
        ItemBuffCache cache{.m_ItemID = buff->m_item->m_iItemID, .m_Iet = buff->m_item->m_IeType};
        if (isItem(*buff->m_item, BattleItem::DoubleTime)) {
            cache.m_BuffCount = buff->m_buffCount;
        } else {
            cache.m_CoolDown = buff->m_ftime;
        }
        // Even a last charge is worth keeping: it is spent once the boss timer has started, so it still doubles one.
        if (cache.m_BuffCount > 0 || cache.m_CoolDown >= kShortestSavedBuff) {
            saved.push_back(std::make_shared<ItemBuffCache>(cache));
        }
    }
}

void FB_ItemManager::ActiveCacheBuff() {
    // Set before the loop, so a save from here on writes the running buffs.
    m_buffsRestored = true;
    // Walks a copy, because CacheBuff clears the saved list and would break a loop over the
    // original.
    for (const auto& saved : std::vector(playerCache().m_ItemBuff)) {
        const auto item = std::make_shared<ItemData>(ItemData{.m_iItemID = saved->m_ItemID,
                                                              .m_IeType = saved->m_Iet,
                                                              .m_ConTime = saved->m_CoolDown,
                                                              .m_BuffCount = saved->m_BuffCount});
        // AddBuffTime only shows and tracks the buff, so its effect has to be restored separately.
        ItemEffect::CacheBuff(*item);
        AddBuffTime(item);
    }
}

} // namespace game
