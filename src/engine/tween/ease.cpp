/*
 * Bends progress with simple polynomials, after pinning whatever lies outside 0 to 1.
 */
#include "engine/tween/ease.h"

namespace engine {

float applyEase(Ease ease, float progress) {
    constexpr float kOvershoot = 1.70158f;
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
    case Ease::OutBack:
        // Halfway this gives 1 - 0.25 * (1.35079 - 1.70158), about 1.088, already beyond the end.
        return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return progress;
}

} // namespace engine
