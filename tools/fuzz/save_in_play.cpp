// Starts the whole game from a fuzzed save and fights a little. Slow, but it reaches what the reader lets through.
// Faults are allowed, as a refused save is one; a crash, undefined behaviour, a hang or a bad balance is not.
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "playtest/driver.h"
#include "playtest/monkey/soundness.h"
#include "playtest/temporary_folder.h"
#include "save_samples.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    saveSamples();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const playtest::TemporaryFolder folder;
    game::JsonSaver::CreateFile(folder.path() + '/' + game::GameDateManager::m_DataFileName,
                                game::JsonSaver::RijndaelEncrypt(std::string(data, data + size), saveSamples().key));
    playtest::Driver driver({.dataFolder = folder.path(), .allowFaults = true});
    if (engine::Node* fight = playtest::findElement("MainPanel/FightBtn"); fight && playtest::canTap(*fight)) {
        driver.tap(*fight);
    }
    driver.wait(2);
    driver.away(100);
    playtest::checkBalances();
    driver.quit();
    return 0;
}
