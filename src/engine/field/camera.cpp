/*
 * Projects world points onto the canvas for the camera enabled last, which the world's system
 * remembers through a handle.
 */
#include "engine/field/camera.h"

#include "engine/draw/box.h"
#include "engine/resources/attributes.h"
#include "engine/scene/world.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct MainCamera {
    Handle<Camera> camera;
};

} // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
    return world().system<MainCamera>().camera.get();
}

void Camera::configure(Attributes& attributes) {
    // The limits keep the tangent in focalLength finite and above zero.
    m_fieldOfView = std::clamp(attributes.number("fieldOfView", m_fieldOfView), 1.0f, 170.0f);
    m_centre = attributes.vec2("centre", m_centre);
}

void Camera::onEnable() {
    world().system<MainCamera>().camera = this;
}

void Camera::onDisable() {
    // If another camera has been enabled since, it stays the main one.
    if (main() == this) {
        world().system<MainCamera>().camera.reset();
    }
}

float Camera::focalLength() const {
    return kScreenSize.y / 2 / std::tan(toRadians(m_fieldOfView) / 2);
}

glm::vec3 Camera::toScreen(glm::vec3 worldPoint) const {
    constexpr float kNearest = 0.01f;
    const Pose pose = node().worldPose();
    const glm::vec3 seen = glm::conjugate(pose.rotation) * (worldPoint - pose.position);
    // Clamping the divisor avoids dividing by zero or mirroring points behind the camera. The
    // returned z is not clamped, so callers can recognise such points.
    return {centre() + glm::vec2(seen) * (focalLength() / std::max(seen.z, kNearest)), seen.z};
}

} // namespace engine
