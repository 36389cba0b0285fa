// The game bus: combat and service messages between objects that hold no reference to each other.
//
//     gameBus().AddEventListener(EVENT_TARN::ON_HERO_Hit, this, &Hero::OnHit);
//     gameBus().DispatchEvent({EVENT_TARN::ON_HERO_Hit, this, {.damage = 12, .target = hero}});
//
// Listeners run at once, in the order they were added, and end with their owner. Main thread only.
#pragma once

#include "engine/scene/event.h"
#include "game/frame/bus/c_base_event.h"

#include <map>
#include <string>
#include <variant>

namespace game {

using CEventListenerDelegate = engine::Event<const CBaseEvent&>;

class EventManager {
public:
    /// A code or a name.
    using Key = std::variant<EVENT_TARN, std::string>;

    /// A listener that is added twice runs twice.
    template <class Owner, class Method>
    void AddEventListener(const Key& key, Owner* owner, Method method) {
        listenersOf(key).add(owner, std::move(method));
    }

    template <class Owner, class Method>
    void RemoveEventListener(const Key& key, Owner* owner, Method method) {
        listenersOf(key).remove(owner, method);
    }

    template <class Owner, class Method>
    void AddUIEventListener(EVENT_TARN code, Owner* owner, Method method) {
        AddEventListener(code, owner, std::move(method));
    }

    template <class Owner, class Method>
    void RemoveUIEventListener(EVENT_TARN code, Owner* owner, Method method) {
        RemoveEventListener(code, owner, method);
    }

    /// A listener's exception ends the dispatch and reaches the caller nested in one that names the code.
    void DispatchEvent(const CBaseEvent& event) const;
    void DispatchStringEvent(const CBaseEvent& event) const;
    void DispatchUIEvent(const CBaseEvent& event) const;

    void RemoveAll() { m_htListeners.clear(); }

    /// A spare bus, apart from those of `EventManagerTable`.
    static EventManager& GetInstance();

private:
    CEventListenerDelegate& listenersOf(const Key& key);
    void dispatch(const Key& key, const CBaseEvent& event, int reportedCode) const;

    std::map<Key, CEventListenerDelegate> m_htListeners;
};

namespace EventManagerTable {

/// The scene's bus, which carries all of the game's messages.
EventManager& Game_EventManager();
EventManager& UI_EventManager();
EventManager& NET_EventManager();

} // namespace EventManagerTable

inline EventManager& gameBus() {
    return EventManagerTable::Game_EventManager();
}

} // namespace game
