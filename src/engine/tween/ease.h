// The shapes that a change can take over time.
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, OutBack };

/// Maps progress from 0 to 1; the result starts at 0, ends at 1 and may overshoot between.
float applyEase(Ease ease, float progress);

} // namespace engine
