#include "desktop/renderer_choice.h"

#include "desktop/sdl.h"
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr std::string_view kSoftware = "software";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's names for them: "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", and "Software Rasterizer" or "swrast"
    // for the oldest, also when they stand behind another layer, as in "zink Vulkan 1.3(llvmpipe (...))".
    constexpr std::array kNames{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    const std::string name = lowerCase(glRenderer);
    return std::ranges::any_of(kNames, [&](std::string_view known) { return name.find(known) != std::string::npos; });
}

RendererChoice chooseRenderer(std::string_view requested, std::string_view glRenderer) {
    if (!requested.empty()) {
        return {std::string(requested), "as SDL_RENDER_DRIVER asks"};
    }
    if (glRenderer.empty()) {
        return {"", "SDL's first choice, since OpenGL gave no name"};
    }
    if (isSoftwareRasteriser(glRenderer)) {
        return {std::string(kSoftware),
                fmt::format("OpenGL here is {}, which fills pixels on the processor", glRenderer)};
    }
    return {"", fmt::format("SDL's first choice, with OpenGL on {}", glRenderer)};
}

namespace {

/// The name, in a hidden window of its own; empty without OpenGL.
std::string askOpenGl() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const WindowPtr window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window) {
        return {};
    }
    const SDL_GLContext context = SDL_GL_CreateContext(window.get());
    if (!context) {
        return {};
    }
    std::string name;
    if (const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
        if (const unsigned char* text = getString(kGlRenderer)) {
            name = reinterpret_cast<const char*>(text);
        }
    }
    SDL_GL_DeleteContext(context);
    return name;
}

double millisecondsSince(std::uint64_t start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

OpenGlProbe::OpenGlProbe() {
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint) {
        return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    m_started = SDL_GetPerformanceCounter();
    m_pid = fork();
    if (m_pid == 0) {
        close(ends[0]);
        const std::string name = askOpenGl();
        [[maybe_unused]] const ssize_t written = write(ends[1], name.data(), name.size());
        // Without the parent's handlers at exit, which would let go of its data folder.
        _exit(0);
    }
    close(ends[1]);
    m_pipe = ends[0];
    if (m_pid < 0) {
        end();
    }
}

OpenGlProbe::OpenGlProbe(OpenGlProbe&& other) noexcept
    : m_pid(std::exchange(other.m_pid, -1)), m_pipe(std::exchange(other.m_pipe, -1)), m_started(other.m_started) {}

OpenGlProbe::~OpenGlProbe() {
    end();
}

std::string OpenGlProbe::name() {
    // A driver that hangs must not hold the game up for long.
    constexpr double kPatienceMs = 3000;
    std::string name;
    while (m_pipe >= 0) {
        pollfd waiting{.fd = m_pipe, .events = POLLIN};
        const double left = kPatienceMs - millisecondsSince(m_started);
        if (left <= 0 || poll(&waiting, 1, static_cast<int>(left) + 1) <= 0) {
            engine::logWarning("OpenGL did not name its renderer within {:.0f} ms", kPatienceMs);
            name.clear();
            break;
        }
        std::array<char, 256> buffer{};
        const ssize_t read = ::read(m_pipe, buffer.data(), buffer.size());
        if (read <= 0) {
            engine::logInfo("OpenGL named its renderer in {:.0f} ms", millisecondsSince(m_started));
            break;
        }
        name.append(buffer.data(), static_cast<std::size_t>(read));
    }
    end();
    return name;
}

void OpenGlProbe::end() {
    if (m_pipe >= 0) {
        close(m_pipe);
        m_pipe = -1;
    }
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
}

SDL_Renderer* createRenderer(SDL_Window* window, OpenGlProbe& probe) {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string_view requested = hint ? hint : "";
    const RendererChoice choice = chooseRenderer(requested, probe.name());
    if (choice.driver == kSoftware) {
        // Or the software renderer would load the whole of OpenGL just to show its finished frames.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    int index = -1;
    for (int i = 0; requested.empty() && !choice.driver.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(i, &info) == 0 && choice.driver == info.name) {
            index = i;
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC);
    if (SDL_RendererInfo info{}; renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        engine::logInfo("Drawing with SDL's {} renderer: {}", info.name, choice.reason);
    }
    return renderer;
}

} // namespace desktop
