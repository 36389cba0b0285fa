/*
 * Routes a message to the listeners filed under its key, a code or a name, and keeps the four
 * scene-local buses that callers reach. The three public dispatches differ only in the key they
 * look up and the code they report, then share one private path. That path runs the listeners
 * before it returns and wraps a std::exception in an error that carries the code.
 */
#include "game/frame/bus/event_manager.h"

#include "engine/scene/scene_local.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {
namespace {

engine::SceneLocal<EventManager> battleBus;
engine::SceneLocal<EventManager> screenBus;
engine::SceneLocal<EventManager> networkBus;
engine::SceneLocal<EventManager> spareBus;

std::string describeEvent(int code, const engine::Handle<engine::Component>& sender) {
    return fmt::format("{} {{ {} }} ", code, sender ? sender->node().name() : "null");
}

} // namespace

std::string CBaseEvent::ToString() const {
    return describeEvent(static_cast<int>(Type), Sender);
}

std::string CBaseEvent::UIToString() const {
    return describeEvent(UIEventType, Sender);
}

void EventManager::DispatchEvent(const CBaseEvent& event) const {
    dispatch(event.Type, event, static_cast<int>(event.Type));
}

// A named message is still reported by its Type, which is 90000 if the sender left it at the
// default.
void EventManager::DispatchStringEvent(const CBaseEvent& event) const {
    dispatch(event.EventName, event, static_cast<int>(event.Type));
}

void EventManager::DispatchUIEvent(const CBaseEvent& event) const {
    dispatch(event.Type, event, event.UIEventType);
}

CEventListenerDelegate& EventManager::listenersOf(const Key& key) {
    return m_htListeners[key];
}

void EventManager::dispatch(const Key& key, const CBaseEvent& event, int reportedCode) const {
    // Looking up with find leaves no empty list behind for a key without listeners, as operator[]
    // would.
    const auto listeners = m_htListeners.find(key);
    if (listeners == m_htListeners.end()) {
        return;
    }
    try {
        listeners->second(event);
    } catch (const std::exception& error) {
        std::throw_with_nested(
            std::runtime_error(fmt::format("Error dispatching event {}: {}", reportedCode, error.what())));
    }
}

EventManager& EventManager::GetInstance() {
    return *spareBus;
}

EventManager& EventManagerTable::Game_EventManager() {
    return *battleBus;
}

EventManager& EventManagerTable::UI_EventManager() {
    return *screenBus;
}

EventManager& EventManagerTable::NET_EventManager() {
    return *networkBus;
}

} // namespace game
