// What the bag's cards and the party panels' entries share in showing a hero.
#pragma once

#include "engine/draw/sprite.h"

namespace engine {
class Node;
}

namespace game {

engine::Sprite heroPortrait(int heroId);
/// From head to foot.
engine::Sprite heroFigure(int heroId);

} // namespace game
