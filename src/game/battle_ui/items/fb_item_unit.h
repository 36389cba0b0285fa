// One row of the item tab: an item's picture, texts and stock, and the button that uses it.
// The button is locked while the stock is empty or the item's buff runs.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

struct ItemData;

class FB_ItemUnit : public engine::Component {
public:
    /// The player's own record.
    std::shared_ptr<ItemData> m_ItemData;

    void onCreate() override;

    void SetItemData(std::shared_ptr<ItemData> item);
    /// Redraws the stock, and switches the automatic levelling off.
    void UpdateItemCount();
    void showTexts();
    /// The sack of gold tells what it is worth at this stage.
    void SetDesc();
    /// Locks the row while its buff runs.
    void SetBuffStatue();
    /// Frees the row after its buff; without stock it stays locked.
    void SetBtnLock();

private:
    void UseBtnListen();
    void CloseAutoLinsten(bool on);
    void showStock();

    /// The row has cooled down: no buff of its item runs.
    bool isCD = true;
};

} // namespace game
