/*
 * Carries boxes and points between a node's own coordinates and the screen, and builds a child's
 * placement from its parent's. It also shades a widget's colour with the grey and tint of its
 * context.
 */
#include "engine/ui/widget.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kGreyedBrightness = 0.85f;

} // namespace

Box Placement::toScreen(const Box& local) const {
    const glm::vec2 centre = toScreen(local.centre());
    // Taking absolute values keeps the box upright under any turn: a 10 by 4 box turned a quarter
    // reaches (2, 5) from its centre, so it becomes 4 by 10.
    const glm::vec2 reach = (glm::abs(xAxis) * local.size().x + glm::abs(yAxis) * local.size().y) * 0.5f;
    return {centre - reach, centre + reach};
}

glm::vec2 Placement::toLocal(glm::vec2 screen) const {
    const glm::vec2 offset = screen - origin;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    return glm::vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / area;
}

Placement Placement::child(const Pose& pose) const {
    glm::vec2 x(pose.scale.x, 0);
    glm::vec2 y(0, pose.scale.y);
    if (pose.rotation != kNoRotation) {
        x = glm::vec2(pose.rotation * glm::vec3(x, 0));
        y = glm::vec2(pose.rotation * glm::vec3(y, 0));
    }
    return {toScreen(glm::vec2(pose.position)), xAxis * x.x + yAxis * x.y, xAxis * y.x + yAxis * y.y};
}

Color WidgetContext::shade(Color color) const {
    if (grey) {
        color = Color(glm::vec3(glm::dot(glm::vec3(color), {0.3f, 0.59f, 0.11f}) * kGreyedBrightness), color.a);
    }
    return color * tint;
}

} // namespace engine
