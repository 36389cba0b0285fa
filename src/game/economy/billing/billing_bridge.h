// The game's side of the platform's billing: prices, purchases and the version that the shop lists.
// The service's answers go to `GameCtrl`, whose billing callbacks are in game_ctrl_billing.cpp.
#pragma once

#include "engine/scene/scene_local.h"

#include <optional>
#include <string>
#include <string_view>

namespace services {
class Billing;
}

namespace game {

class BillingBridge {
public:
    /// What a shop lists in place of a version number. Such a listing never counts as newer.
    static constexpr std::string_view m_strTestVersionName = "Varies with device";

    /// Null until `GetIABInstance`.
    static inline engine::SceneLocal<services::Billing*> m_JavaObjIAB;
    static inline engine::SceneLocal<bool> m_bCanUse;
    static inline engine::SceneLocal<bool> m_bNeedUpdate;
    static inline engine::SceneLocal<std::optional<std::string>> m_PlayStoreVer;
    static inline engine::SceneLocal<std::optional<std::string>> m_CurVer;

    static void GetIABInstance();
    static void OnCanUse(std::string_view text);

    // These do nothing while billing is unusable.
    static void ThreadToCheckItemInfo();
    static void CheckUpdate();
    static void GetVersion();
    static void OpenUpdateDlg();

    /// Starts the purchase of a product.
    static void CallAndroid(const std::string& productId);
    static void CheckPlayService();
};

} // namespace game
