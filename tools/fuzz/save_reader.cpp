// Fuzzes the reading of a save: Base64, the cipher, the JSON, the check and the rebuilding of the player's state.
// An input is a save file, or else the text inside one. Refusing it is right; what is accepted must save and load
// again.
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "game/state/save/save_check.h"
#include "game/state/save/save_mends.h"
#include "save_samples.h"
#include "support/state_rig.h"

#include <optional>

namespace {

using namespace game;

std::optional<support::StateRig> tables;

void loadState(const std::string& json) {
    SaveMends mends;
    Savedata save = JsonSaver::DeserializeObject(json, &mends);
    checkSave(save, mends);
    playerCache() = {};
    save.copyInto(playerCache());
    playerCache().LoadData(mends);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    saveSamples();
    tables.emplace().start();
    // Before the statics that the world needs are gone.
    return std::atexit([] { tables.reset(); });
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(data, data + size);
    try {
        text = JsonSaver::RijndaelDecrypt(text, saveSamples().key);
    } catch (const std::exception&) {
        // Not a file, so it stands for the text inside one.
    }
    try {
        loadState(text);
    } catch (const std::exception&) {
        return 0;
    }
    loadState(GameDateManager::Instance().saveDocument());
    return 0;
}
