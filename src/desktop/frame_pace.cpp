/*
 * Sets when each frame falls due, and steps the game at every frame while drawing only on those
 * that the count picks.
 */
#include "desktop/frame_pace.h"

#include "engine/app/application.h"

namespace desktop {

double FramePace::nextFrameDue(double due, double now) {
    const double next = due + kFrameSeconds;
    return next < now - kFrameSeconds ? now : next;
}

void FramePace::setWatched(bool watched) {
    m_watched = watched;
}

bool FramePace::drawsThisFrame() {
    // While watched the count is not raised; unwatched, after a drawing it passes 1 to 4 undrawn
    // and draws at 5.
    if (m_watched || ++m_sinceDrawing >= kFramesPerDrawingUnwatched) {
        m_sinceDrawing = 0;
        return true;
    }
    return false;
}

bool FramePace::play(engine::Application& application, double seconds, const std::function<void()>& draw) {
    application.step(seconds);
    if (!drawsThisFrame()) {
        return false;
    }
    draw();
    return true;
}

} // namespace desktop
