// How often the window's frames are drawn. While the player looks at the window every frame is drawn, 60 a second;
// while it stands behind the window that they work in, only every fifth. The game steps at every frame either way,
// by the real time since the last, so it plays the same however often it is drawn; only the drawing, which is nearly
// all of a frame's cost, is spared.
#pragma once

#include <functional>

namespace engine {
class Application;
}

namespace desktop {

class FramePace {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// 12 drawings a second, as in animation drawn on twos, at which the fight still reads as motion. A frame drawn
    /// after a pause costs about a fifth more than one of a steady 60, so it takes this few to stay within a third of
    /// the full load.
    static constexpr int kFramesPerDrawingUnwatched = 5;

    /// When the frame after one due at `due` is due, seen at `now`: a frame later, so that a frame that ran late costs
    /// no drawing, the next coming at once to keep the count of 60 a second; but from `now` once the game has fallen
    /// more than a frame behind, as after a stall, rather than rushing through the frames that it missed.
    static double nextFrameDue(double due, double now);

    /// Watched: the window has the focus, or the pointer is over it. Takes effect at once.
    void setWatched(bool watched);
    /// Asked once a frame. The first frame is always drawn.
    bool drawsThisFrame();
    /// One frame of the window's loop: the game steps by `seconds` at every frame, and `draw` runs only on the
    /// frames that are drawn. Returns whether it drew.
    bool play(engine::Application& application, double seconds, const std::function<void()>& draw);

private:
    bool m_watched = true;
    int m_sinceDrawing = kFramesPerDrawingUnwatched - 1;
};

} // namespace desktop
