/*
 * Runs the battle's background chores. Creation finds the two managers that `ResetFight` later
 * clears, and the start sets the clock for saving and wakes the billing, analytics and advert
 * services. Each frame then saves if it is time, moves the version check on, and opens the version
 * panel if that check has raised the shared flag in `BillingBridge`.
 */
#include "game/frame/game_ctrl.h"

#include "game/economy/adverts/ads.h"
#include "game/economy/billing/billing_bridge.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/shell/online/analytics_api.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr double kAutosaveSeconds = 120;
constexpr double kVersionCheckSeconds = 5;

// Ignores case but not length: "1.2A" equals "1.2a", while "1.2" and "1.2.0" differ. The
// characters are taken as unsigned because `std::tolower` is undefined for negative values.
bool isSameVersion(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

REGISTER_COMPONENT(GameCtrl);

void GameCtrl::configure(engine::Attributes& attributes) {
    m_bSkillTest = attributes.flag("skillTest");
}

void GameCtrl::onCreate() {
    UIEventMessage::AddListenr(UIEvent::UIGameCtrl_RetFight, this, &GameCtrl::ResetFight);
    m_HeroManager = node().get<HeroManager>();
    // `ResetFight` uses both handles without checking them, so the scene needs a `HeroManager` on
    // this node and a node tagged "MonsterManager".
    m_MonsterManager = engine::world().tagged("MonsterManager").get<MonsterManager>();
}

void GameCtrl::onStart() {
    m_bStartGame = !m_bSkillTest;
    // Counting starts here, so the first autosave comes a full interval after the start.
    m_fSaveTime = engine::time().preciseRealNow();
    InitServices();
}

void GameCtrl::InitServices() {
    BillingBridge::GetIABInstance();
    BillingBridge::ThreadToCheckItemInfo();
    BillingBridge::CheckUpdate();
    AnalyticsAPI::CheckServices();
    ADS::InitAds();
    ADS::InstanceRewardedAds();
    ADS::RequestRewardedVideo();
}

void GameCtrl::onUpdate() {
    autosave();
    CheckUpdateVersion();
    CheckVersion();
}

void GameCtrl::autosave() {
    if (const double now = engine::time().preciseRealNow(); now - m_fSaveTime > kAutosaveSeconds) {
        m_fSaveTime = now;
        GameDateManager::Instance().Save();
    }
}

void GameCtrl::CheckUpdateVersion() {
    const double now = engine::time().preciseRealNow();
    if (m_iCheckVersionCount != 0 || now - m_fCheckVersionTime <= kVersionCheckSeconds) {
        return;
    }

    const auto& listed = *BillingBridge::m_PlayStoreVer;
    const auto& installed = *BillingBridge::m_CurVer;
    if (listed && installed) {
        if (isSameVersion(*listed, BillingBridge::m_strTestVersionName)) {
            return;
        }
        if (!isSameVersion(*listed, *installed)) {
            engine::logInfo("需要更新游戏版本...");
            *BillingBridge::m_bNeedUpdate = true;
        }
        // A finished comparison ends the check for good, since a count other than 0 stops every
        // later call. Until both versions are known, `GetVersion` is called again after each
        // interval.
        ++m_iCheckVersionCount;
    } else {
        BillingBridge::GetVersion();
    }
    m_fCheckVersionTime = now;
}

void GameCtrl::CheckVersion() {
    if (*BillingBridge::m_bNeedUpdate) {
        showPanel(UIPanelID::ID_VersionPanel);
    }
}

void GameCtrl::ResetFight() {
    m_HeroList.clear();
    m_HeroManager->ResetHero();
    m_MonsterManager->ResetMonster();
}

} // namespace game
