/*
 * Moves game time and real time forward together, one step per frame.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

void Clock::setScale(float scale) {
    m_scale = std::max(0.0f, scale);
}

void Clock::beginFrame(double realSeconds) {
    constexpr double kLongestGameStep = 1.0 / 3;
    ++m_frame;
    m_realNow += realSeconds;
    // Taken from the running totals, so that time added by passUnseen since the last frame counts
    // too.
    m_realDelta = static_cast<float>(m_realNow - m_realAtLastFrame);
    m_realAtLastFrame = m_realNow;
    m_delta = static_cast<float>(std::min(realSeconds, kLongestGameStep)) * m_scale;
    m_now += m_delta;
}

} // namespace engine
