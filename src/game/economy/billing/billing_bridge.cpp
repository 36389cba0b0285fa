/*
 * Connects the game to the billing service and guards the calls that need billing to work.
 * `GetIABInstance` must run first: it stores the service, routes its answers to `GameCtrl` and
 * takes the first usable flag, which `OnCanUse` later updates.
 */
#include "game/economy/billing/billing_bridge.h"

#include "game/frame/game_ctrl.h"
#include "services/billing.h"
#include "services/services.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// Letters pass through `unsigned char` because `std::tolower` is undefined for negative values.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

void BillingBridge::GetIABInstance() {
    auto& billing = services::use<services::Billing>();
    *m_JavaObjIAB = &billing;
    billing.setHandlers({
        .itemInfo = [](const std::string& info) { GameCtrl::Instance().OnGetItemInfo(info); },
        .canUse = [](const std::string& answer) { GameCtrl::Instance().OnCheckIABCanUse(answer); },
        .purchased = [](const std::string& productId) { GameCtrl::Instance().BuyEndSetDia(productId); },
    });
    *m_bCanUse = billing.canUse();
    billing.TestLog("the game is connected");
}

void BillingBridge::OnCanUse(std::string_view text) {
    *m_bCanUse = sameIgnoringCase(text, "true");
}

void BillingBridge::ThreadToCheckItemInfo() {
    // The flag also protects the pointer, which `GetIABInstance` stores before it sets the flag.
    if (*m_bCanUse) {
        (*m_JavaObjIAB)->ThreadToCheckItemInfo();
    }
}

void BillingBridge::CheckUpdate() {
    if (*m_bCanUse) {
        (*m_JavaObjIAB)->CheckNeedUpdate();
    }
}

void BillingBridge::GetVersion() {
    if (!*m_bCanUse) {
        return;
    }
    *m_PlayStoreVer = (*m_JavaObjIAB)->GetPlayStoreVersion();
    *m_CurVer = (*m_JavaObjIAB)->GetCurVersion();
    // Without a version of its own to compare, the game leaves the update check to the service.
    if (!*m_CurVer) {
        CheckUpdate();
    }
}

void BillingBridge::OpenUpdateDlg() {
    // A listing such as "VARIES WITH DEVICE" names no version, so it never opens the dialog.
    if (*m_bCanUse && *m_bNeedUpdate && !sameIgnoringCase(m_PlayStoreVer->value_or(""), m_strTestVersionName)) {
        (*m_JavaObjIAB)->OpenGameUpdateDlg();
    }
}

// Goes straight to the service, whatever the usable flag says.
void BillingBridge::CallAndroid(const std::string& productId) {
    services::use<services::Billing>().BuyOnce(productId);
}

void BillingBridge::CheckPlayService() {
    services::use<services::Billing>().CheckPlayServices();
}

} // namespace game
