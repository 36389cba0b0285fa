// Shopping: the free chest, and diamonds spent on whatever the party lacks most.
#include "playtest/autoplay/autoplay.h"

#include "game/economy/store/single_holy.h"
#include "game/economy/store/store_data_manager.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/free_chets_cool_down.h"

#include <algorithm>
#include <array>

namespace playtest {
namespace {

using game::HolyType;
using game::playerCache;
using game::StoreDataManager;
using game::StorePopupType;

constexpr int kPlacesPerHero = 6;
constexpr int kMostPurchasesPerVisit = 10;
/// Kept for the battle items.
constexpr float kDiamondsInHand = 40;
constexpr double kRevealSeconds = 8;

/// By `StorePopupType`.
constexpr std::array kBoxButtons{"StorePanel/bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit1/BuyBtn",
                                 "StorePanel/bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit2/BuyBtn",
                                 "StorePanel/bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit3/BuyBtn",
                                 "StorePanel/bg/ShopScroll/Other/Gem/btnGem"};

bool canSpare(float diamonds) {
    return diamonds + kDiamondsInHand <= playerCache().m_iCurDiamond;
}

bool canSpare(StorePopupType box) {
    return canSpare(static_cast<float>(StoreDataManager::Instance().priceOf(box)));
}

bool openBox(Player& player, StorePopupType box) {
    return player.tap("StorePanel/bg/Single/Shop1") && player.tap(kBoxButtons.at(static_cast<std::size_t>(box))) &&
           player.tap("UIStorePopupPanel/bg/frame/btnBuy") &&
           player.driver().waitFor([] { return isOnShow("UIOpenBoxPanel/BG/Continue"); }, kRevealSeconds) &&
           player.tap("UIOpenBoxPanel/BG");
}

void openFreeChest(Player& player) {
    if (!game::FreeChetsCoolDown::Instance().m_isTime && player.openFromMenu("ShopBtn")) {
        openBox(player, StorePopupType::free);
    }
}

/// What the party has of each thing that diamonds buy, as a share of what it could wear.
struct Outfit {
    float equipment = 0;
    float gems = 0;
    float runes = 0;
};

Outfit takeStock() {
    const game::PlayerCache& state = playerCache();
    std::size_t items = 0;
    std::size_t gems = state.m_GemBagList.size();
    for (const int id : state.m_FightHeroIndexList) {
        items += state.findHero(id)->m_EquList.size();
        gems += state.findHero(id)->m_GemList.size();
    }
    const auto share = [](std::size_t owned, int perHero) {
        return static_cast<float>(owned) / static_cast<float>(perHero * game::kPartySize);
    };
    return {share(items, kPlacesPerHero), share(gems, kPlacesPerHero),
            share(state.m_RuneDataList.size(), state.m_RuneUnitCount)};
}

bool isWanted(const game::HolyData& offer, const Outfit& outfit) {
    switch (offer.type) {
    case HolyType::Debris: {
        const auto halidom = game::GameDateManager::Instance().GetHalidomData(offer.itemID);
        return halidom->m_CurHadebrisDataCount < halidom->m_MaxHaDebrisCount && isWorthWearing(offer.itemID);
    }
    case HolyType::Legend:
        return outfit.runes < outfit.equipment;
    case HolyType::Spar:
    case HolyType::Ansab:
        return std::min(outfit.equipment, outfit.gems) >= 1;
    default:
        return false;
    }
}

/// The cheapest wanted offer of the holy store. Null if there is none.
const game::SingleHoly* holyOfferToBuy(const Outfit& outfit) {
    if (playerCache().m_Rune == 0) {
        return nullptr;
    }
    const game::SingleHoly* cheapest = nullptr;
    for (const auto& cell : StoreDataManager::Instance().m_listSingleHoly) {
        const auto& [offer, onSale] = cell->m_holyUnit;
        if (onSale && isWanted(offer, outfit) && (!cheapest || offer.price < cheapest->m_holyUnit.holyData.price)) {
            cheapest = cell.get();
        }
    }
    return cheapest;
}

/// False when the next thing has to be saved for.
bool buyWhatLacksMost(Player& player) {
    const Outfit outfit = takeStock();
    if (const game::SingleHoly* cell = holyOfferToBuy(outfit)) {
        return canSpare(cell->m_holyUnit.holyData.price) && player.tap("StorePanel/bg/Single/Shop2") &&
               player.tap(cell->node().at("BuyBtn"));
    }
    // A silver chest gives the most pieces for the price, a gold one the most yellow diamonds.
    const StorePopupType chest = outfit.equipment < 1 ? StorePopupType::silver : StorePopupType::gold;
    const StorePopupType box = outfit.gems < outfit.equipment ? StorePopupType::gem : chest;
    return canSpare(box) && openBox(player, box);
}

void spendDiamonds(Player& player) {
    // Not before the guides have shown the store, whose gifts are meant for what they point at.
    if (playerCache().m_Gem == 0 || !canSpare(StorePopupType::silver) || !player.openFromMenu("ShopBtn")) {
        return;
    }
    for (int bought = 0; bought < kMostPurchasesPerVisit && buyWhatLacksMost(player); ++bought) {
    }
}

} // namespace

std::vector<Errand> storeErrands() {
    return {
        {.pause = 30, .run = openFreeChest},
        {.pause = 240, .run = spendDiamonds},
    };
}

} // namespace playtest
