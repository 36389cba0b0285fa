/*
 * Registers the small scene components and defines those of their methods that are not in the
 * header.
 */
#include "game/frame/scene/scene_helpers.h"

#include "engine/field/camera.h"
#include "engine/resources/attributes.h"

namespace game {

REGISTER_COMPONENT(DontDestroy);
REGISTER_COMPONENT(HpFaceCamera);
REGISTER_COMPONENT(SetTag);
REGISTER_COMPONENT(CameraShake);

void DontDestroy::onDestroy() {
    node().setActive(false);
}

void HpFaceCamera::onUpdate() {
    // Without a main camera the node keeps its last rotation.
    if (const engine::Camera* camera = engine::Camera::main()) {
        node().lookAt(camera->node().position());
    }
}

void SetTag::configure(engine::Attributes& attributes) {
    m_tag = attributes.requiredText("tag");
}

} // namespace game
