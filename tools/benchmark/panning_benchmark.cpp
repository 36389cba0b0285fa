// Turning the battle camera by a drag on SDL's software renderer, in a wide picture of 1240×760: once the scenery
// moves at every frame, nothing is worth keeping, and a frame should cost no more than drawing it whole.
#include "late_game.h"
#include "measures.h"

#include "desktop/renderer.h"
#include "desktop/sdl_fonts.h"
#include "engine/ui/input.h"

#include <benchmark/benchmark.h>

namespace measure {
namespace {

constexpr glm::ivec2 kOutput{1240, 760};
/// As long as a quick drag takes.
constexpr int kPanFrames = 38;
/// Points a frame, aslant, so that the camera turns and tilts.
constexpr glm::vec2 kPanStep{12, 6};

struct PannedGame : LateGame {
    PannedGame() : LateGame(2) {}

    /// Returns the time that the renderer took, without the game's step and its list of triangles.
    double drawnFrame() {
        frame();
        driver.application().draw(
            renderer.beginFrame({0, 0, kOutput.x, kOutput.y}, desktop::portraitViewport(kOutput)));
        return milliseconds([&] {
            renderer.endFrame();
            SDL_RenderFlush(renderer.sdl());
        });
    }

    /// Draws until the clouds have just stepped beneath a kept picture of what stands in front of them.
    void untilTheCloudsStep() {
        for (int frame = 0; frame < 10 * playtest::Driver::kFramesPerSecond; ++frame) {
            const int before = renderer.stillPicture().targetSwitches();
            drawnFrame();
            if (frame > playtest::Driver::kFramesPerSecond && renderer.stillPicture().targetSwitches() > before &&
                renderer.stillPicture().triangles() > 0) {
                return;
            }
        }
    }

    void feed(engine::FingerInput::Action action, glm::vec2 point) {
        engine::input().feed(engine::FingerInput{.action = action, .position = point});
    }

    engine::Bitmap pixels{kOutput};
    desktop::SurfacePtr surface = desktop::viewAsSurface(pixels);
    desktop::SdlFonts fonts;
    desktop::Renderer renderer{SDL_CreateSoftwareRenderer(surface.get()), fonts};
};

/// Each iteration drags across the field one way and then back the other.
void panningTheCamera(benchmark::State& state) {
    using Action = engine::FingerInput::Action;
    PannedGame game;
    std::vector<double> times;
    std::vector<double> switches;
    float direction = 1;
    while (state.KeepRunning()) {
        // The finger is down first, so that the camera turns at the first frame after the step.
        const glm::vec2 from{540, 1100};
        game.feed(Action::Down, from);
        game.untilTheCloudsStep();
        const int before = game.renderer.stillPicture().targetSwitches();
        double time = 0;
        for (int step = 1; step <= kPanFrames; ++step) {
            game.feed(Action::Move, from + direction * kPanStep * static_cast<float>(step));
            time += game.drawnFrame();
        }
        times.push_back(time);
        switches.push_back(game.renderer.stillPicture().targetSwitches() - before);
        game.feed(Action::Up, from + direction * kPanStep * static_cast<float>(kPanFrames));
        direction = -direction;
    }
    state.counters = {{"median_ms", percentile(times, 50)}, {"median_switches", percentile(switches, 50)}};
}
BENCHMARK(panningTheCamera)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
} // namespace measure
