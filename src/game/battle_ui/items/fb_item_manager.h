// The item tab of the fight bag: a row for each battle item that the player owns, and the item buffs that are running.
// Those buffs are saved with the game and come back at the next start.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/singleton.h"

#include <memory>
#include <vector>

namespace game {

class BuffTime;
class FB_ItemUnit;
struct ItemData;

class FB_ItemManager : public MonoSingleton<FB_ItemManager> {
public:
    void onCreate() override;
    void onStart() override;

    /// Gives the player a row for an item, unless there is one.
    void UnLockItem(int id);
    /// Adds to the stock of an item that has a row.
    void AddItem(int id, int Count);
    bool hasItem(int id) const { return findRow(id) != nullptr; }

    /// Where the battle screen shows buff icons.
    engine::Node& buffRow() const { return *m_buffRow; }
    /// Shows a buff's icon, locks its row, and keeps it for the save. An item has one buff at most.
    void AddBuffTime(const std::shared_ptr<ItemData>& item);
    void RemoveBuff(const BuffTime& bt);
    /// The end of a buff, an advert's included: undoes its effect and frees its row or offer.
    void BuffCallLinsten(const std::shared_ptr<ItemData>& item);
    /// Writes the running item buffs into the player state.
    void CacheBuff();

private:
    FB_ItemUnit* findRow(int id) const;
    void InitItem();
    void addRow(const std::shared_ptr<ItemData>& item);
    void ActiveCacheBuff();
    void showTexts();
    void ProInitItem();
    void UpdateItemState();

    std::vector<engine::Handle<FB_ItemUnit>> m_Items;
    std::vector<engine::Handle<BuffTime>> m_BuffItem;
    engine::Handle<engine::Node> m_buffRow;
    bool m_buffsRestored = false;
};

} // namespace game
