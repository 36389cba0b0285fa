/*
 * Finds a widget by its path at each call and changes one property, keeping no reference to it.
 */
#include "game/frame/panels/ui_helpers.h"

namespace game {

void setText(const engine::Node& root, std::string_view path, std::string_view text) {
    root.get<engine::Text>(path).setText(text);
}

void setImage(const engine::Node& root, std::string_view path, engine::Sprite sprite) {
    root.get<engine::Image>(path).setSprite(sprite);
}

void setFill(const engine::Node& root, std::string_view path, float fill) {
    root.get<engine::Image>(path).setFill(fill);
}

void setShown(const engine::Node& root, std::string_view path, bool shown) {
    root.at(path).setActive(shown);
}

// Positions count from 0 in child order. With index 1 of three children, only the second is shown;
// index -1 hides them all.
void showOnlyChild(const engine::Node& parent, int index) {
    int position = 0;
    for (const auto& child : parent.childHandles()) {
        child->setActive(position++ == index);
    }
}

} // namespace game
