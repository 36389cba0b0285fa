/*
 * Keeps one type-erased listener list per UI key; at() throws outside 0 to 139.
 */
#include "game/frame/bus/ui_event_message.h"

#include "engine/scene/scene_local.h"

#include <array>

namespace game {

std::any& UIEventMessage::Myevevt(int id) {
    static engine::SceneLocal<std::array<std::any, UIEvent::kCount>> table;
    return table->at(static_cast<std::size_t>(id));
}

} // namespace game
