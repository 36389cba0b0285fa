// A day of play from a late save: whether memory, nodes or listeners pile up. Each hour prints a line.
#include "late_game.h"
#include "measures.h"

#include "engine/scene/world.h"
#include "game/progression/gems/gem_unit.h"
#include "game/progression/runes/rune_unit.h"
#include "game/state/game_date_manager.h"
#include "playtest/autoplay/autoplay.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

namespace measure {
namespace {

constexpr double kHour = 3600;
constexpr int kWarmUpHours = 4;

struct Census {
    double heapMiB = 0;
    /// Without the cells of gems and runes, of which a player rightly gathers more.
    int nodes = 0;
    int cells = 0;
    int listeners = 0;
    /// By the first names of their paths.
    std::map<std::string, int> nodesByPlace;

    void count(const engine::Node& node, const std::string& place, int depth) {
        if (node.findComponent<game::GemUnit>() || node.findComponent<game::RuneUnit>()) {
            ++cells;
            return;
        }
        const std::string here = depth < 3 ? place + '/' + node.name() : place;
        ++nodes;
        ++nodesByPlace[here];
        for (const engine::Node* child : node.children()) {
            count(*child, here, depth + 1);
        }
    }
};

Census takeCensus() {
    Census census{.heapMiB = heapMiB(), .listeners = engine::listenerCount()};
    for (const engine::Node* root : engine::world().roots()) {
        census.count(*root, "", 0);
    }
    return census;
}

double percentMore(double before, double after) {
    return (after / before - 1) * 100;
}

void dayOfPlay(benchmark::State& state) {
    LateGame game;
    game.openEveryPanel([&](game::UIPanelID, const auto& open) {
        open();
        game.fight(0.5);
    });

    // A pool grows to the most that was ever needed at once, and the rarer crowds take hours to come by.
    playtest::autoplay(game.driver, kWarmUpHours * kHour);

    Census second;
    Census last;
    for (int hour = 1; state.KeepRunning(); ++hour) {
        playtest::autoplay(game.driver, kHour);
        last = {};
        last = takeCensus();
        fmt::print(stderr, "hour {:2}: stage {}, {:.2f} MiB, {} nodes, {} cells, {} listeners\n", hour,
                   game::playerCache().m_iCurLevel, last.heapMiB, last.nodes, last.cells, last.listeners);
        if (hour == 2) {
            second = last;
        }
    }
    state.counters = {{"memory_percent", percentMore(second.heapMiB, last.heapMiB)},
                      {"nodes_percent", percentMore(second.nodes, last.nodes)},
                      {"listeners_percent", percentMore(second.listeners, last.listeners)},
                      {"times_real_time", {kHour, benchmark::Counter::kIsIterationInvariantRate}}};
}
BENCHMARK(dayOfPlay)->Unit(benchmark::kSecond)->Iterations(24);

} // namespace
} // namespace measure
