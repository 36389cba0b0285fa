// Takes screenshots through the game's own renderer, without a display.
#pragma once

#include "desktop/renderer.h"

#include <functional>

namespace desktop {

/// Lets `paint` fill a frame's list and gives the picture of a window of that many pixels, in whose middle the game's
/// portrait picture stands as it does in a real window. Nothing of it reaches a window.
engine::Bitmap photograph(Renderer& renderer, glm::ivec2 window, const std::function<void(engine::DrawList&)>& paint);
/// The same for a window of the screen's own shape, `width` pixels wide.
engine::Bitmap photograph(Renderer& renderer, int width, const std::function<void(engine::DrawList&)>& paint);

class Photographer {
public:
    explicit Photographer(engine::Fonts& fonts);

    engine::Bitmap shoot(int width, const std::function<void(engine::DrawList&)>& paint) {
        return photograph(m_renderer, width, paint);
    }
    engine::Bitmap shoot(glm::ivec2 window, const std::function<void(engine::DrawList&)>& paint) {
        return photograph(m_renderer, window, paint);
    }

    Renderer& renderer() { return m_renderer; }

private:
    SdlSubsystem m_video;
    WindowPtr m_window;
    Renderer m_renderer;
};

} // namespace desktop
