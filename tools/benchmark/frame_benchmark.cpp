// What a frame costs in the real game, up to the finished draw list: the graphics card's share is not in it.
#include "late_game.h"
#include "measures.h"

#include "desktop/images.h"
#include "desktop/sdl_fonts.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

#include <benchmark/benchmark.h>

namespace measure {
namespace {

constexpr int kFramesPerMinute = 60 * playtest::Driver::kFramesPerSecond;

struct NoTextures : engine::Textures {
    int create(glm::ivec2 /*size*/) override { return ++last; }
    void write(int /*texture*/, glm::ivec2 /*at*/, const engine::Bitmap& /*bitmap*/) override {}
    void destroy(int /*texture*/) override {}
    int last = 0;
};

/// As in a window of 540×960.
struct DrawnGame : LateGame {
    using LateGame::LateGame;

    void drawnFrame() {
        frame();
        list.begin(0.5f);
        driver.application().draw(list);
    }

    void drawnFrames(int count) {
        while (count-- > 0) {
            drawnFrame();
        }
    }

    /// One frame for each iteration.
    void timeFrames(benchmark::State& state) {
        std::vector<double> times;
        std::vector<double> drawCalls;
        while (state.KeepRunning()) {
            times.push_back(milliseconds([&] { drawnFrame(); }));
            drawCalls.push_back(static_cast<double>(list.batches().size()));
        }
        state.counters = {
            {"median_ms", percentile(times, 50)},       {"p99_ms", percentile(times, 99)},
            {"slowest_ms", percentile(times, 100)},     {"median_calls", percentile(drawCalls, 50)},
            {"most_calls", percentile(drawCalls, 100)}, {"atlas_MiB", static_cast<double>(atlas.bytes() >> 20)},
            {"stage", game::playerCache().m_iCurLevel}};
    }

    desktop::SdlFonts fonts;
    desktop::SdlSvgRasteriser svg;
    NoTextures textures;
    engine::Atlas atlas{svg, fonts, textures};
    engine::DrawList list{atlas};
};

/// The fight's own ten fighters and effects, and on top of them two more fighters and 500 particles.
void battleFrame(benchmark::State& state) {
    DrawnGame game;
    engine::instantiate(engine::parseTemplate(R"(<Node>
        <Repeat count="2"><Node position="$i 0 0">
          <Animator clips="Tarn/Anim/Clips/Walker" start="Idle"/>
          <Node name="Body"><Puppet art="Tarn/Anim/Monster/Art/10001" skeleton="Tarn/Anim/Skeleton"/></Node>
        </Node></Repeat>
        <Repeat count="10"><Node position="0 1 0.$i">
          <ParticleSystem sprite="ui/glow" count="50" loop="true" speed="1 2" gravity="2"/>
        </Node></Repeat></Node>)"));
    game.drawnFrames(kFramesPerMinute / 3);
    game.timeFrames(state);
}
BENCHMARK(battleFrame)->Unit(benchmark::kMillisecond)->Iterations(2 * kFramesPerMinute);

void lateFrameAtStage(benchmark::State& state) {
    DrawnGame game(static_cast<int>(state.range()));
    game.drawnFrames(kFramesPerMinute / 3);
    game.timeFrames(state);
}
BENCHMARK(lateFrameAtStage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2 * kFramesPerMinute)
    ->Arg(120)
    ->Arg(kLateStage)
    ->Arg(1920);

/// After every panel and half an hour's monsters, sceneries and effects have been through the atlas.
void frameAfterLongSession(benchmark::State& state) {
    DrawnGame game;
    game.openEveryPanel([&](game::UIPanelID, const auto& open) {
        open();
        game.drawnFrames(30);
    });
    for (int quarterSecond = 0; quarterSecond < 30 * 60 * 4; ++quarterSecond) {
        game.fight(0.25);
        game.drawnFrame();
    }
    game.timeFrames(state);
}
BENCHMARK(frameAfterLongSession)->Unit(benchmark::kMillisecond)->Iterations(5 * kFramesPerMinute);

/// 500 gems, all in one tab. The hero book makes the bag's cells, so its first showing counts as part of the opening.
void gemBagOf500(benchmark::State& state) {
    DrawnGame game(kLateStage, 0);
    for (int gem = 0; gem < 500; ++gem) {
        game::GameDateManager::Instance().AddHeroGem(1111);
    }
    game.drawnFrames(30);
    const double opening = milliseconds([&] {
        for (const auto panel : {game::UIPanelID::ID_HeroBook, game::UIPanelID::ID_GemBag}) {
            game::showPanel(panel);
            game.drawnFrame();
        }
    });

    auto& list = playtest::shownElement("GemBagPanel/Window/Pages/Page1").get<engine::ScrollView>();
    std::vector<double> times;
    while (state.KeepRunning()) {
        list.scrollBy(25);
        times.push_back(milliseconds([&] { game.drawnFrame(); }));
    }
    state.counters = {{"opening_ms", opening}, {"median_ms", percentile(times, 50)}, {"p99_ms", percentile(times, 99)}};
}
BENCHMARK(gemBagOf500)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace measure
