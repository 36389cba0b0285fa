// Vectors, rotations and the few conversions that must never be undefined.
// The world is left-handed with y up: x runs right and z runs forward. Angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr glm::quat kNoRotation{1, 0, 0, 0};

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

/// Truncates toward zero and saturates; NaN gives 0.
int toInt(double value);
std::int64_t toInt64(double value);

/// Rolls about z, then pitches about x, then turns about y.
glm::quat eulerRotation(glm::vec3 degrees);

/// The rotation whose forward axis points along `direction`; none for a zero vector.
glm::quat lookRotation(glm::vec3 direction);

/// Steps from `from` toward `to` by at most `distance`, never past it.
glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float distance);

} // namespace engine
