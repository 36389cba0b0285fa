/// Takes screenshots through the game's own renderer, without a display.
#pragma once

#include "desktop/renderer.h"

#include <functional>

namespace desktop {

class Photographer {
public:
    explicit Photographer(engine::Fonts& fonts);

    /// Lets `paint` fill a frame's list and gives the picture, `width` pixels wide.
    engine::Bitmap shoot(int width, const std::function<void(engine::DrawList&)>& paint);

    Renderer& renderer() { return m_renderer; }

private:
    SdlSubsystem m_video;
    WindowPtr m_window;
    Renderer m_renderer;
};

} // namespace desktop
