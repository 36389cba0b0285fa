/*
 * Plays the part of a shop with products read from the template. `BuyOnce` remembers the product
 * and opens the dialog, and `closeDialog` forgets it again and, if confirmed, reports the purchase
 * through the handlers. Prices are held in whole cents and converted only for display or for the
 * price report.
 */
#include "services/local/local_billing.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "services/services.h"

#include <algorithm>

namespace services {

REGISTER_COMPONENT(LocalBilling);

void LocalBilling::configure(engine::Attributes& attributes) {
    m_dialog = attributes.node("dialog");
    m_currency = attributes.requiredText("currency");
    attributes.forEach("Product", [this](engine::Attributes& product) {
        m_products.push_back({product.requiredText("id"), product.integer("cents"),
                              engine::loadSprite(product.requiredText("picture"))});
    });
}

void LocalBilling::onCreate() {
    provide<Billing>(*this);
    m_dialog->get<engine::Button>("Confirm").onClick.add(this, [this] { closeDialog(true); });
    m_dialog->get<engine::Button>("Cancel").onClick.add(this, [this] { closeDialog(false); });
}

void LocalBilling::BuyOnce(const std::string& productId) {
    const auto product = std::ranges::find(m_products, productId, &Product::id);
    // An unknown product or failing billing leaves only a warning: no dialog opens and no handler
    // is called.
    if (!canUse() || product == m_products.end()) {
        engine::logWarning("The shop cannot sell \"{}\"", productId);
        return;
    }
    m_asked = productId;
    // Two digits keep the zero: 499 cents read 4.99 and 105 cents read 1.05, with the currency
    // right behind.
    m_dialog->get<engine::Text>("Price").setText(
        fmt::format("{}.{:02}{}", product->cents / 100, product->cents % 100, m_currency));
    m_dialog->get<engine::Image>("Picture").setSprite(product->picture);
    m_dialog->setActive(true);
}

void LocalBilling::closeDialog(bool confirmed) {
    // Taken out before anything else, so that one question can complete at most one purchase.
    const auto asked = std::exchange(m_asked, std::nullopt);
    m_dialog->setActive(false);
    // Billing is asked again, as it may have gone while the dialog was open.
    if (confirmed && asked && canUse() && m_handlers.purchased) {
        answerLater([purchased = m_handlers.purchased, id = *asked] { purchased(id); });
    }
}

void LocalBilling::ThreadToCheckItemInfo() {
    constexpr std::int64_t kMicroUnitsPerCent = 10'000;
    if (!canUse() || !m_handlers.itemInfo) {
        return;
    }
    for (const Product& product : m_products) {
        // A cent is 10,000 micro-units, so 499 cents are sent as 4990000. The 64-bit factor keeps
        // the product from overflowing an `int`.
        const std::string info = fmt::format("{}/{}/{}", product.id, product.cents * kMicroUnitsPerCent, m_currency);
        answerLater([itemInfo = m_handlers.itemInfo, info] { itemInfo(info); });
    }
}

bool LocalBilling::CheckNeedUpdate() {
    return GetPlayStoreVersion() != GetCurVersion();
}

std::optional<std::string> LocalBilling::GetPlayStoreVersion() {
    const std::string& listed = localOptions().listedVersion;
    // With no version listed, the shop lists the current one, and `CheckNeedUpdate` then finds no
    // difference.
    return listed.empty() ? GetCurVersion() : listed;
}

std::optional<std::string> LocalBilling::GetCurVersion() {
    return "local";
}

void LocalBilling::OpenGameUpdateDlg() {
    engine::logInfo("There is no shop to update from on this machine");
}

void LocalBilling::CheckPlayServices() {
    if (m_handlers.canUse) {
        // `canUse` is asked when the answer runs, not when the check was requested.
        answerLater([this] { m_handlers.canUse(canUse() ? "true" : "false"); });
    }
}

void LocalBilling::TestLog(const std::string& text) {
    engine::logDebug("Billing: {}", text);
}

} // namespace services
