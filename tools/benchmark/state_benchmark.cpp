// Starting from a late-game save, and saving it: ten heroes past level 400 with full gear, and 500 gems.
#include "game/state/game_date_manager.h"
#include "support/state_rig.h"

#include <benchmark/benchmark.h>

namespace {

struct LateGame : support::StateRig {
    LateGame() {
        start();
        playToLateGame(500);
        game::GameDateManager::Instance().Save();
    }
};

void loadTablesAndLateSave(benchmark::State& state) {
    LateGame late;
    while (state.KeepRunning()) {
        late.start();
    }
}
BENCHMARK(loadTablesAndLateSave)->Unit(benchmark::kMillisecond);

/// Its processor time leaves out the wait for the disk.
void saveLateGame(benchmark::State& state) {
    const LateGame late;
    while (state.KeepRunning()) {
        game::GameDateManager::Instance().Save();
    }
}
BENCHMARK(saveLateGame)->Unit(benchmark::kMillisecond);

} // namespace
