// What a frame costs in the real game, up to the finished draw list: the graphics card's share is not in it.
#include "desktop/images.h"
#include "desktop/sdl_fonts.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "game/frame/ui_helpers.h"
#include "game/state/game_date_manager.h"
#include "playtest/driver.h"
#include "support/state_rig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

struct NoTextures : engine::Textures {
    int create(glm::ivec2 /*size*/) override { return ++last; }
    void write(int /*texture*/, glm::ivec2 /*at*/, const engine::Bitmap& /*bitmap*/) override {}
    void destroy(int /*texture*/) override {}
    int last = 0;
};

playtest::Options lateGameOptions() {
    support::StateRig rig;
    rig.start();
    rig.playToLateGame(50);
    const nlohmann::ordered_json replacement{{"op", "replace"}, {"path", ""}, {"value", rig.document()}};
    return {.statePatch = nlohmann::ordered_json::array({replacement}).dump(), .allowFaults = true};
}

/// Five late-game heroes against their wave, as in a window of 540×960.
struct DrawnGame {
    DrawnGame() {
        engine::setLogLevel(engine::LogLevel::Warning);
        driver.wait(1);
        game::UIPanelManager::Instance().HideHintPanel();
        game::hidePanel(game::UIPanelID::ID_OffLinePanel);
        frame();
    }

    void frame() {
        driver.frame();
        list.begin(0.5F);
        driver.application().draw(list);
    }

    playtest::Driver driver{lateGameOptions()};
    desktop::SdlFonts fonts;
    desktop::SdlSvgRasteriser svg;
    NoTextures textures;
    engine::Atlas atlas{svg, fonts, textures};
    engine::DrawList list{atlas};
};

template <class Action>
double millisecondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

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
    for (int warmUp = 0; warmUp < 1200; ++warmUp) {
        game.frame();
    }

    std::vector<double> times;
    std::vector<double> drawCalls;
    while (state.KeepRunning()) {
        times.push_back(millisecondsOf([&] { game.frame(); }));
        drawCalls.push_back(static_cast<double>(game.list.batches().size()));
    }
    state.counters = {{"median_ms", percentile(times, 50)},
                      {"p99_ms", percentile(times, 99)},
                      {"median_calls", percentile(drawCalls, 50)},
                      {"most_calls", percentile(drawCalls, 100)},
                      {"atlas_MiB", static_cast<double>(game.atlas.bytes() >> 20)},
                      {"faults", engine::faults().count()}};
}
BENCHMARK(battleFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

void battleFrameUndrawn(benchmark::State& state) {
    DrawnGame game;
    while (state.KeepRunning()) {
        game.driver.frame();
    }
}
BENCHMARK(battleFrameUndrawn)->Unit(benchmark::kMillisecond)->Iterations(3600);

/// The frame in which a panel is read, made and rasterised. The label names the slowest panel.
void firstShowingOfEachPanel(benchmark::State& state) {
    using enum game::UIPanelID;
    // The battle screen is open already, and the others are prototypes that the game does not link.
    const std::vector passedOver{ID_GamePanel,   ID_ClotherPanel, ID_HeroEquPanel,
                                 ID_Achievement, ID_Alchemy,      ID_FightHero};
    DrawnGame game;
    std::vector<double> times;
    while (state.KeepRunning()) {
        for (int number = 1; number <= static_cast<int>(game::UIPanelID::ID_EquipTipsPanel); ++number) {
            const auto id = static_cast<game::UIPanelID>(number);
            const std::string path = game::UIPrefabPath::getUIPrefabPath(id);
            if (std::ranges::count(passedOver, id) > 0 || !engine::templateExists(path)) {
                continue;
            }
            times.push_back(millisecondsOf([&] {
                game::showPanel(id);
                game.frame();
            }));
            if (times.back() == percentile(times, 100)) {
                state.SetLabel(path);
            }
            game::hidePanel(id);
        }
    }
    state.counters = {{"median_ms", percentile(times, 50)}, {"slowest_ms", percentile(times, 100)}};
}
BENCHMARK(firstShowingOfEachPanel)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The same for every fighter's pictures, at the size of a boss.
void firstShowingOfEachFighter(benchmark::State& state) {
    DrawnGame game;
    std::vector<double> times;
    while (state.KeepRunning()) {
        for (const char* folder : {"Tarn/Anim/Hero", "Tarn/Anim/Monster/Art"}) {
            for (const std::string& art : engine::resources().list(folder, ".svg")) {
                const std::string fighter =
                    "<Node scale='2'><Puppet art='" + art + "' skeleton='Tarn/Anim/Skeleton'/></Node>";
                times.push_back(millisecondsOf([&] {
                    engine::Node& node = engine::instantiate(engine::parseTemplate(fighter));
                    game.frame();
                    node.destroy();
                }));
            }
        }
    }
    state.counters = {{"median_ms", percentile(times, 50)}, {"slowest_ms", percentile(times, 100)}};
}
BENCHMARK(firstShowingOfEachFighter)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 500 gems, all in one tab. The hero book makes the bag's cells, so its first showing counts as part of the opening.
void gemBagOf500(benchmark::State& state) {
    DrawnGame game;
    game::playerCache().m_GemBagList.clear();
    for (int gem = 0; gem < 500; ++gem) {
        game::GameDateManager::Instance().AddHeroGem(1111);
    }
    const auto opening = [&](game::UIPanelID id) {
        return millisecondsOf([&] {
            game::showPanel(id);
            game.frame();
        });
    };
    const double book = opening(game::UIPanelID::ID_HeroBook);
    const double bag = opening(game::UIPanelID::ID_GemBag);

    auto& list = playtest::shownElement("GemBagPanel/Window/Pages/Page1").get<engine::ScrollView>();
    std::vector<double> times;
    while (state.KeepRunning()) {
        list.scrollBy(25);
        times.push_back(millisecondsOf([&] { game.frame(); }));
    }
    state.counters = {{"book_ms", book},
                      {"bag_ms", bag},
                      {"scroll_median_ms", percentile(times, 50)},
                      {"scroll_p99_ms", percentile(times, 99)}};
}
BENCHMARK(gemBagOf500)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
