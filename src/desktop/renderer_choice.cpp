#include "desktop/renderer_choice.h"

#include "desktop/sdl.h"
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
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

/// SDL matches SDL_RENDER_DRIVER to its renderers' names without regard to case.
bool hasDriver(const Surroundings& surroundings, std::string_view name) {
    const std::string wanted = lowerCase(name);
    return std::ranges::any_of(surroundings.drivers,
                               [&](const std::string& known) { return lowerCase(known) == wanted; });
}

bool followsRequest(const Surroundings& surroundings) {
    return !surroundings.requested.empty() && hasDriver(surroundings, surroundings.requested);
}

/// X's "host:0.0" is drawn on that host, "unix:0", ":0" or a socket's path here; so is a Wayland display.
bool isRemoteDisplay(std::string_view display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos || display.starts_with('/')) {
        return false;
    }
    const std::string_view host = display.substr(0, colon);
    return !host.empty() && host != "unix";
}

} // namespace

Surroundings surroundingsHere() {
    Surroundings surroundings;
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        surroundings.requested = hint;
    }
    // SDL knows its renderers before its video starts.
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(i, &info) == 0) {
            surroundings.drivers.emplace_back(info.name);
        }
    }
    std::error_code error;
    for (const auto& [folder, prefix] : {std::pair{"/dev/dri", "renderD"}, std::pair{"/dev", "nvidia"}}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            // nvidia0, but not nvidiactl or nvidia-modeset, which every machine with the driver has.
            if (name.starts_with(prefix) && name.size() > std::string_view(prefix).size() &&
                std::isdigit(static_cast<unsigned char>(name[std::string_view(prefix).size()]))) {
                surroundings.gpuDevices.push_back(entry.path().string());
            }
        }
    }
    if (const char* display = std::getenv("DISPLAY")) {
        surroundings.display = display;
    }
    return surroundings;
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's names for them: "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", and "Software Rasterizer" or "swrast"
    // for the oldest, also when they stand behind another layer, as in "zink Vulkan 1.3(llvmpipe (...))".
    constexpr std::array kNames{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    const std::string name = lowerCase(glRenderer);
    return std::ranges::any_of(kNames, [&](std::string_view known) { return name.find(known) != std::string::npos; });
}

bool needsOpenGlName(const Surroundings& surroundings) {
    return !followsRequest(surroundings) && (!surroundings.gpuDevices.empty() || isRemoteDisplay(surroundings.display));
}

RendererChoice chooseRenderer(const Surroundings& surroundings, std::string_view glRenderer) {
    if (followsRequest(surroundings)) {
        return {surroundings.requested, "as SDL_RENDER_DRIVER asks", ""};
    }
    RendererChoice choice;
    if (!surroundings.requested.empty()) {
        std::string names;
        for (const std::string& driver : surroundings.drivers) {
            names += (names.empty() ? "" : ", ") + driver;
        }
        choice.warning =
            fmt::format("SDL has no renderer named '{}', only {}: choosing as if SDL_RENDER_DRIVER were unset",
                        surroundings.requested, names);
    }
    if (!glRenderer.empty() && isSoftwareRasteriser(glRenderer)) {
        choice.driver = kSoftware;
        choice.reason = fmt::format("OpenGL here is {}, which fills pixels on the processor", glRenderer);
    } else if (!glRenderer.empty()) {
        choice.reason = fmt::format("SDL's first choice, with OpenGL on {}", glRenderer);
    } else if (!surroundings.gpuDevices.empty()) {
        choice.reason = "SDL's first choice, since OpenGL gave no name";
    } else {
        // OpenGL could only fill the pixels on the processor, or fail.
        choice.driver = kSoftware;
        choice.reason = isRemoteDisplay(surroundings.display) ? "OpenGL gave no name, and there is no GPU here"
                                                              : "there is no GPU here, so OpenGL was not started";
    }
    return choice;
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

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int threadCount() {
    std::error_code error;
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task", error);
    return error ? 0 : static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

/// What a killed probe that has not ended yet leaves behind, to be reaped later without waiting for it: a process
/// caught in a driver's call ends only when the call returns.
std::vector<int>& unreaped() {
    static std::vector<int> pids;
    return pids;
}

/// Whether the process has ended and is reaped, or is not this one's child.
bool reap(int pid) {
    int reaped = 0;
    do {
        reaped = waitpid(pid, nullptr, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    return reaped != 0;
}

/// A killed process takes a moment to end.
void reapSoon(int pid) {
    constexpr auto kGrace = std::chrono::milliseconds(100);
    const auto start = std::chrono::steady_clock::now();
    while (!reap(pid)) {
        if (std::chrono::steady_clock::now() - start > kGrace) {
            engine::logWarning("The OpenGL probe (process {}) has not ended yet; the game goes on without it", pid);
            unreaped().push_back(pid);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

OpenGlProbe::OpenGlProbe(const Task& task, Limits limits) : m_limits(limits) {
    // Before the fork, or the check could race with a thread about to start.
    if (const int threads = threadCount(); threads != 1) {
        engine::logWarning("Not asking OpenGL for its renderer's name, since the game runs {} threads", threads);
        return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    m_started = std::chrono::steady_clock::now();
    m_pid = fork();
    if (m_pid == 0) {
        // It never returns into the game, nor runs the game's handlers at exit, which would let go of its data folder.
        close(ends[0]);
        try {
            const std::string name = task();
            [[maybe_unused]] const ssize_t written = write(ends[1], name.data(), name.size());
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(ends[1]);
    m_pipe = ends[0];
    if (m_pid < 0) {
        end();
    }
}

OpenGlProbe OpenGlProbe::forRenderer(const Surroundings& surroundings) {
    if (!needsOpenGlName(surroundings)) {
        return {};
    }
    return OpenGlProbe(askOpenGl, {});
}

OpenGlProbe::OpenGlProbe(OpenGlProbe&& other) noexcept
    : m_pid(std::exchange(other.m_pid, -1)), m_pipe(std::exchange(other.m_pipe, -1)), m_limits(other.m_limits),
      m_started(other.m_started) {}

OpenGlProbe::~OpenGlProbe() {
    end();
}

std::string OpenGlProbe::name() {
    // Enough for any renderer's name, and a bound on what a broken one sends.
    constexpr std::size_t kLongestName = 4096;
    const double patienceMs = std::chrono::duration<double, std::milli>(m_limits.patience).count();
    std::string name;
    while (m_pipe >= 0) {
        const double left = patienceMs - millisecondsSince(m_started);
        pollfd waiting{.fd = m_pipe, .events = POLLIN};
        const int ready = left > 0 ? poll(&waiting, 1, static_cast<int>(left) + 1) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            engine::logWarning("OpenGL did not name its renderer within {:.0f} ms", patienceMs);
            name.clear();
            break;
        }
        std::array<char, 256> buffer{};
        const ssize_t read = ::read(m_pipe, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0 || name.size() > kLongestName) {
            engine::logInfo("OpenGL named its renderer in {:.0f} ms", millisecondsSince(m_started));
            break;
        }
        name.append(buffer.data(), static_cast<std::size_t>(read));
    }
    end();
    return name.substr(0, kLongestName);
}

void OpenGlProbe::end() {
    if (m_pipe >= 0) {
        close(m_pipe);
        m_pipe = -1;
    }
    if (m_pid > 0) {
        kill(m_pid, m_limits.endSignal);
        reapSoon(m_pid);
    }
    m_pid = -1;
    std::erase_if(unreaped(), reap);
}

SDL_Renderer* createRenderer(SDL_Window* window, OpenGlProbe& probe) {
    const Surroundings surroundings = surroundingsHere();
    const RendererChoice choice = chooseRenderer(surroundings, probe.name());
    if (!choice.warning.empty()) {
        engine::logWarning("{}", choice.warning);
        // Or SDL would try it first and then fall back on its own first choice, whatever this one is.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, nullptr, SDL_HINT_OVERRIDE);
    }
    if (lowerCase(choice.driver) == kSoftware) {
        // Or the software renderer would load the whole of OpenGL just to show its finished frames.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    int index = -1;
    for (int i = 0; !choice.driver.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(i, &info) == 0 && lowerCase(choice.driver) == info.name) {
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
