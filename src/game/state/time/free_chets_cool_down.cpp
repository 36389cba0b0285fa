/*
 * Each countdown is a float of seconds left, paired with a ticker that marks up to which moment of
 * real time it has been counted. Time comes off in the three shorten functions: the per-frame
 * catch-up feeds them whole seconds from the tickers, while resuming and absences hand them a
 * length directly. They also settle what follows when a countdown runs out.
 */
#include "game/state/time/free_chets_cool_down.h"

#include "engine/time/clock.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

std::size_t advertSlot(ADType type) {
    return static_cast<std::size_t>(type);
}

} // namespace

REGISTER_COMPONENT(FreeChetsCoolDown);

void FreeChetsCoolDown::Ticker::start(bool resumedFromSave) {
    countedTo = engine::time().preciseRealNow();
    fromSave = resumedFromSave;
}

float FreeChetsCoolDown::Ticker::takeWholeSeconds() {
    // The mark moves on by the whole seconds only, so the fraction is kept for a later call: 2.7 s
    // after the mark this returns 2 and leaves 0.7 s uncounted.
    const double seconds = std::floor(engine::time().preciseRealNow() - countedTo);
    countedTo += seconds;
    return static_cast<float>(seconds);
}

void FreeChetsCoolDown::CurTimeLinsten() {
    if (m_isTime) {
        return;
    }
    m_CurDisPlayTime = m_RealTime;
    m_isTime = true;
    playerCache().m_iChestCoolDowm = 1;
    m_chestTicker.start(false);
}

void FreeChetsCoolDown::ADCurTimeLinsten(ADType type) {
    if (isCooling(type)) {
        return;
    }
    const std::size_t slot = advertSlot(type);
    m_AdvTime[slot] = m_RealADTime[slot];
    m_bIsTime[slot] = true;
    m_advertTickers[slot].start(false);
}

void FreeChetsCoolDown::TimeDiff(float secondsAway) {
    if (playerCache().m_iChestCoolDowm == 0) {
        return;
    }
    m_CurDisPlayTime = playerCache().m_CurChestTime;
    m_chestTicker.start(true);
    // This also sets m_isTime from what is left, so a chest whose time ran out while away does not
    // resume as cooling.
    shortenChest(secondsAway);
}

void FreeChetsCoolDown::BeginCountDown(float secondsAway) {
    const float saved = playerCache().m_CurRefreshTime;
    m_refreshRuns = true;
    // Without a saved remainder a full period starts, and it is not marked as saved, so
    // passAbsence leaves it alone.
    m_refreshTicker.start(saved > 0);
    m_CurRefreshTime = saved > 0 ? saved : m_RealRefreshTime;
    if (saved > 0) {
        shortenRefresh(secondsAway);
    }
}

void FreeChetsCoolDown::OffLineTime(ADType type, float savedSeconds, float secondsAway) {
    if (savedSeconds == 0) {
        return;
    }
    m_AdvTime.at(advertSlot(type)) = savedSeconds;
    m_advertTickers[advertSlot(type)].start(true);
    shortenAdvert(type, secondsAway);
}

void FreeChetsCoolDown::passAbsence(float seconds) {
    if (m_isTime && m_chestTicker.fromSave) {
        shortenChest(seconds);
    }
    if (m_refreshTicker.fromSave) {
        shortenRefresh(seconds);
    }
    for (const ADType type : kAllADTypes) {
        if (isCooling(type) && m_advertTickers[advertSlot(type)].fromSave) {
            shortenAdvert(type, seconds);
        }
    }
}

void FreeChetsCoolDown::catchUp() {
    if (m_isTime) {
        shortenChest(m_chestTicker.takeWholeSeconds());
    }
    if (m_refreshRuns) {
        shortenRefresh(m_refreshTicker.takeWholeSeconds());
    }
    for (const ADType type : kAllADTypes) {
        if (isCooling(type)) {
            shortenAdvert(type, m_advertTickers[advertSlot(type)].takeWholeSeconds());
        }
    }
}

void FreeChetsCoolDown::shortenChest(float seconds) {
    m_CurDisPlayTime = std::max(m_CurDisPlayTime - seconds, 0.0f);
    m_isTime = m_CurDisPlayTime > 0;
    if (!m_isTime) {
        playerCache().m_iChestCoolDowm = 0;
    }
}

void FreeChetsCoolDown::shortenRefresh(float seconds) {
    m_CurRefreshTime -= seconds;
    if (m_CurRefreshTime > 0) {
        return;
    }
    m_isRefresh = true;
    // The remainder is zero or negative here and fmod keeps its sign, so the overshoot counts
    // towards the next period, however many were missed: 100 s left less 50000 s is -49900, fmod
    // gives -6700, and 36500 s remain.
    m_CurRefreshTime = m_RealRefreshTime + std::fmod(m_CurRefreshTime, m_RealRefreshTime);
}

void FreeChetsCoolDown::shortenAdvert(ADType type, float seconds) {
    const std::size_t slot = advertSlot(type);
    m_AdvTime[slot] = std::max(m_AdvTime[slot] - seconds, 0.0f);
    m_bIsTime[slot] = m_AdvTime[slot] > 0;
    if (!m_bIsTime[slot]) {
        playerCache().m_curDisADTime.of(type) = 0;
    }
}

} // namespace game
