// Starting from a save whose lists repeat their records, and saving it again: ten times the records must cost no more
// than ten times the time, and what is saved again holds each record once, but for the timed halidoms, which are
// grants of their own and all stay.
#include "engine/base/durable_file.h"
#include "engine/base/log.h"
#include "game/state/game_date_manager.h"
#include "measures.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

/// Spread over the lists that play keys by an id, the timed halidoms, the holy store's offers and a hero's halidom
/// slots.
std::string repeatingPatch(int records) {
    const std::pair<const char*, nlohmann::json> repeated[] = {
        {"/m_ItemDataList/-", {{"m_iItemID", 2002}, {"m_iItemNum", 1}}},
        {"/m_GuideList/-", "Guider"},
        {"/m_listTaskCacheData/-", {{"id", 900001}, {"rateOfProgress", "1"}, {"IsGetAward", "0"}}},
        {"/m_TimeHalidomDataList/-", {{"m_HalidomID", 50003}, {"m_SkillID", 50003}, {"m_CurTime", 1200}}},
        {"/m_listHolyStoreCacheData/-", {{"id", 1023}, {"bIsHave", true}}},
        {"/m_HeroSaveDataList/0/m_HalidomSkillList/-", {{"m_SkillID", 50001}, {"m_SkiiLv", 1}}},
    };
    nlohmann::json patch = nlohmann::json::array();
    for (int record = 0; record < records; ++record) {
        const auto& [path, value] = repeated[record % std::size(repeated)];
        patch.push_back({{"op", "add"}, {"path", path}, {"value", value}});
    }
    return patch.dump();
}

struct Figures {
    double startMs = 0;
    double saveMs = 0;
    double savedKiB = 0;
};

Figures startAndSave(int records) {
    const std::string patch = repeatingPatch(records);
    Figures figures;
    std::unique_ptr<playtest::Driver> driver;
    figures.startMs = measure::milliseconds(
        [&] { driver = std::make_unique<playtest::Driver>(playtest::Options{.statePatch = patch}); });
    figures.saveMs = measure::milliseconds([] { game::GameDateManager::Instance().Save(); });
    figures.savedKiB = static_cast<double>(std::filesystem::file_size(game::GameDateManager::savePath())) / 1024;
    return figures;
}

void startWithRepeatedRecords(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Error);
    Figures few;
    Figures many;
    while (state.KeepRunning()) {
        few = startAndSave(10'000);
        many = startAndSave(100'000);
    }
    state.counters["start_10k_ms"] = few.startMs;
    state.counters["start_100k_ms"] = many.startMs;
    state.counters["start_growth"] = many.startMs / few.startMs;
    state.counters["save_10k_ms"] = few.saveMs;
    state.counters["save_100k_ms"] = many.saveMs;
    state.counters["save_growth"] = many.saveMs / few.saveMs;
    state.counters["saved_100k_KiB"] = many.savedKiB;
}
BENCHMARK(startWithRepeatedRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
