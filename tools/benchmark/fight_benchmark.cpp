// Five heroes fighting with nothing drawn: how much faster than real time it runs, and whether nodes pile up.
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "playtest/driver.h"
#include "support/party_patch.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kWarmUpSeconds = 3600;
constexpr double kRoundSeconds = 60;

void fightWithFiveHeroes(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Warning);
    // From past the last guide of the early game, so that none holds the screen.
    nlohmann::json save{{"/m_playerStatue/m_iCurLevel", 11}, {"/m_gameInfo/m_Gem", 1}};
    for (int hero = 0; hero < 5; ++hero) {
        save["/m_HeroSaveDataList/" + std::to_string(hero) + "/m_imHeroData/m_iHighLv"] = 15;
    }
    playtest::Driver driver({.statePatch = support::partyPatch({101, 102, 103, 104, 105}, save)});
    driver.wait(kWarmUpSeconds);
    const int warmNodes = engine::world().nodeCount();
    while (state.KeepRunning()) {
        driver.wait(kRoundSeconds);
    }
    state.counters["times_real_time"] = {kRoundSeconds, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["warm_nodes"] = warmNodes;
    state.counters["nodes_added"] = engine::world().nodeCount() - warmNodes;
}
BENCHMARK(fightWithFiveHeroes)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace
