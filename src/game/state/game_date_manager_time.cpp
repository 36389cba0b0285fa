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
#include <cmath>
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
        if (clock.isCrossChecked() && absence->savedAt - startedAt > kLongestAbsence) {
            // Servers that check each other outvote the one that stamped the save so far ahead: waiting for the stamp
            // would pay nothing for longer than any absence pays.
            engine::logWarning("The save was stamped at {:.0f}, more than a week after the {:.0f} on which the time "
                               "servers agree: the stamp gives way to them, and the time away pays nothing",
                               absence->savedAt, startedAt);
            stampGivesWay(startedAt, absence->startedAt);
            return;
        }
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

void GameDateManager::stampOnline() {
    // Until the clock is known, the last start's time stays: 0 would be a start in 1970.
    if (ServerTimeInfo::Instance().isKnown()) {
        m_playerCache.m_OnLineTime = static_cast<float>(ServerTimeInfo::Instance().now());
    }
}

void GameDateManager::keepLoadedStamp() {
    if (m_playerCache.m_OffLineTime > 0) {
        m_loadedStamp = LoadedStamp{.savedAt = m_playerCache.m_OffLineTime,
                                    .loadedAt = engine::time().preciseRealNow(),
                                    .playedBehind = std::max(m_playerCache.m_PlayedBehindStamp, 0.0f)};
    }
}

void GameDateManager::stampSave() {
    const ServerTimeInfo& clock = ServerTimeInfo::Instance();
    // A game that is out of sight is saved as of the moment when it left, so that the time since still pays.
    const double savedAt = m_outOfSightSince.value_or(engine::time().preciseRealNow());
    const double clockSays = clock.isKnown() ? static_cast<double>(clock.at(savedAt)) : 0;
    if (!m_loadedStamp) {
        if (clock.isKnown()) {
            m_playerCache.m_OffLineTime = static_cast<float>(clockSays);
        }
        return;
    }
    // The stamp never goes back, and the time played since the load is not time away: without a clock, or with one
    // behind the stamp, it moves on by that time alone, or the next start would pay it.
    const double played = std::max(savedAt - m_loadedStamp->loadedAt, 0.0);
    const auto least = static_cast<float>(static_cast<double>(m_loadedStamp->savedAt) + played);
    float playedBehind = m_loadedStamp->playedBehind;
    if (clock.isKnown()) {
        // The stamp is a float, so a clock within one of its steps has caught up with it.
        const bool behind = clockSays < std::nextafter(least, 0.0f);
        playedBehind = behind ? playedBehind + static_cast<float>(played) : 0;
    }
    if (playedBehind > kLongestAbsence) {
        // Only a server ahead of time could have stamped the save so far ahead, and that must not block the time away
        // for good. A lie behind earns at most a week away for a week played, in one run or over several.
        engine::logWarning("The save's stamp {:.0f} has stayed ahead of the time servers' {:.0f} for a week of play; "
                           "it gives way to them",
                           least, clockSays);
        stampGivesWay(static_cast<float>(clockSays), savedAt);
        return;
    }
    m_playerCache.m_OffLineTime = std::max(static_cast<float>(clockSays), least);
    m_playerCache.m_PlayedBehindStamp = playedBehind;
}

void GameDateManager::stampGivesWay(float clockSays, double realTime) {
    m_loadedStamp = LoadedStamp{.savedAt = clockSays, .loadedAt = realTime};
    m_playerCache.m_OffLineTime = clockSays;
    m_playerCache.m_PlayedBehindStamp = 0;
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
