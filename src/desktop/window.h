// The game's window: its renderer, and SDL's events put into the engine's terms.
#pragma once

#include "desktop/renderer.h"
#include "desktop/renderer_choice.h"
#include "engine/app/application.h"
#include "engine/ui/input.h"

namespace desktop {

class Window {
public:
    /// Throws when there is no display. The probe is best started long before; without one, the graphics devices found
    /// choose the renderer.
    explicit Window(engine::Fonts& fonts, OpenGlProbe probe = {});

    /// Needs a world, whose content holds the picture.
    void showIcon();

    /// Feeds the waiting events to the current world's input, after sleeping up to `waitMs` for the first.
    void handleEvents(int waitMs = 0);
    bool isMinimised() const { return m_minimised; }
    /// It has the focus, or the pointer is over it.
    bool isWatched() const;
    /// The window was closed, or the process got SIGINT, SIGTERM or SIGHUP.
    bool isClosing() const;

    void present(engine::Application& application);
    Renderer& renderer() { return m_renderer; }

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(Uint8 kind);
    void feedFinger(engine::FingerInput::Action action, const SDL_TouchFingerEvent& touch) const;
    /// From window coordinates to screen points.
    glm::vec2 toScreen(glm::vec2 position) const;
    glm::ivec2 size() const;

    SdlSubsystem m_video;
    WindowPtr m_window;
    Renderer m_renderer;
    bool m_minimised = false;
    bool m_closing = false;
};

} // namespace desktop
