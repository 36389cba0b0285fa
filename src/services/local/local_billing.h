// A shop that charges nothing. Buying opens a dialog that says so; confirming it completes the purchase.
#pragma once

#include "engine/draw/sprite.h"
#include "services/billing.h"
#include "services/local/stand_in.h"

namespace services {

class LocalBilling : public StandIn, public Billing {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override;

    void setHandlers(BillingHandlers handlers) override { m_handlers = std::move(handlers); }
    bool canUse() const override { return !localOptions().billingFails; }
    void BuyOnce(const std::string& productId) override;
    void ThreadToCheckItemInfo() override;
    bool CheckNeedUpdate() override;
    std::optional<std::string> GetPlayStoreVersion() override;
    std::optional<std::string> GetCurVersion() override;
    void OpenGameUpdateDlg() override;
    void CheckPlayServices() override;
    void TestLog(const std::string& text) override;

private:
    struct Product {
        std::string id;
        int cents = 0;
        engine::Sprite picture;
    };

    void closeDialog(bool confirmed);

    std::vector<Product> m_products;
    std::string m_currency;
    BillingHandlers m_handlers;
    engine::Handle<engine::Node> m_dialog;
    /// The product that the open dialog asks about.
    std::optional<std::string> m_asked;
};

} // namespace services
