/*
 * Sets its node's height to zero at every late update.
 */
#include "game/monsters/effects/on_ground.h"

#include "engine/engine.h"

namespace game {

REGISTER_COMPONENT(OnGround);

void OnGround::onLateUpdate() {
    node().setPosition(node().position() * glm::vec3(1, 0, 1));
}

} // namespace game
