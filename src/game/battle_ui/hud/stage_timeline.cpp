/*
 * Reacts to a stage number in two separate ways. reportStage turns it into a score and decides
 * which analytics and leaderboard calls are due. TimelineGuide compares it with the unlock stages,
 * marks a feature as open in the player state and broadcasts the event that its screen listens
 * for.
 */
#include "game/battle_ui/hud/stage_timeline.h"

#include "game/economy/missions/popup_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/shell/guide_manager.h"
#include "game/shell/online/games_service.h"
#include "game/shell/ui_new_hint_panel.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/free_chets_cool_down.h"
#include "game/state/time/server_time_info.h"

namespace game {
namespace {

constexpr int kShopStage = 2;
constexpr int kGemStage = 10;
constexpr int kPrestigeStage = 101;

constexpr int kSnapshotPeriod = 10;
/// Scores are posted with each snapshot from the first of these, and with every wave past the second.
constexpr int kFirstRankedScore = 300;
constexpr int kLastCoarseScore = 600;

} // namespace

// Stage 301 gives score 300, the first snapshot that also posts; score 305 does neither, and from
// 601 on each score posts. Stage 1 gives score 0, which counts as a snapshot too.
void reportStage(int lv) {
    GameDateManager& state = GameDateManager::Instance();
    const int score = lv - 1;
    const bool snapshot = score % kSnapshotPeriod == 0;
    if (snapshot) {
        state.TenEquInfo();
        state.TenGemInfo();
        state.TenHeroInfo();
        state.m_TenLvTime = static_cast<float>(ServerTimeInfo::Instance().now());
    }
    if ((snapshot && score >= kFirstRankedScore) || score > kLastCoarseScore) {
        GamesService::PostScore(score, *GamesService::m_LeaderName);
    }
    state.TotalDiamondCount();
}

// Stages are compared for equality, so a stage that is passed over opens nothing here. The flags
// in the player state keep a second visit from repeating an unlock.
void TimelineGuide(int lv) {
    PlayerCache& player = playerCache();
    const FunUnlockData& unlocks = StoreDataManager::Instance().m_funUnlockData;
    if (lv == kGemStage && player.m_Gem == 0) {
        player.m_Gem = 1;
        UIEventMessage::BroadcastEvent(UIEvent::UIheroBook_OpemGemtog);
        GuideManager::Instance().StartGuider("OpenGemGuide");
    }
    if (lv == kPrestigeStage && player.m_Rein == 0) {
        interruptWithHint(HintType::Rein);
        player.m_Rein = 1;
        UIEventMessage::BroadcastEvent(UIEvent::UIGuide_Promotion);
    }
    // No flag is tested here, as UIGamePanel::ShopGuide tests its own before it acts.
    if (lv == kShopStage) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGuide_Shop);
    }
    if (lv == unlocks.holy && player.m_Halidom == 0) {
        *PopupManager::m_bIsPopupHolyDebrisAward = true;
        *PopupManager::m_bIsRefreshItem = true;
        interruptWithHint(HintType::Halidom);
        player.m_Halidom = 1;
        UIEventMessage::BroadcastEvent(UIEvent::UIFB_OpenHalidom);
    }
    if (lv == unlocks.legend && player.m_Rune == 0) {
        *PopupManager::m_bIsPopupTaskAward = true;
        *PopupManager::m_bIsRefreshItem = true;
        player.m_CurRefreshTime = 0;
        FreeChetsCoolDown::Instance().BeginCountDown(0);
        interruptWithHint(HintType::Rune);
        player.m_Rune = 1;
        UIEventMessage::BroadcastEvent(UIEvent::UIheroBook_OpemRunetog);
    }
}

} // namespace game
