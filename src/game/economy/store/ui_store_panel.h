// The store. Its first tab sells chests, the gem box and diamond packs; its second is the holy store, twelve offers
// that change twice a day or for a fee (ui_store_panel_holy.cpp). Its countdowns mirror `FreeChetsCoolDown`.
#pragma once

#include "engine/scene/scene_local.h"
#include "game/economy/billing/item_sku.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/panels/ui_base_panel.h"

#include <array>
#include <string>

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace game {

/// The two labels of a diamond pack.
struct Give {
    engine::Handle<engine::Text> m_gain;
    engine::Handle<engine::Text> m_consumption;
};

class UIStorePanel : public UIBasePanel {
public:
    /// The box that the purchase popup and the opening serve.
    static inline engine::SceneLocal<StorePopupType> m_storePopupType;
    /// The free chest's label, which the popup shows as its price.
    static inline engine::SceneLocal<std::string> m_strPrice;
    static inline engine::SceneLocal<std::array<Give, ItemSKU::kPackCount>> m_listGive;
    /// Despite the name, true for each of `kTaskLockedItems` that may be offered.
    static inline engine::SceneLocal<ItemUnlocks> m_bIsLock;

    void OnInit() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    enum class Tab { Chests, Holy };

    void bindTabs();
    void bindBoxes();
    void bindPacks();
    void showTab(Tab tab);
    engine::Text& priceLabel(StorePopupType box) const;
    void paintPrices();
    void showFreeChest();
    void copyFreeLabel();
    static void chooseBox(StorePopupType box);
    static void buyPack(std::size_t pack);

    void InitTreasureStoreItem();
    static void renewHolyOffersIfDue();
    static void renewHolyOffers();
    static void buyRefresh();
    void paintHolyPrices();
    void SetHolyStoreItemTipsPanel(const HolyData& row);

    engine::Handle<engine::Toggle> m_toggleShop;
    engine::Handle<engine::Toggle> m_toggleShop2;
    /// By `StorePopupType`: the three chests and the gem box.
    std::array<engine::Handle<engine::Button>, 4> m_objBtnTreasureChest;
    engine::Handle<engine::Text> m_textFreeTreasure;
    engine::Handle<engine::Text> m_freeLabel;
    engine::Handle<engine::Button> m_btnRefresh;
    engine::Handle<engine::Text> m_refreshTime;
    engine::Handle<engine::Node> m_btnTipsPanel;
};

} // namespace game
