// One-liners for what every screen does to its widgets, and the headers that every screen needs.
// Paths start at `root`; a path or widget that is not there throws.
//
//     bindClick(this, "Window/CloseBtn", &UISetPanel::closeWithSound);
//     setText(node(), "Window/Price", Util::StringSimple(price));
#pragma once

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/define.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/text/text_fill.h"
#include "game/frame/util.h"

namespace game {

/// Calls the owner's method, or a lambda, when the button at `path` below the owner's node is tapped.
template <class Owner, class Handler>
engine::Button& bindClick(Owner* owner, std::string_view path, Handler handler) {
    auto& button = owner->node().template get<engine::Button>(path);
    button.onClick.add(owner, std::move(handler));
    return button;
}

/// The same for each change of a toggle; the handler takes its new state.
template <class Owner, class Handler>
engine::Toggle& bindToggle(Owner* owner, std::string_view path, Handler handler) {
    auto& toggle = owner->node().template get<engine::Toggle>(path);
    toggle.onValueChanged.add(owner, std::move(handler));
    return toggle;
}

void setText(const engine::Node& root, std::string_view path, std::string_view text);
void setImage(const engine::Node& root, std::string_view path, engine::Sprite sprite);
void setFill(const engine::Node& root, std::string_view path, float fill);
void setShown(const engine::Node& root, std::string_view path, bool shown);
/// Shows the child at `index` and hides the others; all of them when there is no such child.
void showOnlyChild(const engine::Node& parent, int index);

} // namespace game
