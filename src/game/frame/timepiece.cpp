/*
 * Keeps a list of started timers and advances them in one pass per call of UpdateAllTimer.
 * Starting a timer rewinds it and lists it; an update measures the time since the rewind, raises
 * progress, then the interval tick, then the end, and finally rewinds a looping timer or takes the
 * others off the list. The list shares ownership, so a running timer needs no other holder.
 * Handlers may start and stop timers in the middle of a pass.
 */
#include "game/frame/timepiece.h"

#include "engine/engine.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace game {
namespace {

/// In the order they were started.
engine::SceneLocal<std::vector<Timepiece::Ptr>> runningTimers;

} // namespace

REGISTER_COMPONENT(TimerDriver);

Timepiece::Timepiece(const engine::Object& owner, float time, std::string flag, bool loop, bool ignorTimescale,
                     TimeType timeType, float executeTime)
    : m_owner(owner.objectId()), m_SetTime(time), m_bLoop(loop), m_TimeType(timeType),
      m_bIgnorTimescale(ignorTimescale), m_flag(std::move(flag)), m_ExecuteTime(executeTime) {
    rewind();
}

Timepiece::Ptr Timepiece::create(const engine::Object& owner, float time, std::string flag, bool loop,
                                 bool ignorTimescale, TimeType timeType, float executeTime) {
    return std::make_shared<Timepiece>(owner, time, std::move(flag), loop, ignorTimescale, timeType, executeTime);
}

Timepiece::Ptr Timepiece::StartTimePiece(Ptr timer) {
    if (timer) {
        timer->startTimePiece();
        if (!ExistOfTimer(timer)) {
            runningTimers->push_back(timer);
            timer->m_running = true;
        }
    }
    return timer;
}

Timepiece::Ptr Timepiece::AddTimeStartTimePiece(const engine::Object& owner, float time, std::string flag, bool loop,
                                                bool ignorTimescale, TimeType timeType, float executeTime) {
    return StartTimePiece(create(owner, time, std::move(flag), loop, ignorTimescale, timeType, executeTime));
}

Timepiece& Timepiece::startTimePiece() {
    m_bIsFinish = false;
    // Lets UpdateTime notice that an end handler has started this timer again.
    ++m_starts;
    rewind();
    return *this;
}

void Timepiece::StopTimePiece() {
    engine::logDebug("{}", m_TimeType == TimeType::perpetual ? "perpetual" : "Common");
    // A perpetual timer skips this and keeps its duration and handlers for another start.
    if (m_TimeType == TimeType::common) {
        m_SetTime = -1;
        m_bIsFinish = true;
        UpdateEvent.clear();
        EndEvent.clear();
    }
    // Last, because the list may be all that keeps this timer alive.
    m_running = false;
    std::erase_if(*runningTimers, [this](const Ptr& timer) { return timer.get() == this; });
}

Timepiece& Timepiece::SetTime(float endTime) {
    if (!m_bIsFinish) {
        m_SetTime = endTime;
    }
    return *this;
}

Timepiece& Timepiece::Setloop(bool loop) {
    if (!m_bIsFinish) {
        m_bLoop = loop;
    }
    return *this;
}

int Timepiece::GetResidueTime() const {
    return engine::toInt(m_SetTime - m_PassTime);
}

Timepiece::Ptr Timepiece::GetTimepiece(std::string_view flag) {
    // When several running timers share a flag, the one started first is found. A timer whose
    // owner is gone may still be listed until the next pass, so it is passed over here.
    const auto found = std::ranges::find_if(
        *runningTimers, [flag](const Ptr& timer) { return timer->m_owner.alive() && timer->m_flag == flag; });
    return found == runningTimers->end() ? nullptr : *found;
}

bool Timepiece::ExistOfTimer(const Ptr& timer) {
    return std::ranges::find(*runningTimers, timer) != runningTimers->end();
}

void Timepiece::DelTimer(std::string_view flag) {
    if (const Ptr timer = GetTimepiece(flag)) {
        timer->StopTimePiece();
    }
}

void Timepiece::RemoveAll() {
    // Works on a copy, because each stop erases from the list.
    for (const Ptr& timer : std::vector(*runningTimers)) {
        timer->StopTimePiece();
    }
}

void Timepiece::UpdateAllTimer() {
    // The running timers, each over a copy of the list: first those that ran when the pass began, then those that
    // their handlers started. What those start in turn waits for the next frame, so that no timer runs twice in a
    // pass and no chain of timers can hold the frame up.
    std::unordered_set<const Timepiece*> updated;
    std::vector<Ptr> round = *runningTimers;
    for (int joining = 0; joining < 2; ++joining) {
        for (const Ptr& timer : round) {
            // A timer stopped by an earlier handler is still in this copy; its cleared m_running
            // keeps it from being updated.
            if (!timer->m_owner.alive()) {
                timer->StopTimePiece();
            } else if (timer->m_running && updated.insert(timer.get()).second) {
                timer->UpdateTime();
            }
        }
        round.clear();
        std::ranges::copy_if(*runningTimers, std::back_inserter(round),
                             [&](const Ptr& timer) { return !updated.contains(timer.get()); });
    }
}

double Timepiece::m_CurrentTime() const {
    return m_bIgnorTimescale ? engine::time().preciseRealNow() : engine::time().preciseNow();
}

void Timepiece::rewind() {
    m_CachedTime = m_CurrentTime();
    // SetTime moves the end of a run at once, but this copy, from which the seconds left are
    // counted for interval handlers, changes only on a rewind.
    m_TempTime = m_SetTime;
}

void Timepiece::UpdateTime() {
    const double now = m_CurrentTime();
    // Subtracts in double and narrows only the difference, so that a large clock reading does not
    // cost the timer its precision.
    m_PassTime = static_cast<float>(now - m_CachedTime);
    // The last update usually overshoots: 2.02 of 2 seconds would be 1.01, which handlers receive
    // as 1.
    UpdateEvent(std::clamp(GetPassTime(), 0.0f, 1.0f));
    if (!IntervalEvent.empty() && now > m_CurTntervalTime && m_TempTime > 0) {
        // Counted from this update and not from the time the tick was due: with an interval of 1,
        // a tick at 10.3 puts the next one after 11.3, and a long frame brings one tick instead of
        // several.
        m_CurTntervalTime = now + m_ExecuteTime;
        IntervalEvent(m_TempTime - m_PassTime);
    }
    if (m_PassTime <= m_SetTime) {
        return;
    }

    const unsigned startsBefore = m_starts;
    EndEvent();
    if (m_bLoop) {
        // The overshoot is dropped: a loop of 2 seconds that ends at 2.03 starts again from there
        // and ends next after about 4.03.
        rewind();
    } else if (m_starts == startsBefore) {
        // A handler that started it again wants another run, which stopping it now would undo without a word.
        StopTimePiece();
    }
}

TimerDriver& TimerDriver::Get() {
    // Starting a timer does not make a driver, and it is the driver's update that runs the pass.
    return Exists() ? Instance() : engine::world().createNode("TimerEntity").add<TimerDriver>();
}

} // namespace game
