/*
 * Builds the holy tab's grid of cells, renews what they offer and describes one offer in the tips
 * panel. InitTreasureStoreItem has to run first, since it binds the button and panel that other
 * methods dereference and adds the cells that they loop over. A renewal comes either from the flag
 * in PopupManager or from a paid refresh, and both routes end in renewHolyOffers. The cells sit in
 * StoreDataManager's list, which lets the static methods reach them without a panel.
 */
#include "game/economy/store/ui_store_panel.h"

#include "game/config/language/language_manager.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/missions/popup_manager.h"
#include "game/economy/store/single_holy.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr float kHolyRefreshPrice = 20;

struct OfferDetails {
    std::string name;
    std::string description;
};

OfferDetails describeRelic(const HolyData& row, SkillCarrier carrier) {
    const LanguageExplain& relic = LanguageManager::Instance().GetDesc(row.itemID);
    const CfgSkillDataCache& skills = CfgSkillDataCache::Instance();
    const SkillCfgData skill = skills.GetSkillDataBySkillIDandLV(carrier, row.itemID, 1);
    return {fmt::format("{} Lv {}", relic.m_Name, row.level),
            rowTips(row.id) + skills.GetSkillDesc(relic.m_Desc, skill, carrier)};
}

OfferDetails describeOffer(const HolyData& row) {
    switch (row.type) {
    case HolyType::Legend:
        return describeRelic(row, SkillCarrier::Legend);
    case HolyType::Debris:
        return describeRelic(row, SkillCarrier::Holy);
    case HolyType::Item: {
        const LanguageExplain& item = LanguageManager::Instance().GetDesc(row.itemID);
        return {item.m_Name, rowTips(row.id) + item.m_Desc};
    }
    // A type without a case above is named from its row instead of by itemID, and is described by
    // rowTips alone.
    default:
        return {holyOfferName(row), rowTips(row.id)};
    }
}

} // namespace

void UIStorePanel::InitTreasureStoreItem() {
    m_refreshTime = node().get<engine::Text>("bg/ShopScroll2/RefreshTime/Text1");
    m_btnRefresh = bindClick(this, "bg/ShopScroll2/RefreshTime/Button", [] { buyRefresh(); });
    m_btnRefresh->node().child(0).get<engine::Text>().setText(Util::StringSimple(kHolyRefreshPrice));
    // The panel is its own close button. The lambda reads m_btnTipsPanel only when tapped, after
    // this line has assigned it.
    m_btnTipsPanel = bindClick(this, "bg/Tip/TipsPanel", [this] { m_btnTipsPanel->setActive(false); }).node();

    StoreDataManager& store = StoreDataManager::Instance();
    engine::Node& grid = node().at("bg/ShopScroll2/ShopScroll/Other");
    for (int cell = 0; cell < StoreDataManager::kHolyCellCount; ++cell) {
        store.m_listSingleHoly.emplace_back(engine::instantiate(store.m_pfbDebris, grid).get<SingleHoly>());
    }
    store.InitHolyStoreItem();
}

void UIStorePanel::renewHolyOffersIfDue() {
    // Reading the flag also lowers it, so one raise renews the offers once, however often this is
    // called.
    if (std::exchange(*PopupManager::m_bIsRefreshItem, false)) {
        renewHolyOffers();
    }
}

void UIStorePanel::renewHolyOffers() {
    StoreDataManager::Instance().UpdateHolyStoreItem();
    for (const auto& cell : StoreDataManager::Instance().m_listSingleHoly) {
        cell->SetHolyUnitUI();
    }
}

void UIStorePanel::buyRefresh() {
    PlayOpenSoundOne();
    // Leaves before AddDiamon when diamonds are short, so a refused refresh costs nothing and
    // keeps the offers.
    if (!canAffordDiamonds(kHolyRefreshPrice)) {
        showShortageTip("TipsDiamond");
        return;
    }
    GameDateManager::Instance().AddDiamon(-kHolyRefreshPrice);
    renewHolyOffers();
}

void UIStorePanel::paintHolyPrices() {
    paintPrice(m_btnRefresh->node().child(0).get<engine::Text>(), canAffordDiamonds(kHolyRefreshPrice));
    for (const auto& cell : StoreDataManager::Instance().m_listSingleHoly) {
        cell->UpdateLang();
    }
}

void UIStorePanel::SetHolyStoreItemTipsPanel(const HolyData& row) {
    const OfferDetails details = describeOffer(row);
    engine::Node& panel = *m_btnTipsPanel;
    panel.setActive(true);
    setImage(panel, "frame/Icon", holyOfferIcon(row));
    // Set on every call because one panel serves all offers: after a Debris row the mark would
    // otherwise stay on for an Item row.
    setShown(panel, "frame/Icon/suipian", row.type == HolyType::Debris);
    setText(panel, "frame/Name", details.name);
    setText(panel, "frame/Tips", details.description);
}

} // namespace game
