#include "desktop/frame_pace.h"

namespace desktop {

void FramePace::setWatched(bool watched) {
    m_watched = watched;
}

bool FramePace::drawsThisFrame() {
    if (m_watched || ++m_sinceDrawing >= kFramesPerDrawingUnwatched) {
        m_sinceDrawing = 0;
        return true;
    }
    return false;
}

} // namespace desktop
