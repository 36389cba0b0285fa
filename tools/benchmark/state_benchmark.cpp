// Starting from a late-game save, and saving it: ten heroes past level 400 with full gear, and 500 gems.
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "game/state/state_settings.h"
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
    while (state.KeepRunning())
        late.start();
}
BENCHMARK(loadTablesAndLateSave)->Unit(benchmark::kMillisecond);

void saveLateGameWithoutDisk(benchmark::State& state) {
    const LateGame late;
    while (state.KeepRunning())
        benchmark::DoNotOptimize(
            game::JsonSaver::RijndaelEncrypt(game::GameDateManager::Instance().saveDocument(), game::saveKeySetting()));
}
BENCHMARK(saveLateGameWithoutDisk)->Unit(benchmark::kMillisecond);

void saveLateGameToDisk(benchmark::State& state) {
    const LateGame late;
    while (state.KeepRunning())
        game::GameDateManager::Instance().Save();
}
BENCHMARK(saveLateGameToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
