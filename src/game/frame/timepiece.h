// Countdowns for the screens, with handlers for progress, a regular tick and the end.
//
//     m_timer = Timepiece::create(*this, 120, "rune", false, true, TimeType::perpetual, 1);
//     m_timer->AddIntervalEvent(this, &Panel::showSecondsLeft).AddCompleteEvent(this, &Panel::unlock);
//     Timepiece::StartTimePiece(m_timer);
//
// A timer runs on while its screen is hidden and stops when its owner is destroyed.
#pragma once

#include "engine/scene/event.h"
#include "game/frame/singleton.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

enum class TimeType {
    perpetual, // can be started again after it stops
    common,    // spent once it stops
};

class Timepiece {
public:
    using Ptr = std::shared_ptr<Timepiece>;

    /// `executeTime` is the time between interval ticks. The timer does not run until it is started.
    Timepiece(const engine::Object& owner, float time, std::string flag, bool loop, bool ignorTimescale,
              TimeType timeType, float executeTime);
    static Ptr create(const engine::Object& owner, float time, std::string flag, bool loop = false,
                      bool ignorTimescale = true, TimeType timeType = TimeType::perpetual, float executeTime = 1);

    /// Runs the timer from its beginning, also when it is already running: then it is rewound where it stands, since
    /// a timer that stood twice in the running list would run twice a frame and end twice. Accepts null.
    static Ptr StartTimePiece(Ptr timer);
    static Ptr AddTimeStartTimePiece(const engine::Object& owner, float time, std::string flag, bool loop,
                                     bool ignorTimescale, TimeType timeType, float executeTime);
    /// Rewinds the timer without making it run.
    Timepiece& startTimePiece();
    void StopTimePiece();

    /// A spent timer ignores these two.
    Timepiece& SetTime(float endTime);
    Timepiece& Setloop(bool loop);
    /// Cuts the duration to one second.
    void AtOneceComplete() { m_SetTime = 1; }

    // A method that is already attached is not attached again.

    template <class Owner, class Method>
    Timepiece& AddCompleteEvent(Owner* owner, Method method) {
        return attach(EndEvent, owner, std::move(method));
    }
    /// Receives the progress from 0 to 1, every frame.
    template <class Owner, class Method>
    Timepiece& AddUpdateEvent(Owner* owner, Method method) {
        return attach(UpdateEvent, owner, std::move(method));
    }
    /// Receives the seconds left, at the first update and then once per interval.
    template <class Owner, class Method>
    Timepiece& AddIntervalEvent(Owner* owner, Method method) {
        return attach(IntervalEvent, owner, std::move(method));
    }

    /// The share of the duration that has passed.
    float GetPassTime() const { return m_PassTime / m_SetTime; }
    /// Whole seconds left.
    int GetResidueTime() const;

    // These see running timers only.
    static bool ExistOfflag(std::string_view flag) { return GetTimepiece(flag) != nullptr; }
    static Ptr GetTimepiece(std::string_view flag);
    static bool ExistOfTimer(const Ptr& timer);
    static void DelTimer(std::string_view flag);
    static void RemoveAll();

    static void UpdateAllTimer();

private:
    template <class Event, class Owner, class Method>
    Timepiece& attach(Event& event, Owner* owner, Method method) {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            event.addOnce(owner, method);
        } else {
            event.add(owner, std::move(method));
        }
        return *this;
    }

    double m_CurrentTime() const;
    void rewind();
    void UpdateTime();

    engine::ObjectId m_owner;
    engine::Event<float> UpdateEvent;
    engine::Event<> EndEvent;
    engine::Event<float> IntervalEvent;
    float m_SetTime;
    bool m_bLoop;
    TimeType m_TimeType;
    bool m_bIgnorTimescale;
    std::string m_flag;
    double m_CachedTime = 0;
    float m_PassTime = 0;
    double m_CurTntervalTime = 0;
    float m_ExecuteTime;
    /// The duration of the current run.
    float m_TempTime = 0;
    bool m_bIsFinish = false;
    unsigned m_starts = 0;
    /// In the running list; the pass asks this instead of searching the list for every timer.
    bool m_running = false;
};

/// The same operations for a timer that may be null.
namespace TimeExtend {

template <class Owner, class Method>
Timepiece::Ptr OnCompleted(Timepiece::Ptr timer, Owner* owner, Method method) {
    if (timer) {
        timer->AddCompleteEvent(owner, std::move(method));
    }
    return timer;
}

template <class Owner, class Method>
Timepiece::Ptr OnUpdated(Timepiece::Ptr timer, Owner* owner, Method method) {
    if (timer) {
        timer->AddUpdateEvent(owner, std::move(method));
    }
    return timer;
}

template <class Owner, class Method>
Timepiece::Ptr OnInterval(Timepiece::Ptr timer, Owner* owner, Method method) {
    if (timer) {
        timer->AddIntervalEvent(owner, std::move(method));
    }
    return timer;
}

inline float GetTimePiecePassTime(const Timepiece::Ptr& timer) {
    return timer ? timer->GetPassTime() : 0;
}

} // namespace TimeExtend

/// Advances every running timer once a frame.
class TimerDriver : public MonoSingleton<TimerDriver> {
public:
    /// Makes a driver when the scene has none.
    static TimerDriver& Get();

    void onUpdate() override { Timepiece::UpdateAllTimer(); }
};

} // namespace game
