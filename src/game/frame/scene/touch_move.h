// The battle camera: one finger circles it around the field, two fingers zoom, and the UI bus can shake it.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_local.h"

#include <optional>

namespace game {

/// A place on a sphere around a target, steered by pointer movement. Angles are degrees.
struct CameraOrbit {
    glm::vec3 m_vTarget{0};
    float m_fDistance = 9;
    float m_fXSpeed = 60;
    float m_fYSpeed = 60;
    float m_fYMinLimit = 20;
    float m_fYMaxLimit = 45;
    /// Yaw from the opening view, and pitch.
    float m_fXRot = 0;
    float m_fYRot = 0;
    float openingYaw = -45;
    /// The pose taken while both angles are exactly 0, which needs a lower pitch limit of 0.
    glm::vec3 m_vInitPoint{2.69f, 5.62f, -2.88f};
    glm::vec3 m_qInitRotation{20, -45, 0};

    void configure(engine::Attributes& attributes);
    /// By one frame of the pointer axis.
    void turn(glm::vec2 axis);
    void place(engine::Node& camera);
    void InitAngleOfView() { m_fXRot = m_fYRot = 0; }
};

class TouchMove : public engine::Component {
public:
    /// Dragging does not move the camera.
    static inline engine::SceneLocal<bool> m_bIsRest;
    /// The fight bag is open, so closing a panel leaves the camera locked.
    static inline engine::SceneLocal<bool> m_bIsFlag;

    CameraOrbit orbit;

    /// Shakes the camera, and locks it meanwhile.
    void CameraShakePosition(float seconds);
    void InitAngleOfView() { orbit.InitAngleOfView(); }
    /// One frame of steering for a mouse alone: the drag circles and the wheel zooms, and the lock holds both.
    void MoveCamera();

    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onLateUpdate() override;

private:
    void MoveCam();
    void ScaleModel();
    /// As if the fingers had spread by that many points.
    void zoom(float spread);
    engine::Routine WaitTimeShake(float seconds);

    float minDistance = 9;
    float maxDistance = 14;
    float scaleSpeed = 0.5f;
    /// The distance between the two fingers in the last frame of a pinch.
    std::optional<float> m_fingerGap;
};

/// A free orbit camera for looking at a scene from above: no lock and no zoom.
class ThirdPersonCamera : public engine::Component {
public:
    CameraOrbit orbit{.m_fDistance = 16,
                      .m_fXSpeed = 240,
                      .m_fYSpeed = 120,
                      .m_fYMinLimit = 45,
                      .m_fYMaxLimit = 80,
                      .openingYaw = -80,
                      .m_vInitPoint = {6, 7.5f, -2},
                      .m_qInitRotation = {50, -70, 0}};

    void InitAngleOfView() { orbit.InitAngleOfView(); }

    void configure(engine::Attributes& attributes) override { orbit.configure(attributes); }
    void onLateUpdate() override;
};

} // namespace game
