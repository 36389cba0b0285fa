// How the prototypes' lists mark the chosen cell.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

inline void swell(engine::Node& cell, bool chosen) {
    engine::killTweens(cell);
    engine::scaleTo(cell, chosen ? glm::vec3(1.2f, 1.2f, 1) : glm::vec3(1), 0.2f);
}

} // namespace game
