/*
 * Steers the cameras around a target. Input changes the yaw, pitch and distance of a CameraOrbit,
 * and place turns these into a pose. TouchMove does this after the frame's updates unless
 * m_bIsRest is set, a flag shared with the panels; ThirdPersonCamera uses the same drag without a
 * lock.
 */
#include "game/frame/scene/touch_move.h"

#include "engine/engine.h"
#include "engine/ui/input.h"
#include "game/frame/bus/ui_event_message.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {
namespace {

/// The speeds are tuned per step of this length, whatever the frame rate.
constexpr float kCameraStep = 0.02f;
/// How far one notch of the wheel spreads the fingers that it stands for.
constexpr float kPinchPerNotch = 60;

/// Turns the orbit by this frame's drag of a single finger, and puts the camera on it.
void followDrag(CameraOrbit& orbit, engine::Node& camera) {
    const std::vector<engine::Touch>& touches = engine::input().touches();
    if (touches.size() == 1 && touches.front().phase == engine::TouchPhase::Moved) {
        orbit.turn(engine::input().pointerAxis());
    }
    // Placed even without a drag, so that a new distance takes effect.
    orbit.place(camera);
}

} // namespace

REGISTER_COMPONENT(TouchMove);
REGISTER_COMPONENT(ThirdPersonCamera);

void CameraOrbit::configure(engine::Attributes& attributes) {
    m_vTarget = attributes.vec3("target", m_vTarget);
    m_fDistance = attributes.number("distance", m_fDistance);
    m_fXSpeed = attributes.number("yawSpeed", m_fXSpeed);
    m_fYSpeed = attributes.number("pitchSpeed", m_fYSpeed);
    m_fYMinLimit = attributes.number("minPitch", m_fYMinLimit);
    m_fYMaxLimit = attributes.number("maxPitch", m_fYMaxLimit);
    m_fXRot = attributes.number("yaw", m_fXRot);
    m_fYRot = attributes.number("pitch", m_fYRot);
}

// At a speed of 60, an axis value of 1 turns the yaw by 60 * 0.02 = 1.2 degrees. The pitch limits
// are left to place.
void CameraOrbit::turn(glm::vec2 axis) {
    m_fXRot += axis.x * m_fXSpeed * kCameraStep;
    m_fYRot -= axis.y * m_fYSpeed * kCameraStep;
}

void CameraOrbit::place(engine::Node& camera) {
    // Clamping here also covers configured angles and InitAngleOfView: with a lower limit of 20, a
    // reset pitch of 0 becomes 20.
    m_fYRot = glm::clamp(m_fYRot, m_fYMinLimit, m_fYMaxLimit);
    if (m_fXRot == 0 && m_fYRot == 0) {
        camera.setRotation(engine::eulerRotation(m_qInitRotation));
        camera.setPosition(m_vInitPoint);
        return;
    }
    const glm::quat rotation = engine::eulerRotation({m_fYRot, m_fXRot + openingYaw, 0});
    camera.setRotation(rotation);
    // Starts at the target and goes back by the distance along the rotated z axis.
    camera.setPosition(rotation * glm::vec3(0, 0, -m_fDistance) + m_vTarget);
}

void TouchMove::configure(engine::Attributes& attributes) {
    orbit.configure(attributes);
    minDistance = attributes.number("minDistance", minDistance);
    maxDistance = attributes.number("maxDistance", maxDistance);
    scaleSpeed = attributes.number("zoomSpeed", scaleSpeed);
}

void TouchMove::onCreate() {
    orbit.place(node()); // a game that opens on the menu locks the camera before its first move
    UIEventMessage::AddListenr(UIEvent::ShakeCamera, this, &TouchMove::CameraShakePosition);
}

void TouchMove::onLateUpdate() {
    if (engine::input().keyWentDown(engine::Key::J)) {
        engine::shakePosition(node(), 0.5f, 0.05f);
    }
    MoveCam();
    ScaleModel();
}

void TouchMove::MoveCam() {
    if (!*m_bIsRest) {
        followDrag(orbit, node());
    }
}

void TouchMove::MoveCamera() {
    // Zooming comes before MoveCam, so the new distance shows in the same frame.
    if (!*m_bIsRest) {
        zoom(engine::input().wheel() * kPinchPerNotch);
    }
    MoveCam();
}

void TouchMove::ScaleModel() {
    const std::vector<engine::Touch>& touches = engine::input().touches();
    float spread = engine::input().wheel() * kPinchPerNotch;
    if (touches.size() < 2) {
        // Forgetting the gap keeps the next pinch from being measured against the end of this one,
        // which would make the zoom jump.
        m_fingerGap.reset();
    } else {
        const float gap = glm::distance(touches[0].position, touches[1].position);
        // The first frame of a pinch compares the gap with itself and adds 0. After that, fingers
        // going from 100 to 120 apart add 20.
        spread += gap - m_fingerGap.value_or(gap);
        m_fingerGap = gap;
    }
    zoom(spread);
}

void TouchMove::zoom(float spread) {
    if (spread != 0) {
        // With a zoomSpeed of 0.5, a spread of 20 brings the camera 20 * 0.5 * 0.02 = 0.2 closer.
        // A configured distance outside the limits stays until the first zoom.
        orbit.m_fDistance = glm::clamp(orbit.m_fDistance - spread * scaleSpeed * kCameraStep, minDistance, maxDistance);
    }
}

void TouchMove::CameraShakePosition(float seconds) {
    startRoutine(WaitTimeShake(seconds));
}

// The lock stops MoveCam, which would otherwise write the orbit's pose over the shake in each
// frame.
engine::Routine TouchMove::WaitTimeShake(float seconds) {
    *m_bIsRest = true;
    engine::shakePosition(node(), seconds, 0.2f);
    co_await engine::seconds(seconds);
    *m_bIsRest = false;
}

void ThirdPersonCamera::onLateUpdate() {
    followDrag(orbit, node());
}

} // namespace game
