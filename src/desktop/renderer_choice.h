// Which of SDL's renderers the window draws with. SDL's first choice is OpenGL, which on a machine without a graphics
// card may be a rasteriser that fills the pixels on the processor: there it takes several times the processor time
// and twice the memory of SDL's own software renderer, whose frames this game keeps in part from one to the next.
#pragma once

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// What the choice is made from, all of it known before OpenGL is asked.
struct Surroundings {
    /// What SDL_RENDER_DRIVER asks for, empty if nothing.
    std::string requested;
    /// The names of SDL's renderers.
    std::vector<std::string> drivers;
    /// The graphics devices found: render nodes such as /dev/dri/renderD128, or a /dev/nvidia0.
    std::vector<std::string> gpuDevices;
    /// X's DISPLAY, empty if unset. One that names a host, as an ssh tunnel's "localhost:10.0" does, is drawn on
    /// elsewhere, where OpenGL may have a graphics card that this machine lacks.
    std::string display;
};

/// This machine's, and this process's.
Surroundings surroundingsHere();

struct RendererChoice {
    /// SDL's name for the renderer, or empty for SDL's own choice.
    std::string driver;
    /// Why, for the log.
    std::string reason;
    /// Set when SDL_RENDER_DRIVER names a renderer that SDL does not have, and so is not followed.
    std::string warning;
};

/// Whether OpenGL, by the name that it gives its renderer, fills the pixels on the processor.
bool isSoftwareRasteriser(std::string_view glRenderer);

/// Whether the choice turns on the name of OpenGL's renderer, which only starting OpenGL tells. Not where
/// SDL_RENDER_DRIVER names a renderer of SDL's, nor where no graphics device serves the display.
bool needsOpenGlName(const Surroundings& surroundings);

/// `glRenderer` is the name that OpenGL gives its renderer, empty where it is unknown; without it the devices decide.
RendererChoice chooseRenderer(const Surroundings& surroundings, std::string_view glRenderer);

/// Learns the name that OpenGL gives its renderer in a process of its own, while this one goes on starting. OpenGL,
/// once loaded, keeps its libraries and its threads to the end, which here would be about 60 MiB and a thread a core
/// for a renderer that is not used.
class OpenGlProbe {
public:
    /// What the probe's process does: return the name. The game's asks OpenGL; tests give their own.
    using Task = std::function<std::string()>;

    struct Limits {
        /// A driver that hangs must not hold the game up for long.
        std::chrono::milliseconds patience{3000};
        /// How a probe that took too long is ended. Tests give one that their probe ignores, as a probe caught in a
        /// driver's call may ignore even SIGKILL for a while.
        int endSignal = SIGKILL;
    };

    /// Not started: its name is empty.
    OpenGlProbe() = default;
    /// Starts `task` in a forked process, unless this process runs another thread, which the fork would not copy and
    /// whose locks it could leave held for good.
    explicit OpenGlProbe(const Task& task, Limits limits);
    /// The game's: started only where the choice needs OpenGL's name. To be made before SDL's video starts.
    static OpenGlProbe forRenderer(const Surroundings& surroundings);

    ~OpenGlProbe();
    OpenGlProbe(OpenGlProbe&& other) noexcept;
    OpenGlProbe& operator=(OpenGlProbe&&) = delete;

    bool started() const { return m_pid > 0; }
    /// Waits for it, up to its patience. Empty if it was not started, found no OpenGL, failed or took too long.
    std::string name();

private:
    void end();

    int m_pid = -1;
    int m_pipe = -1;
    Limits m_limits;
    std::chrono::steady_clock::time_point m_started;
};

/// The window's renderer as chosen, which says in the log which it is and why. Null if SDL cannot make it.
SDL_Renderer* createRenderer(SDL_Window* window, OpenGlProbe& probe);

} // namespace desktop
