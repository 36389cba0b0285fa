/*
 * Runs the store panel with its two tabs, the chests and the holy offers. Set-up binds the buttons
 * and listeners once; each opening then refreshes unlock flags, offers, prices and the free chest
 * under `guardStore`, and the per-frame update keeps the countdowns and due offers current. A tap
 * on a box leaves its kind in the shared `m_storePopupType` for the panels that follow. Tapping a
 * pack only starts the payment and logs it, without granting goods here.
 */
#include "game/economy/store/ui_store_panel.h"

#include "game/economy/billing/billing_bridge.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/missions/popup_manager.h"
#include "game/economy/store/store_guard.h"
#include "game/frame/game_ctrl.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/countdown_text.h"
#include "game/shell/online/analytics_api.h"
#include "game/shell/online/social_api.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/free_chets_cool_down.h"

#include <algorithm>

namespace game {
namespace {

// The free chest is left out, as it has a countdown in place of a diamond price.
constexpr std::array kPaidBoxes{StorePopupType::silver, StorePopupType::gold, StorePopupType::gem};

/// By `StorePopupType`.
constexpr std::array kBoxButtons{"bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit1/BuyBtn",
                                 "bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit2/BuyBtn",
                                 "bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit3/BuyBtn",
                                 "bg/ShopScroll/Other/Gem/btnGem"};

// A hidden page is made transparent and lets taps through, but its nodes stay active. Both
// settings belong together: with alpha alone, an unseen page could still catch taps.
void showStorePage(engine::CanvasGroup& page, bool shown) {
    page.setAlpha(shown ? 1 : 0);
    page.setBlocksTaps(shown);
}

} // namespace

REGISTER_COMPONENT(UIStorePanel);

void UIStorePanel::OnInit() {
    id = UIPanelID::ID_Store;
    showMode = UIShowMode::M_Hint;

    bindClick(this, "bg/CloseBtn", &UIStorePanel::closeWithSound);
    bindTabs();
    bindBoxes();
    bindPacks();
    InitTreasureStoreItem();

    UIEventMessage::AddListenr(UIEvent::UI_TextStr, this, &UIStorePanel::copyFreeLabel);
    UIEventMessage::AddListenr(UIEvent::UI_UpdateStore, this, &UIStorePanel::paintPrices);
    // The seconds sent with the event are ignored; `showFreeChest` reads the cooldown itself, so
    // every caller gets the same text.
    UIEventMessage::AddListenr(UIEvent::UI_TreasureCoolDown, this, [this](int /*seconds*/) { showFreeChest(); });
    UIEventMessage::AddListenr(UIEvent::UIStore_ToggleTwo, this, [this] { showTab(Tab::Holy); });
    UIEventMessage::AddListenr(UIEvent::UIStore_TipsPanel, this, &UIStorePanel::SetHolyStoreItemTipsPanel);
}

void UIStorePanel::bindTabs() {
    const auto opens = [this](Tab tab) {
        return [this, tab](bool on) {
            // Switching tabs also turns the other toggle off; ignoring that call keeps it to one
            // sound and one redraw.
            if (on) {
                PlayOpenSoundTwo();
                showTab(tab);
            }
        };
    };
    m_toggleShop = bindToggle(this, "bg/Single/Shop1", opens(Tab::Chests));
    m_toggleShop2 = bindToggle(this, "bg/Single/Shop2", opens(Tab::Holy));
}

void UIStorePanel::bindBoxes() {
    for (std::size_t i = 0; i < kBoxButtons.size(); ++i) {
        // The position in `kBoxButtons` becomes the kind of box, so reordering the paths would
        // sell the wrong one.
        m_objBtnTreasureChest[i] = bindClick(this, kBoxButtons[i], [i] { chooseBox(static_cast<StorePopupType>(i)); });
    }
    const engine::Node& freeButton = m_objBtnTreasureChest[0]->node();
    m_textFreeTreasure = freeButton.get<engine::Text>("CoolDown");
    m_freeLabel = freeButton.get<engine::Text>("Text");
    // `priceLabel` looks inside the buttons stored by the loop above, so it cannot run earlier.
    for (const StorePopupType box : kPaidBoxes) {
        priceLabel(box).setText(std::to_string(StoreDataManager::Instance().priceOf(box)));
    }
}

void UIStorePanel::bindPacks() {
    for (std::size_t pack = 0; pack < ItemSKU::kPackCount; ++pack) {
        // Cards are numbered from 1 but packs from 0: pack 0 is `shopUnit1`.
        const engine::Node& card = node().at(fmt::format("bg/ShopScroll/Other/Bag/BoxGrid/shopUnit{}", pack + 1));
        (*m_listGive)[pack] = {card.get<engine::Text>("name"), card.get<engine::Text>("BuyBtn/icon/Text")};
        card.get<engine::Button>("BuyBtn").onClick.add(this, [pack] { buyPack(pack); });
    }
    // Money rows go to the cards in table order. More such rows than cards would throw at `at`.
    std::size_t pack = 0;
    for (const auto& row : StoreDataManager::Instance().m_listStoreData) {
        if (row->type == StorePopupType::money) {
            m_listGive->at(pack++).m_gain->setText(row->name);
        }
    }
}

void UIStorePanel::onEnable() {
    guardStore("UIStorePanel::onEnable", [this] {
        *m_bIsLock = StoreDataManager::GetItemUnlock();
        // Comes after the unlock flags are filled, because a cell checks them when it settles its
        // offer.
        renewHolyOffersIfDue();

        // The same stage from which `rollHolyGroups` deals legends, measured by `m_HistoryLevel`
        // and not the current stage.
        const bool holyOpen = playerCache().m_HistoryLevel >= StoreDataManager::Instance().m_funUnlockData.legend;
        m_toggleShop2->setInteractable(holyOpen);
        setShown(m_toggleShop2->node(), "Lock", !holyOpen);
        showTab(Tab::Chests);

        showLanguageChild(m_objBtnTreasureChest.back()->node().at("Icon"));
        rewindList(node().get<engine::ScrollView>("bg/ShopScroll"));
        showFreeChest();
        paintPrices();
    });
}

void UIStorePanel::onStart() {
    copyFreeLabel();
    GameCtrl::Instance().StoreSetIABInfo();
}

void UIStorePanel::onUpdate() {
    FreeChetsCoolDown& coolDowns = FreeChetsCoolDown::Instance();
    // Reads and clears the mark in one step, so one refresh sets the popup manager's flag once and
    // not on each frame.
    if (std::exchange(coolDowns.m_isRefresh, false)) {
        *PopupManager::m_bIsRefreshItem = true;
    }
    renewHolyOffersIfDue();
    m_refreshTime->setText(clockText(engine::toInt(coolDowns.m_CurRefreshTime)));
    showFreeChest();
}

void UIStorePanel::showTab(Tab tab) {
    showStorePage(node().get<engine::CanvasGroup>("bg/ShopScroll"), tab == Tab::Chests);
    showStorePage(node().get<engine::CanvasGroup>("bg/ShopScroll2"), tab == Tab::Holy);
    // Set quietly, because the toggles' own handler plays a sound and calls this method again.
    m_toggleShop->setOnQuietly(tab == Tab::Chests);
    m_toggleShop2->setOnQuietly(tab == Tab::Holy);
    // The tip belongs to an offer on the page, so it must not stay open over another tab.
    m_btnTipsPanel->setActive(false);
}

engine::Text& UIStorePanel::priceLabel(StorePopupType box) const {
    return m_objBtnTreasureChest.at(static_cast<std::size_t>(box))->node().get<engine::Text>("IconBtn/Text");
}

void UIStorePanel::paintPrices() {
    setText(node(), "bg/Balance", Util::StringSimple(playerCache().m_iCurDiamond));
    for (const StorePopupType box : kPaidBoxes) {
        paintPrice(priceLabel(box), canAffordDiamonds(static_cast<float>(StoreDataManager::Instance().priceOf(box))));
    }
    // The balance also decides which holy offers can be paid for, so their colours are renewed
    // with the chests'.
    paintHolyPrices();
}

void UIStorePanel::showFreeChest() {
    const FreeChetsCoolDown& coolDowns = FreeChetsCoolDown::Instance();
    // The second that has begun counts as gone, so the last one reads 00:00:00.
    const int shown = std::max(0, engine::toInt(coolDowns.m_CurDisPlayTime) - 1);
    // With 90 seconds left the text stands for 89. While the countdown runs, it replaces the free
    // label and the button is disabled; afterwards the text is empty and both return.
    m_textFreeTreasure->setText(coolDowns.m_isTime ? clockText(shown) : "");
    m_freeLabel->node().setActive(!coolDowns.m_isTime);
    m_objBtnTreasureChest[0]->setInteractable(!coolDowns.m_isTime);
}

void UIStorePanel::copyFreeLabel() {
    *m_strPrice = m_freeLabel->text();
}

void UIStorePanel::chooseBox(StorePopupType box) {
    PlayOpenSoundOne();
    *m_storePopupType = box;
    // The kind must be stored before this call, since a panel reads it while being enabled, as
    // `UIOpenBoxPanel` does.
    showPanel(UIPanelID::ID_StorePopupPanel);
}

void UIStorePanel::buyPack(std::size_t pack) {
    PlayOpenSoundTwo();
    const int stage = playerCache().m_iCurLevel;
    const int time = GameDateManager::Instance().GetGameTime();
    // Taken from the label and not the table, so the logs carry the price text that the player
    // saw.
    const std::string price = m_listGive->at(pack).m_consumption->text();
    AnalyticsAPI::Instance().LogBeginCheckout(stage, price, time);
    // `pack` picks the product id here and the card's label above, so `m_SKUIDs` and the cards
    // must keep the same order.
    BillingBridge::CallAndroid(std::string(ItemSKU::m_SKUIDs.at(pack)));
    SocialAPI::LogOpenCheck(stage, price, time);
}

} // namespace game
