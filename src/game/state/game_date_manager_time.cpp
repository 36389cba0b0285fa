#include "game/state/game_date_manager.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/shell/guide_manager.h"
#include "game/shell/ui_off_line_panel.h"
#include "game/state/time/free_chets_cool_down.h"
#include "game/state/time/server_time_info.h"
#include "game/state/time/time_rewards.h"

#include <algorithm>
#include <utility>

namespace game {

void GameDateManager::OffLineAward() {
    FreeChetsCoolDown& coolDowns = FreeChetsCoolDown::Instance();
    coolDowns.BeginCountDown(0);
    coolDowns.TimeDiff(0);
    for (const ADType type : kAllADTypes) {
        coolDowns.OffLineTime(type, m_playerCache.m_curDisADTime.of(type), 0);
    }

    // A save that was never stamped cannot tell of an absence.
    if (m_playerCache.m_OffLineTime <= 0) {
        return;
    }
    m_unpaidAbsence = UnpaidAbsence{
        .savedAt = m_playerCache.m_OffLineTime,
        .startedAt = engine::time().preciseRealNow(),
        .stage = m_playerCache.m_iCurLevel,
        .wasFighting = m_playerCache.m_iIsFighting == 1,
    };
    if (ServerTimeInfo::Instance().isKnown()) {
        payAbsence();
    }
}

void GameDateManager::onClockKnown() {
    stampOnline();
    payAbsence();
}

void GameDateManager::payAbsence() {
    const std::optional<UnpaidAbsence> absence = std::exchange(m_unpaidAbsence, std::nullopt);
    if (!absence) {
        return;
    }
    const ServerTimeInfo& clock = ServerTimeInfo::Instance();
    const auto startedAt = static_cast<float>(clock.at(absence->startedAt));
    if (absence->savedAt > startedAt) {
        // A clock behind the last save's stamp tells of no absence. The stamp stays, or the next start on an honest
        // clock would pay for the time by which this one lies.
        engine::logWarning("The save was stamped at {:.0f}, after the time servers' {:.0f}: the time away pays nothing",
                           absence->savedAt, startedAt);
        return;
    }
    const float seconds = std::min(startedAt - absence->savedAt, kLongestAbsence);
    FreeChetsCoolDown::Instance().passAbsence(seconds);
    const float minutes = seconds / 60;
    if (minutes >= 1 && absence->wasFighting) {
        UIOffLinePanel::offer(offlineGold(minutes, absence->stage));
    }
}

void GameDateManager::GameInitOnRestart() {
    engine::time().setScale(1);
    m_playerCache.m_iWave = 1;
    m_playerCache.m_iIsFighting = 0;
    m_playerCache.m_iCurLevel = 1;
    m_playerCache.m_fCurGold = 0;
    m_playerCache.m_FightHeroIndexList.clear();
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        hero->m_HeroData.m_iHeroFight = 0;
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_ResetPanelInfo);
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_ResetHero);
    UIEventMessage::BroadcastEvent(UIEvent::UIItem_ItemReset);
}

void GameDateManager::PEffect() {
    startRoutine(beginNextRun());
}

engine::Routine GameDateManager::beginNextRun() {
    co_await engine::realSeconds(2);
    GuideManager::Instance().playTransition();
    showPanel(UIPanelID::ID_GamePanel);
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_ResetCreateMonster);
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_ResetBuffs);
    // Coins of the old run may have landed meanwhile.
    m_playerCache.m_fCurGold = 0;
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_UpdateGoldValue);
    showPanel(UIPanelID::ID_MainPanel);
}

} // namespace game
