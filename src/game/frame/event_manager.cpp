/*
 * Passes an event to whatever is registered under one key and silently drops it when the key is
 * unknown. A standard exception from a listener is rethrown inside a new one that names the event
 * type, so the caller sees both.
 */
#include "game/frame/event_manager.h"

#include "engine/scene/scene_local.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

std::string CBaseEvent::ToString() const {
    return fmt::format("{} {{ {} }} ", static_cast<int>(Type), Sender ? Sender->node().name() : "null");
}

void EventManager::dispatch(const Key& key, const CBaseEvent& event) const {
    const auto listeners = m_htListeners.find(key);
    if (listeners == m_htListeners.end())
        return;
    try {
        listeners->second(event);
    } catch (const std::exception& error) {
        std::throw_with_nested(std::runtime_error(
            fmt::format("Error dispatching event {}: {}", static_cast<int>(event.Type), error.what())));
    }
}

EventManager& EventManagerTable::Game_EventManager() {
    static engine::SceneLocal<EventManager> bus;
    return *bus;
}

} // namespace game
