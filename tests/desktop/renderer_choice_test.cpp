#include "desktop/renderer_choice.h"

#include <gtest/gtest.h>

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

using desktop::OpenGlProbe;
using std::chrono::milliseconds;

TEST(RendererChoice, OpenGlRasterisersAreKnownByName) {
    for (const char* name :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "swrast",
          "Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", "zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits))"}) {
        EXPECT_TRUE(desktop::isSoftwareRasteriser(name)) << name;
    }
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2",
                             "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"}) {
        EXPECT_FALSE(desktop::isSoftwareRasteriser(name)) << name;
    }
}

/// OpenGL is started only where a graphics card may serve it; elsewhere SDL's software renderer costs a fraction of it.
TEST(RendererChoice, SoftwareWithoutAGpuOrWhereOpenGlIsOnlyARasteriserUnlessTheVariableNamesARenderer) {
    constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    constexpr const char* kIntel = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    struct Case {
        const char* requested;
        std::vector<std::string> gpuDevices;
        const char* display;
        bool asksOpenGl;
        /// What OpenGL names, where it is asked.
        const char* glRenderer;
        const char* driver;
        bool warned;
    };
    const std::vector<std::string> renderNode{"/dev/dri/renderD128"};
    const Case cases[] = {
        // No GPU here, and the display is here too, on X or Wayland.
        {"", {}, ":0", false, "", "software", false},
        {"", {}, "unix:1.0", false, "", "software", false},
        {"", {}, "/tmp/launch-x/org.xquartz:0", false, "", "software", false},
        {"", {}, "", false, "", "software", false},
        // A display elsewhere, an ssh tunnel's too, may have a graphics card behind its OpenGL.
        {"", {}, "localhost:10.0", true, kLlvmpipe, "software", false},
        {"", {}, "desk.example:0", true, "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", "", false},
        {"", {}, "desk.example:0", true, "", "software", false},
        // A graphics device: OpenGL tells whether it serves it.
        {"", renderNode, ":0", true, kLlvmpipe, "software", false},
        {"", {"/dev/nvidia0"}, ":0", true, kIntel, "", false},
        {"", renderNode, ":0", true, "", "", false},
        // What the variable asks for holds, if SDL has it.
        {"opengl", {}, ":0", false, "", "opengl", false},
        {"OpenGL", renderNode, ":0", false, "", "OpenGL", false},
        {"software", renderNode, "", false, "", "software", false},
        // Otherwise it is as if it were unset.
        {"vulkan-or-nothing", {}, ":0", false, "", "software", true},
        {"vulkan-or-nothing", renderNode, ":0", true, kIntel, "", true},
        {"vulkan-or-nothing", renderNode, ":0", true, kLlvmpipe, "software", true},
    };
    for (const Case& test : cases) {
        const desktop::Surroundings surroundings{.requested = test.requested,
                                                 .drivers = {"opengl", "opengles2", "software"},
                                                 .gpuDevices = test.gpuDevices,
                                                 .display = test.display};
        const std::string where = std::string("'") + test.requested + "', " + std::to_string(test.gpuDevices.size()) +
                                  " devices, '" + test.display + "'";
        EXPECT_EQ(desktop::needsOpenGlName(surroundings), test.asksOpenGl) << where;
        const desktop::RendererChoice choice = desktop::chooseRenderer(surroundings, test.glRenderer);
        EXPECT_EQ(choice.driver, test.driver) << where << ", " << test.glRenderer;
        EXPECT_FALSE(choice.reason.empty());
        EXPECT_EQ(!choice.warning.empty(), test.warned) << where;
    }
}

/// Where the probe ran, or -1.
int readPid(int pipe) {
    int pid = -1;
    return read(pipe, &pid, sizeof pid) == sizeof pid ? pid : -1;
}

void writePid(int pipe) {
    const int pid = getpid();
    [[maybe_unused]] const ssize_t written = write(pipe, &pid, sizeof pid);
}

/// Whether the process has ended, reaped or not, within a few seconds.
bool hasEnded(int pid) {
    for (int tries = 0; tries < 500; ++tries) {
        siginfo_t ended{};
        const int waited = waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT);
        if ((waited == 0 && ended.si_pid == pid) || (waited < 0 && errno == ECHILD)) {
            return true;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return false;
}

/// A probe that never ends by itself, and tells where it runs.
OpenGlProbe::Task hangingTask(int pidPipe) {
    return [pidPipe]() -> std::string {
        std::signal(SIGTERM, SIG_IGN);
        writePid(pidPipe);
        for (;;) {
            pause();
        }
    };
}

/// However its process ends, the name comes within the patience, and the start goes on.
TEST(OpenGlProbe, GivesTheNameOrNothingWithinItsPatienceWhateverItsProcessDoes) {
    constexpr OpenGlProbe::Limits kLimits{.patience = milliseconds(300)};
    // The bound is only for the test to fail rather than hang; the probe gives up after its patience.
    const auto withinPatience = [&](OpenGlProbe&& probe) {
        EXPECT_TRUE(probe.started());
        const auto start = std::chrono::steady_clock::now();
        const std::string name = probe.name();
        EXPECT_LT(std::chrono::steady_clock::now() - start, kLimits.patience + std::chrono::seconds(5));
        return name;
    };
    EXPECT_EQ(withinPatience(OpenGlProbe([] { return std::string("llvmpipe"); }, kLimits)), "llvmpipe");
    EXPECT_EQ(withinPatience(OpenGlProbe(
                  [] {
                      std::abort();
                      return std::string("llvmpipe");
                  },
                  kLimits)),
              "");

    int pids[2];
    ASSERT_EQ(pipe(pids), 0);
    EXPECT_EQ(withinPatience(OpenGlProbe(hangingTask(pids[1]), kLimits)), "");
    const int hung = readPid(pids[0]);
    ASSERT_GT(hung, 0);
    EXPECT_TRUE(hasEnded(hung));
    close(pids[0]);
    close(pids[1]);
}

/// Were it to return, a second copy of the game would go on from where the probe started.
TEST(OpenGlProbe, ItsProcessNeverReturnsIntoTheGame) {
    const int game = getpid();
    int returned[2];
    ASSERT_EQ(pipe(returned), 0);
    try {
        OpenGlProbe probe([]() -> std::string { throw std::runtime_error("no OpenGL"); }, {});
        EXPECT_EQ(probe.name(), "");
    } catch (...) {
    }
    if (getpid() != game) {
        [[maybe_unused]] const ssize_t written = write(returned[1], "!", 1);
        _exit(0);
    }
    close(returned[1]);
    char mark = 0;
    EXPECT_EQ(read(returned[0], &mark, 1), 0);
    close(returned[0]);
}

/// A fork copies only the thread that makes it, and would leave any lock that another holds held for good.
TEST(OpenGlProbe, IsNotStartedBesideAnotherThread) {
    std::promise<void> done;
    std::thread other([finished = done.get_future()] { finished.wait(); });
    OpenGlProbe probe([] { return std::string("llvmpipe"); }, {});
    EXPECT_FALSE(probe.started());
    EXPECT_EQ(probe.name(), "");
    done.set_value();
    other.join();
}

volatile std::sig_atomic_t g_interruptions = 0;

void countInterruption(int /*signal*/) {
    g_interruptions = g_interruptions + 1;
}

/// A signal that interrupts the wait is no reason to give up on the name.
TEST(OpenGlProbe, WaitsOnThroughSignals) {
    struct sigaction counting {};
    counting.sa_handler = countInterruption;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGALRM, &counting, &before), 0);
    OpenGlProbe probe(
        [] {
            std::this_thread::sleep_for(milliseconds(300));
            return std::string("llvmpipe");
        },
        {});
    const itimerval every10ms{.it_interval = {.tv_sec = 0, .tv_usec = 10'000},
                              .it_value = {.tv_sec = 0, .tv_usec = 10'000}};
    itimerval off{};
    setitimer(ITIMER_REAL, &every10ms, nullptr);
    const std::string name = probe.name();
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &before, nullptr);
    const int interruptions = g_interruptions;
    EXPECT_GT(interruptions, 0);
    EXPECT_EQ(name, "llvmpipe");
}

/// A probe caught in a driver's call may outlive even SIGKILL for a while: the game does not wait for it, and reaps
/// it once it has ended. Here the probe ignores the signal that ends it.
TEST(OpenGlProbe, OneThatOutlivesItsEndDoesNotHoldUpTheGame) {
    // Should the game wait for it, the test fails at the alarm rather than hanging.
    alarm(30);
    int pids[2];
    ASSERT_EQ(pipe(pids), 0);
    constexpr OpenGlProbe::Limits kIgnored{.patience = milliseconds(200), .endSignal = SIGTERM};
    EXPECT_EQ(OpenGlProbe(hangingTask(pids[1]), kIgnored).name(), "");
    alarm(0);
    const int stuck = readPid(pids[0]);
    ASSERT_GT(stuck, 0);
    EXPECT_EQ(kill(stuck, 0), 0) << "still running";
    kill(stuck, SIGKILL);
    // It is reaped as the next probe ends, without waiting on it: no zombie is left.
    ASSERT_TRUE(hasEnded(stuck));
    EXPECT_EQ(OpenGlProbe([] { return std::string("llvmpipe"); }, {}).name(), "llvmpipe");
    EXPECT_EQ(waitpid(stuck, nullptr, WNOHANG), -1);
    close(pids[0]);
    close(pids[1]);
}

} // namespace
