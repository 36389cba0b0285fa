// What a frame of the late battle costs without a GPU, split into the game's step, the draw list and the painting,
// as the window's software renderer paints it at 540×960: only where the frame changed, over the still picture.
#include "late_game.h"
#include "measures.h"

#include "desktop/renderer.h"
#include "desktop/sdl_fonts.h"

#include <benchmark/benchmark.h>

namespace measure {
namespace {

constexpr glm::ivec2 kPaintedWindow{540, 960};
constexpr int kPaintedFramesPerSecond = playtest::Driver::kFramesPerSecond;

/// The software renderer over pixels of the window's own format, as SDL's software renderer draws into a window.
struct PaintedGame : LateGame {
    using LateGame::LateGame;

    void paintedFrame(double& stepped, double& listed, double& painted) {
        stepped = milliseconds([&] { frame(); });
        engine::DrawList* list = nullptr;
        listed = milliseconds([&] {
            list = &renderer.beginFrame({0, 0, kPaintedWindow.x, kPaintedWindow.y},
                                        desktop::portraitViewport(kPaintedWindow));
            driver.application().draw(*list);
        });
        painted = milliseconds([&] { renderer.endFrame(); });
    }

    desktop::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, kPaintedWindow.x, kPaintedWindow.y, 32, SDL_PIXELFORMAT_RGB888)};
    desktop::SdlFonts fonts;
    desktop::Renderer renderer{SDL_CreateSoftwareRenderer(surface.get()), fonts};
};

void paintedLateFrame(benchmark::State& state) {
    PaintedGame game(static_cast<int>(state.range()));
    double stepped = 0;
    double listed = 0;
    double painted = 0;
    // Past the first pictures that the atlas rasterises.
    for (int i = 0; i < 3 * kPaintedFramesPerSecond; ++i) {
        game.paintedFrame(stepped, listed, painted);
    }
    std::vector<double> steps;
    std::vector<double> lists;
    std::vector<double> paints;
    for (auto _ : state) {
        game.paintedFrame(stepped, listed, painted);
        steps.push_back(stepped);
        lists.push_back(listed);
        paints.push_back(painted);
    }
    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (const double value : values) {
            sum += value;
        }
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    };
    state.counters = {{"step_ms", mean(steps)},
                      {"list_ms", mean(lists)},
                      {"paint_ms", mean(paints)},
                      {"paint_p90_ms", percentile(paints, 90)},
                      {"frame_ms", mean(steps) + mean(lists) + mean(paints)}};
}
BENCHMARK(paintedLateFrame)->Unit(benchmark::kMillisecond)->Iterations(20 * kPaintedFramesPerSecond)->Arg(6)->Arg(88);

} // namespace
} // namespace measure
