// Starting from a save with a huge bag of gems, or a huge pile of free runes, each written with only a key or two, and
// saving it again: what loads must save again, and the figures say how long the load takes and what the save writes.
#include "engine/base/log.h"
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "measures.h"
#include "support/state_rig.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct BagFigures {
    double fileMiB = 0;
    double startMs = 0;
    /// 0 unless the load kept the save.
    double loaded = 0;
    double saveMs = 0;
    /// 0 unless the save that follows was written.
    double savedMiB = 0;
};

double saveFileMiB() {
    return static_cast<double>(std::filesystem::file_size(game::GameDateManager::savePath())) / (1 << 20);
}

BagFigures startWithBagAndSave(const char* list, const nlohmann::ordered_json& record, int records) {
    support::StateRig rig;
    rig.start();
    nlohmann::ordered_json save = support::StateRig::document();
    auto& pieces = save[list];
    for (int piece = 0; piece < records; ++piece) {
        pieces.push_back(record);
    }
    const std::size_t before = pieces.size();
    game::JsonSaver::writeDocument(game::GameDateManager::savePath(), save.dump());
    BagFigures figures{.fileMiB = saveFileMiB()};
    figures.startMs = measure::milliseconds([&] { rig.start(); });
    const game::PlayerCache& state = game::playerCache();
    const std::size_t held =
        std::string_view(list) == "m_GemBagSaveList" ? state.m_GemBagList.size() : state.m_RuneDataList.size();
    figures.loaded = held == before ? 1 : 0;
    const auto written = std::filesystem::last_write_time(game::GameDateManager::savePath());
    figures.saveMs = measure::milliseconds([] { game::GameDateManager::Instance().Save(); });
    if (game::GameDateManager::Instance().saveTrouble() == game::SaveTrouble::None &&
        std::filesystem::last_write_time(game::GameDateManager::savePath()) != written) {
        figures.savedMiB = saveFileMiB();
    }
    return figures;
}

void reportBag(benchmark::State& state, const std::string& name, const BagFigures& figures) {
    state.counters[name + "_file_MiB"] = figures.fileMiB;
    state.counters[name + "_start_ms"] = figures.startMs;
    state.counters[name + "_loaded"] = figures.loaded;
    state.counters[name + "_save_ms"] = figures.saveMs;
    state.counters[name + "_saved_MiB"] = figures.savedMiB;
}

void startWithABigBag(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Error);
    const nlohmann::ordered_json gem = {{"m_GemID", 1111}, {"m_iLv", 1}};
    const nlohmann::ordered_json rune = {{"m_RuneID", 60001}};
    while (state.KeepRunning()) {
        for (const int records : {200'000, 600'000}) {
            const std::string count = std::to_string(records / 1000) + "k";
            reportBag(state, "gems_" + count, startWithBagAndSave("m_GemBagSaveList", gem, records));
            reportBag(state, "runes_" + count, startWithBagAndSave("m_RuneDataList", rune, records));
        }
    }
}
BENCHMARK(startWithABigBag)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
