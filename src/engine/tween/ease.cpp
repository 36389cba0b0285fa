#include "engine/tween/ease.h"

#include "engine/base/math.h"

#include <cmath>

namespace engine {
namespace {

float inBack(float t) {
    constexpr float kOvershoot = 1.70158F;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever lower bounces, each an arc of the same parabola.
float outBounce(float t) {
    const float x = t * 2.75F;
    const auto arc = [x](float centre, float depth) { return (x - centre) * (x - centre) + 1 - depth; };
    if (x < 2) {
        return x < 1 ? arc(0, 1) : arc(1.5F, 0.25F);
    }
    return x < 2.5F ? arc(2.25F, 0.0625F) : arc(2.625F, 0.015625F);
}

} // namespace

float applyEase(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    const float left = 1 - progress;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return progress * progress;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return progress < 0.5F ? 2 * progress * progress : 1 - 2 * left * left;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::InOutSine:
        return (1 - std::cos(kPi * progress)) / 2;
    case Ease::InBack:
        return inBack(progress);
    case Ease::OutBack:
        return 1 - inBack(left);
    case Ease::OutBounce:
        return outBounce(progress);
    case Ease::OutElastic:
        return 1 - std::exp2(-10 * progress) * std::cos(progress * 20 * kPi / 3);
    }
    return progress;
}

} // namespace engine
