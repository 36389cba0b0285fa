/*
 * Shows the box held in UIStorePanel::m_storePopupType, then charges for it and opens it. That
 * shared value must be set before the popup is enabled, and it is read again on purchase. The
 * free, silver and gold chests end in openChest, which leaves the rolled equipment in m_listID for
 * the opening panel, while the gem box skips the roll and leaves the list empty.
 */
#include "game/economy/store/ui_store_popup_panel.h"

#include "game/economy/economy_helpers.h"
#include "game/economy/store/ui_store_panel.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/online/analytics_api.h"
#include "game/shell/online/social_api.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/free_chets_cool_down.h"

namespace game {
namespace {

struct PaidChest {
    int analyticsId;
    int items;
    int quality;
    const char* logLine;
};

constexpr PaidChest kSilverChest{702003, 3, 1, "打开了白银宝箱,消费："};
constexpr PaidChest kGoldChest{702004, 6, 2, "打开了黄金宝箱,消费："};
constexpr int kGemBoxAnalyticsId = 702001;
constexpr int kFreeChestItems = 2;

} // namespace

REGISTER_COMPONENT(UIStorePopupPanel);

void UIStorePopupPanel::OnInit() {
    id = UIPanelID::ID_StorePopupPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "bg/frame/btnClose", &UIStorePopupPanel::closeWithSound);
    bindClick(this, "bg/frame/btnBuy", &UIStorePopupPanel::buy);
}

void UIStorePopupPanel::onEnable() {
    const StoreDataManager& store = StoreDataManager::Instance();
    const StorePopupType box = *UIStorePanel::m_storePopupType;
    const engine::Node& frame = node().at("bg/frame");
    for (std::size_t i = 0; i < store.m_listStorePopupData.size(); ++i) {
        // The row's position also picks its picture, so m_sprite must follow the order of
        // m_listStorePopupData.
        if (const StorePopupData& row = *store.m_listStorePopupData[i]; row.type == box) {
            setText(frame, "name", rowName(row.id));
            setImage(frame, "Icon", store.m_sprite.at(i));
            setText(frame, "tips", rowTips(row.id));
        }
    }

    auto& price = frame.get<engine::Text>("btnBuy/Text");
    const bool isFree = box == StorePopupType::free;
    if (isFree) {
        // Sent before m_strPrice is read below, so that a listener can still update the label.
        UIEventMessage::BroadcastEvent(UIEvent::UI_TextStr);
    }
    price.setText(isFree ? *UIStorePanel::m_strPrice : std::to_string(store.priceOf(box)));
    // The free chest counts as affordable without a look at its price or the balance.
    paintPrice(price, isFree || canAffordDiamonds(static_cast<float>(store.priceOf(box))));
    setShown(frame, "btnBuy/Diamond", !isFree);
}

// The list is cleared first, so a gem box or a refused purchase leaves no equipment from an
// earlier chest. Closing and both events follow even when the diamonds fell short.
void UIStorePopupPanel::buy() {
    m_listID->clear();
    if (const StorePopupType box = *UIStorePanel::m_storePopupType; box == StorePopupType::free) {
        openFreeChest();
    } else {
        buyWithDiamonds(box);
    }
    close();
    UIEventMessage::BroadcastEvent(UIEvent::UI_UpdateStore);
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
}

void UIStorePopupPanel::openFreeChest() {
    engine::logDebug("打开了免费宝箱");
    FreeChetsCoolDown& coolDowns = FreeChetsCoolDown::Instance();
    coolDowns.CurTimeLinsten();
    UIEventMessage::BroadcastEvent(UIEvent::UI_TreasureCoolDown, engine::toInt(coolDowns.m_CurDisPlayTime));
    openChest(kFreeChestItems, 0);
}

void UIStorePopupPanel::buyWithDiamonds(StorePopupType box) {
    const int price = StoreDataManager::Instance().priceOf(box);
    if (!canAffordDiamonds(static_cast<float>(price))) {
        showShortageTip("TipsDiamond");
        return;
    }
    GameDateManager& state = GameDateManager::Instance();
    state.AddDiamon(-static_cast<float>(price));
    int& spent = playerCache().m_achievementRecord.iDiamond;
    // Added as doubles because an int sum could overflow: 2147483600 + 100 gives 2147483700, which
    // is above the int limit of 2147483647 but exact in a double.
    spent = engine::toInt(static_cast<double>(spent) + price);

    const int stage = playerCache().m_iCurLevel;
    if (box == StorePopupType::gem) {
        // The gem is rolled as the box opens.
        showPanel(UIPanelID::ID_OpenBoxPanel);
        AnalyticsAPI::Instance().LogBuyGem(stage, kGemBoxAnalyticsId, state.GetGameTime());
        SocialAPI::LogBuyGem(stage, kGemBoxAnalyticsId, state.GetGameTime());
        return;
    }
    // The free chest was split off in buy and the gem box returned above, so whatever is not
    // silver here is gold.
    const PaidChest& chest = box == StorePopupType::silver ? kSilverChest : kGoldChest;
    engine::logDebug("{}{}", chest.logLine, price);
    AnalyticsAPI::Instance().LogBuyTreasureBox(stage, chest.analyticsId, state.GetGameTime());
    SocialAPI::LogBuyTreasureBox(stage, chest.analyticsId, state.GetGameTime());
    openChest(chest.items, chest.quality);
}

// The list and its count are filled before the opening panel is shown. The count comes from the
// list's size, not from the number asked for, so the two agree whatever RandEqu returns.
void UIStorePopupPanel::openChest(int count, int quality) {
    *m_listID = GameDateManager::Instance().RandEqu(count, quality);
    *StoreDataManager::m_iCount = static_cast<int>(m_listID->size());
    UIEventMessage::BroadcastEvent(UIEvent::UIHeroBook_UpdateInfo);
    showPanel(UIPanelID::ID_OpenBoxPanel);
}

} // namespace game
