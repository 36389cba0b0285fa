// Five heroes fighting with nothing drawn: how much faster than real time it runs, and whether nodes pile up.
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/frame/assets/pool_manager.h"
#include "playtest/driver.h"
#include "support/party_patch.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kWarmUpSeconds = 3600;
constexpr double kRoundSeconds = 60;

/// A pool grows whenever more of a thing are needed at once than ever before, which becomes ever rarer.
int nodesOutsidePools(const std::vector<engine::Node*>& nodes = engine::world().roots()) {
    int count = 0;
    for (const engine::Node* node : nodes) {
        if (!node->findComponent<game::PoolKey>() && !node->findComponent<game::PoolManager>()) {
            count += 1 + nodesOutsidePools(node->children());
        }
    }
    return count;
}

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
    const int warmOutsidePools = nodesOutsidePools();
    while (state.KeepRunning()) {
        driver.wait(kRoundSeconds);
    }
    state.counters["times_real_time"] = {kRoundSeconds, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["warm_nodes"] = warmNodes;
    state.counters["added_outside_pools"] = nodesOutsidePools() - warmOutsidePools;
    state.counters["nodes_added"] = engine::world().nodeCount() - warmNodes;
}
BENCHMARK(fightWithFiveHeroes)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace
