// What the bag's cards and the party panels' entries share in showing a hero.
#pragma once

#include "engine/draw/sprite.h"

namespace engine {
class Node;
}

namespace game {

engine::Sprite heroPortrait(int heroId);

/// Picks one of several looks, such as a star frame. An index that names no child hides them all.
void showOnlyChild(const engine::Node& parent, int index);

} // namespace game
