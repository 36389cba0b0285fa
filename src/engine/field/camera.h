// The eye on the 3D field. It looks along its node's forward axis.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Camera : public Component {
public:
    /// The enabled camera, or null.
    static Camera* main();

    /// Where a world point appears on the 1080×1920 reference canvas: origin at the bottom left, y up.
    /// z is the distance in front of the camera.
    glm::vec3 toScreen(glm::vec3 worldPoint) const;

    /// Canvas units per world unit, one unit in front of the camera.
    float focalLength() const;
    /// The canvas point that the camera looks straight at.
    glm::vec2 centre() const { return m_centre + m_shift; }
    /// Slides the whole picture by so many canvas points, without turning the camera.
    void setShift(glm::vec2 shift) { m_shift = shift; }

    void configure(Attributes& attributes) override;
    void onEnable() override;
    void onDisable() override;

private:
    float m_fieldOfView = 50;
    glm::vec2 m_centre{540, 960};
    glm::vec2 m_shift{0, 0};
};

} // namespace engine
