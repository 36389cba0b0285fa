/*
 * Draws one cell of the holy store and sells the offer in it. The data manager writes the offer
 * into `m_holyUnit` from outside; `SetHolyUnitUI` then replaces a barred row and paints the rest,
 * so the unit has to be filled first. A click runs `refusalOf`, and only an empty answer leads on
 * to payment, the sold state and `grantHolyOffer`. The icon and name helpers need just a row, not
 * a cell.
 */
#include "game/economy/store/single_holy.h"

#include "game/battle_ui/items/fb_item_manager.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/economy/store/store_guard.h"
#include "game/economy/store/ui_store_panel.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/online/analytics_api.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

/// Old saves and tables may still name it.
constexpr int kWithdrawnOfferRow = 1044;

// A true entry in `m_bIsLock` means that the item is unlocked, so a false one bars the row.
// Entries match `kTaskLockedItems` by position: item 2008 sits at 1 and is refused while entry 1
// is false.
bool mayBeOffered(const HolyData& row) {
    for (std::size_t i = 0; i < kTaskLockedItems.size(); ++i) {
        if (row.itemID == kTaskLockedItems[i] && !(*UIStorePanel::m_bIsLock)[i]) {
            return false;
        }
    }
    return row.id != kWithdrawnOfferRow;
}

/// The key of the tip that says why the offer cannot be bought; empty when it can.
std::string refusalOf(const HolyData& row) {
    // An unknown halidom is refused like a full one, and with the same tip.
    if (row.type == HolyType::Debris) {
        const auto halidom = GameDateManager::Instance().GetHalidomData(row.itemID);
        if (!halidom || halidom->m_CurHadebrisDataCount >= halidom->m_MaxHaDebrisCount) {
            return "TipsDebrisFull";
        }
    }
    // `Exists` is asked before `Instance`, so a missing manager counts as a locked item.
    if (row.type == HolyType::Item && !(FB_ItemManager::Exists() && FB_ItemManager::Instance().hasItem(row.itemID))) {
        return "TipsItemLocked";
    }
    // Money comes last, so a full halidom or a locked item is named even when diamonds are short
    // too.
    return canAffordDiamonds(row.price) ? "" : "TipsDiamond";
}

/// Returns the name under which analytics know the purchase.
std::string grantHolyOffer(const HolyData& row) {
    // Expects that `refusalOf` has passed the row: for an item, that check has found the manager
    // which the default case uses.
    GameDateManager& state = GameDateManager::Instance();
    switch (row.type) {
    case HolyType::Legend:
        state.AddRune(row.itemID, RuneSort::Common);
        return fmt::format("Legend:{}", row.itemID);
    case HolyType::Debris:
        state.AddHalidomdebris(row.itemID, 1);
        return fmt::format("RelicPiece:{}", row.itemID);
    case HolyType::Gem:
        state.AddHeroGem(row.itemID, row.level);
        return fmt::format("Gem:{}-{}", row.itemID, row.level);
    case HolyType::Spar:
        state.AddYeDiamon(row.count);
        return "YeStone";
    case HolyType::Ansab:
        state.AddPurDiamon(row.count);
        return "MythStone";
    default:
        FB_ItemManager::Instance().AddItem(row.itemID, engine::toInt(row.count));
        return fmt::format("ItemID:{}", row.itemID);
    }
}

} // namespace

engine::Sprite holyOfferIcon(const HolyData& row) {
    switch (row.type) {
    case HolyType::Legend:
    case HolyType::Debris:
        return Util::LoadAllTexture(Define::NewWeaponPath, row.itemID);
    case HolyType::Gem:
        return Util::LoadAllTexture(Define::GemIconPath, row.itemID);
    case HolyType::Spar:
        return TaskManager::Instance().currencyIcon(CoinsType::spar);
    case HolyType::Ansab:
        return TaskManager::Instance().currencyIcon(CoinsType::ansab);
    default:
        return Util::LoadAllTexture(Define::ItemIconPath, row.itemID);
    }
}

std::string holyOfferName(const HolyData& row) {
    return row.type == HolyType::Gem ? filledWith(rowName(row.id), std::to_string(row.level)) : rowName(row.id);
}

REGISTER_COMPONENT(SingleHoly);

void SingleHoly::onCreate() {
    m_textName = node().get<engine::Text>("name/Text");
    m_imgIcon = node().get<engine::Image>("icon");
    m_textPrice = node().get<engine::Text>("BuyBtn/IconBtn/Text");
    m_objSoldOut = node().at("BuyBtn/SoldOut");
    m_btnBuy = bindClick(this, "BuyBtn", &SingleHoly::buy);
    bindClick(this, "frame",
              [this] { UIEventMessage::BroadcastEvent(UIEvent::UIStore_TipsPanel, m_holyUnit.holyData); });
}

void SingleHoly::onEnable() {
    // Id 0 marks a cell that has not been given a row, so there is no name or price to redraw.
    if (m_holyUnit.holyData.id != 0) {
        guardStore("SingleHoly::onEnable", [this] { UpdateLang(); });
    }
}

void SingleHoly::SetHolyUnitUI() {
    // A reference, so the substitute is stored in the unit and `buy` later sells what the cell
    // shows. `bIsHave` is left as it was.
    HolyData& row = m_holyUnit.holyData;
    if (!mayBeOffered(row)) {
        row = StoreDataManager::Instance().GetNewHolyItem();
    }
    UpdateLang();
    m_imgIcon->setSprite(holyOfferIcon(row));
    m_imgIcon->node().child(0).setActive(row.type == HolyType::Debris);
    m_textPrice->setText(Util::StringSimple(row.price));
    UpdateBtnBuy();
}

void SingleHoly::UpdateLang() {
    m_textName->setText(holyOfferName(m_holyUnit.holyData));
    paintPrice(*m_textPrice, canAffordDiamonds(m_holyUnit.holyData.price));
}

void SingleHoly::UpdateBtnBuy() {
    m_btnBuy->setInteractable(m_holyUnit.bIsHave);
    m_objSoldOut->setActive(!m_holyUnit.bIsHave);
}

void SingleHoly::buy() {
    UIBasePanel::PlayOpenSoundOne();
    const HolyData& row = m_holyUnit.holyData;
    if (const std::string refusal = refusalOf(row); !refusal.empty()) {
        showShortageTip(refusal);
        return;
    }
    GameDateManager::Instance().AddDiamon(-row.price);
    m_holyUnit.bIsHave = false;
    UpdateBtnBuy();
    // The goods are handed over while this argument is evaluated; dropping the log call would drop
    // the grant with it.
    AnalyticsAPI::Instance().LogBuyArtiMarket(grantHolyOffer(row));
}

} // namespace game
