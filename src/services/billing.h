// The platform's shop: prices, purchases and the version that it lists. Answers never arrive
// inside a call; they come back through the handlers on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

struct BillingHandlers {
    /// "product id/price in micro-units/currency code", once for each product.
    std::function<void(const std::string&)> itemInfo;
    /// "true" or "false", whenever billing comes or goes.
    std::function<void(const std::string&)> canUse;
    /// The product id, exactly once for each completed purchase.
    std::function<void(const std::string&)> purchased;
};

class Billing {
public:
    virtual ~Billing() = default;

    virtual void setHandlers(BillingHandlers handlers) = 0;
    virtual bool canUse() const = 0;

    virtual void BuyOnce(const std::string& productId) = 0;
    virtual void ThreadToCheckItemInfo() = 0;

    virtual bool CheckNeedUpdate() = 0;
    virtual std::optional<std::string> GetPlayStoreVersion() = 0;
    virtual std::optional<std::string> GetCurVersion() = 0;
    virtual void OpenGameUpdateDlg() = 0;

    virtual void CheckPlayServices() = 0;
    virtual void TestLog(const std::string& text) = 0;
};

} // namespace services
