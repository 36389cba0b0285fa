// Game time and real time, in seconds since the world began.
// Game time follows the time scale and stands still while the game is out of sight; real time always runs on.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    float now() const { return static_cast<float>(m_now); }
    /// The game time of this frame.
    float delta() const { return m_delta; }
    /// The real time since the last frame, an absence included.
    float realDelta() const { return m_realDelta; }

    /// Without the rounding that a float suffers: after a week at double speed `now()` moves in eighths of a second.
    double preciseNow() const { return m_now; }
    double preciseRealNow() const { return m_realNow; }

    std::uint64_t frame() const { return m_frame; }

    float scale() const { return m_scale; }
    /// Takes effect with the next frame.
    void setScale(float scale);

    /// Begins a frame. A long stall counts in full as real time, but only a little as game time.
    void beginFrame(double realSeconds);
    /// Lets real time pass without a frame: the window was minimised, or the machine slept.
    void passUnseen(double realSeconds) { m_realNow += realSeconds; }

private:
    double m_now = 0;
    double m_realNow = 0;
    double m_realAtLastFrame = 0;
    float m_delta = 0;
    float m_realDelta = 0;
    float m_scale = 1;
    std::uint64_t m_frame = 0;
};

/// The current world's clock.
Clock& time();

} // namespace engine
