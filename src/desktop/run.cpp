/*
 * Runs the game from launch to quit. Setup goes in order through the OpenGL probe, the settings,
 * the data folder's lock, the fonts, the window, the mixer and the application, and then one loop
 * takes over. Each turn of the loop measures the time since the last, plays and perhaps draws a
 * frame, sleeps until the next is due and then handles events. Time that the machine slept or the
 * window was minimised reaches the game as an absence, through goOutOfSight and comeBack, and not
 * as one very long frame.
 */
#include "desktop/run.h"

#include "desktop/data_folder.h"
#include "desktop/frame_pace.h"
#include "desktop/mixer.h"
#include "desktop/photographer.h"
#include "desktop/sdl_fonts.h"
#include "desktop/settings.h"
#include "desktop/window.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/frame/define.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace desktop {
namespace {

/// Signals don't always wake SDL, so a minimised game looks up this often.
constexpr int kMinimisedWaitMs = 500;
// A machine's sleep up to this long is dropped: the loop passes on only the time awake.
constexpr double kShortestSleepSeconds = 1;

// Seconds since the clock's own start, so only differences between two readings of the same clock
// mean anything.
double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Measures the time between frames, and how much of it the machine slept.
class FrameTimer {
public:
    // In seconds. Linux stops CLOCK_MONOTONIC while the machine is suspended and lets
    // CLOCK_BOOTTIME run on, which is what tells the two parts apart.
    struct Lap {
        double awake = 0;
        double asleep = 0;
    };

    // If the monotonic clock moved on by 2 s and the boot clock by 62 s, the lap is 2 s awake and
    // 60 s asleep. The clocks are read one after the other, so the time asleep can come out
    // slightly below zero. Each call starts the next lap.
    Lap lap() {
        const double awake = secondsOn(CLOCK_MONOTONIC);
        const double total = secondsOn(CLOCK_BOOTTIME);
        const Lap lap{awake - m_awake, (total - m_total) - (awake - m_awake)};
        m_awake = awake;
        m_total = total;
        return lap;
    }

    // Returns at once if the due time has already passed.
    void waitForNextFrame() {
        const double now = secondsOn(CLOCK_MONOTONIC);
        m_due = FramePace::nextFrameDue(m_due, now);
        if (m_due > now) {
            std::this_thread::sleep_for(std::chrono::duration<double>(m_due - now));
        }
    }

private:
    // The order of these fields matters, since m_due starts from m_awake.
    double m_awake = secondsOn(CLOCK_MONOTONIC);
    double m_total = secondsOn(CLOCK_BOOTTIME);
    double m_due = m_awake;
};

/// Counts the frames drawn in spans of ten seconds, for the log.
class DrawingRate {
public:
    // A span closes with the first frame drawn after its ten seconds, so the count is divided by
    // the span's real length: 606 frames in 10.1 s make 60 a second. Time without drawing
    // stretches the span and lowers its rate.
    void drew() {
        ++m_drawn;
        if (const double now = secondsOn(CLOCK_MONOTONIC); now - m_since >= kSpanSeconds) {
            m_lastRate = m_drawn / (now - m_since);
            m_drawn = 0;
            m_since = now;
        }
    }

    // Logs nothing if the game quit before its first span was full.
    void report() const {
        if (m_lastRate > 0) {
            engine::logInfo("Drew {:.1f} frames a second in the last full span of {:.0f} s", m_lastRate, kSpanSeconds);
        }
    }

private:
    static constexpr double kSpanSeconds = 10;

    double m_since = secondsOn(CLOCK_MONOTONIC);
    int m_drawn = 0;
    double m_lastRate = 0;
};

// SDL lists the locales by preference in a single allocation, so the first entry is the one wanted
// and one SDL_free releases them all.
std::string systemLocale() {
    const std::unique_ptr<SDL_Locale, FreedBy<SDL_free>> locales(SDL_GetPreferredLocales());
    if (!locales || !locales->language) {
        return engine::Device().locale;
    }
    // "en" with "GB" gives "en_GB"; "en" without a country stays "en".
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

// Blocks until the window is back or closing. The lap taken afterwards covers the whole wait and
// restarts the timer, so the loop's next lap does not count that time again.
void waitWhileMinimised(engine::Application& application, Window& window, Mixer& mixer, FrameTimer& timer) {
    application.goOutOfSight();
    mixer.setSuspended(true);
    while (window.isMinimised() && !window.isClosing()) {
        window.handleEvents(kMinimisedWaitMs);
    }
    // Also on the way out: the game must hear of the absence before it saves, or the time away would earn nothing.
    const FrameTimer::Lap away = timer.lap();
    // Here sleep of any length counts, but a slightly negative reading must not shorten the
    // absence.
    application.comeBack(away.awake + std::max(away.asleep, 0.0));
    // The sound stays suspended if the window is closing.
    mixer.setSuspended(window.isClosing());
}

void playUntilQuit(engine::Application& application, Window& window, Mixer& mixer, double launched) {
    FrameTimer timer;
    FramePace pace;
    DrawingRate rate;
    bool starting = true;
    while (!window.isClosing() && !engine::world().quitRequested()) {
        const FrameTimer::Lap lap = timer.lap();
        // The absence is told before the frame is played, and the frame then gets only the time
        // awake, so no second counts twice.
        if (lap.asleep > kShortestSleepSeconds) {
            application.goOutOfSight();
            application.comeBack(lap.asleep);
        }
        if (pace.play(application, lap.awake, [&] { window.present(application); })) {
            rate.drew();
        }
        // Until the battle scene is reached, a content error ends the game with an exception. This
        // check comes before `starting` is updated, so an error in the very turn that reaches the
        // battle still counts.
        if (starting && !engine::faults().firstContentError().empty()) {
            throw std::runtime_error(engine::faults().firstContentError());
        }
        // Once false it stays false, even if the game later leaves the battle scene.
        starting = starting && engine::world().sceneName() != game::kBattleScene;
        if (engine::time().frame() == 1) {
            engine::logInfo("The first frame showed after {:.0f} ms", (secondsOn(CLOCK_MONOTONIC) - launched) * 1000);
        }
        timer.waitForNextFrame();
        // Handled after the sleep, so the next frame plays with the latest input.
        window.handleEvents();
        pace.setWatched(window.isWatched());
        if (window.isMinimised()) {
            waitWhileMinimised(application, window, mixer, timer);
        }
    }
    rate.report();
    application.quit();
}

} // namespace

// The locals are destroyed in reverse order, so the application goes before the mixer, the window
// and the fonts that it was given, and the data folder is unlocked after all of them.
std::string run(const RunOptions& options) {
    const double launched = secondsOn(CLOCK_MONOTONIC);
    // Meanwhile the settings are read and the fonts loaded.
    OpenGlProbe probe = OpenGlProbe::forRenderer(surroundingsHere());
    const std::string content = contentFolder();
    Settings settings = readSettings(content, options.settingsFile);
    const std::string dataFolder = options.dataFolder.empty() ? defaultDataFolder().string() : options.dataFolder;
    const DataFolderLock lock(dataFolder);

    SdlFonts fonts;
    Window window(fonts, std::move(probe));
    Mixer mixer;
    engine::Application application({.world = {.contentFolder = content, .seed = std::random_device()()},
                                     .device = {.dataFolder = dataFolder,
                                                .locale = systemLocale(),
                                                .settings = std::move(settings.json),
                                                .settingPlaces = std::move(settings.places)},
                                     .fonts = &fonts,
                                     .audio = &mixer});
    // Holds references to this function's locals, so it must not be called once they are gone.
    engine::device().photographScreen = [&](int width) {
        return photograph(window.renderer(), width, [&](engine::DrawList& list) { application.draw(list); });
    };
    window.showIcon();
    engine::world().loadScene(game::kLoaderScene);
    playUntilQuit(application, window, mixer, launched);
    // Read after playUntilQuit has made the application quit, and while the application still
    // lives.
    return engine::device().progressNotKept;
}

} // namespace desktop
