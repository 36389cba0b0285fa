/*
 * Handles the billing service's answers: prices, availability and finished purchases. Prices are
 * parsed into a table keyed by product id, from which `StoreSetIABInfo` later labels the packs. A
 * purchase is credited and saved before it is reported.
 */
#include "game/frame/game_ctrl.h"

#include "engine/base/parse.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "game/economy/billing/billing_bridge.h"
#include "game/economy/billing/item_sku.h"
#include "game/economy/store/ui_store_panel.h"
#include "game/shell/online/analytics_api.h"
#include "game/shell/online/social_api.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/server_time_info.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

/// 0 for a product that is no pack.
int diamondsInPack(std::string_view productId) {
    for (std::size_t pack = 0; pack < ItemSKU::kPackCount; ++pack) {
        if (ItemSKU::m_SKUIDs[pack] == productId) {
            return ItemSKU::kDiamonds[pack];
        }
    }
    // The purchase is still saved and logged, but adds no diamonds.
    return 0;
}

// The whole text must be one integer: "1990000" is accepted, while "1990000x", an empty text or a
// number too large for 64 bits gives nothing.
std::optional<std::int64_t> parseMicroUnits(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

void GameCtrl::OnGetItemInfo(const std::string& info) {
    // Three parts are expected: product id, price in millionths and currency.
    // "buy.d1.99/1990000/USD" is stored under "buy.d1.99" as "1.99USD"; any other number of parts
    // is ignored.
    const auto parts = engine::split(info, '/');
    if (parts.size() != 3) {
        return;
    }
    if (const auto microUnits = parseMicroUnits(engine::trim(parts[1]))) {
        const float price = static_cast<float>(*microUnits) / 1'000'000.0f;
        m_IABInfoTable[std::string(parts[0])] = fmt::format("{:.2f}{}", price, parts[2]);
    }
}

void GameCtrl::OnCheckIABCanUse(const std::string& answer) {
    BillingBridge::OnCanUse(answer);
}

void GameCtrl::BuyEndSetDia(const std::string& productId) {
    GameDateManager& state = GameDateManager::Instance();
    state.AddDiamon(static_cast<float>(diamondsInPack(productId)));
    // What was paid for must not wait for the next autosave.
    state.Save();

    const int stage = state.m_playerCache.m_iCurLevel;
    const auto time = static_cast<std::int32_t>(ServerTimeInfo::Instance().now() - 1000);
    AnalyticsAPI::Instance().LogBuySuccess(stage, productId, time);
    SocialAPI::LogBEnd(stage, productId, time);
}

void GameCtrl::StoreSetIABInfo() {
    // The pack index selects the label, the id and the fallback alike, so the store's list must
    // follow the order in `ItemSKU`.
    for (std::size_t pack = 0; pack < ItemSKU::kPackCount; ++pack) {
        engine::Text& label = *UIStorePanel::m_listGive->at(pack).m_consumption;
        const auto known = m_IABInfoTable.find(std::string(ItemSKU::m_SKUIDs[pack]));
        // Until the table holds six prices every label shows its fallback, which avoids mixing
        // fallback and local currencies. In a full table, a pack that is not found keeps its
        // present label.
        if (m_IABInfoTable.size() < ItemSKU::kPackCount) {
            label.setText(ItemSKU::kFallbackPrices[pack]);
        } else if (known != m_IABInfoTable.end()) {
            label.setText(known->second);
        }
    }
}

} // namespace game
