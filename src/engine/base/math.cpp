/*
 * Turns doubles into integers without overflow, builds rotations and steps points; both rotation
 * builders share one yaw-and-pitch helper.
 */
#include "engine/base/math.h"

#include <glm/ext/quaternion_trigonometric.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Integer>
Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // As a double, the largest int64 rounds up to 2^63, which the cast could not hold, so equality
    // must saturate too.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

glm::quat turnAndPitch(float yawRadians, float pitchRadians) {
    return glm::angleAxis(yawRadians, glm::vec3(0, 1, 0)) * glm::angleAxis(pitchRadians, glm::vec3(1, 0, 0));
}

} // namespace

int toInt(double value) {
    return saturate<int>(value);
}

std::int64_t toInt64(double value) {
    return saturate<std::int64_t>(value);
}

glm::quat eulerRotation(glm::vec3 degrees) {
    return turnAndPitch(toRadians(degrees.y), toRadians(degrees.x)) *
           glm::angleAxis(toRadians(degrees.z), glm::vec3(0, 0, 1));
}

glm::quat lookRotation(glm::vec3 direction) {
    if (direction == glm::vec3(0)) {
        return kNoRotation;
    }
    // A positive pitch tips the forward axis down, hence the minus: (0, 1, 0) gives yaw 0 and
    // pitch -90°.
    return turnAndPitch(std::atan2(direction.x, direction.z),
                        std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
}

glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float distance) {
    const float gap = glm::distance(from, to);
    // The zero test matters for a negative distance, where the first test fails and the division
    // would be by 0.
    return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

} // namespace engine
