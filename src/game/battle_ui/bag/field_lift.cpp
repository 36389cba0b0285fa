/*
 * Each late update shifts the main camera by a configured fraction of this node's height; without
 * a main camera nothing happens.
 */
#include "game/battle_ui/bag/field_lift.h"

#include "engine/engine.h"
#include "engine/field/camera.h"

namespace game {

REGISTER_COMPONENT(FieldLift);

void FieldLift::configure(engine::Attributes& attributes) {
    m_share = attributes.number("share", m_share);
}

void FieldLift::onLateUpdate() {
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->setShift({0, m_share * node().position().y});
    }
}

} // namespace game
