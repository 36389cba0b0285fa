// The late game in a real window of 540×960 on SDL's software renderer, with sound: first showings and memory.
// Memory is the whole process's, so each of these wants a process of its own.
#include "late_game.h"
#include "measures.h"

#include "desktop/mixer.h"
#include "desktop/sdl_fonts.h"
#include "desktop/window.h"
#include "game/frame/panels/ui_helpers.h"

#include <benchmark/benchmark.h>

namespace measure {
namespace {

struct Machine {
    Machine() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        window.emplace(fonts);
        SDL_SetWindowSize(SDL_RenderGetWindow(window->renderer().sdl()), 540, 960);
    }

    desktop::SdlFonts fonts;
    std::optional<desktop::Window> window;
    desktop::Mixer mixer;
};

struct WindowedGame : Machine, LateGame {
    /// A launch shows the loader first, which rasterises the poster that the camp screen then shows at the same size.
    /// The driver's loader drew nothing in this window, so the window sees the loader once more, as a player does.
    WindowedGame() {
        engine::setAudioDevice(&mixer);
        relaunch([this] {
            window->handleEvents();
            driver.frame();
            window->present(driver.application());
        });
        shownFrame();
    }

    void shownFrame() {
        window->handleEvents();
        frame();
        window->present(driver.application());
    }

    /// Reading, making and rasterising what `appear` brings, and filling the textures; not the painting of pixels.
    double firstShowing(const std::function<void()>& appear) {
        return milliseconds([&] {
            appear();
            frame();
            driver.application().draw(window->renderer().beginFrame({0, 0, 540, 960}));
        });
    }
};

/// Keeps the slowest of a number of times, and what it was the time of.
struct Slowest {
    void note(double milliseconds, const std::string& what) {
        if (milliseconds > state.counters["slowest_ms"]) {
            state.counters["slowest_ms"] = milliseconds;
            state.SetLabel(what.substr(what.rfind('/') + 1));
        }
    }

    benchmark::State& state;
};

void firstShowingOfEachPanel(benchmark::State& state) {
    WindowedGame game;
    while (state.KeepRunning()) {
        game.openEveryPanel([&](game::UIPanelID id, const auto& open) {
            // A panel that fades or grows in has its pictures made over its first frames.
            double slowest = game.firstShowing(open);
            for (int frame = 0; frame < 30; ++frame) {
                slowest = std::max(slowest, game.firstShowing([] {}));
            }
            Slowest{state}.note(slowest, game::UIPrefabPath::getUIPrefabPath(id));
        });
    }
}
BENCHMARK(firstShowingOfEachPanel)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Every fighter's pictures, at the size of the largest boss.
void firstShowingOfEachFighter(benchmark::State& state) {
    WindowedGame game;
    while (state.KeepRunning()) {
        for (const char* folder : {"Tarn/Anim/Hero", "Tarn/Anim/Monster/Art"}) {
            for (const std::string& art : engine::resources().list(folder, ".svg")) {
                const std::string xml =
                    "<Node scale='3.2'><Puppet art='" + art + "' skeleton='Tarn/Anim/Skeleton'/></Node>";
                engine::Handle<engine::Node> fighter;
                Slowest{state}.note(
                    game.firstShowing([&] { fighter = engine::instantiate(engine::parseTemplate(xml)); }), art);
                fighter->destroy();
            }
        }
    }
}
BENCHMARK(firstShowingOfEachFighter)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Every panel and then half an hour of the fight, of which two frames a second are shown.
void memoryInWindow(benchmark::State& state) {
    WindowedGame game;
    game.openEveryPanel([&](game::UIPanelID, const auto& open) {
        open();
        game.fight(0.5);
        game.shownFrame();
    });
    while (state.KeepRunning()) {
        game.fight(0.5);
        game.firstShowing([] {});
    }
    game.shownFrame();
    state.counters = {{"peak_MiB", peakResidentMiB()},
                      {"heap_MiB", heapMiB()},
                      {"atlas_MiB", static_cast<double>(game.window->renderer().atlas().bytes() >> 20)}};
}
BENCHMARK(memoryInWindow)->Unit(benchmark::kMillisecond)->Iterations(30 * 60 * 2);

} // namespace
} // namespace measure
