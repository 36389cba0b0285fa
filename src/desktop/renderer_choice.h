// Which of SDL's renderers the window draws with. SDL's first choice is OpenGL, which on a machine without a graphics
// card may be a rasteriser that fills the pixels on the processor: there it takes several times the processor time
// and twice the memory of SDL's own software renderer, whose frames this game keeps in part from one to the next.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace desktop {

struct RendererChoice {
    /// SDL's name for the renderer, or empty for SDL's own choice.
    std::string driver;
    /// Why, for the log.
    std::string reason;
};

/// Whether OpenGL, by the name that it gives its renderer, fills the pixels on the processor.
bool isSoftwareRasteriser(std::string_view glRenderer);

/// `requested` is what SDL_RENDER_DRIVER asks for, empty if nothing; `glRenderer` the name that OpenGL gives its
/// renderer, empty where it is unknown.
RendererChoice chooseRenderer(std::string_view requested, std::string_view glRenderer);

/// Learns the name that OpenGL gives its renderer in a process of its own, while this one goes on starting. OpenGL,
/// once loaded, keeps its libraries and its threads to the end, which here would be about 60 MiB and a thread a core
/// for a renderer that is not used.
class OpenGlProbe {
public:
    /// Starts it, unless SDL_RENDER_DRIVER names a renderer. To be made before SDL's video starts, while this process
    /// runs no other thread.
    OpenGlProbe();
    ~OpenGlProbe();
    OpenGlProbe(OpenGlProbe&& other) noexcept;
    OpenGlProbe& operator=(OpenGlProbe&&) = delete;

    /// Waits for it. Empty without OpenGL, if it takes too long, or if it was not started.
    std::string name();

private:
    void end();

    int m_pid = -1;
    int m_pipe = -1;
    std::uint64_t m_started = 0;
};

/// The window's renderer as chosen, which says in the log which it is and why. Null if SDL cannot make it.
SDL_Renderer* createRenderer(SDL_Window* window, OpenGlProbe& probe);

} // namespace desktop
