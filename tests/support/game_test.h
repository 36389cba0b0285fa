// A fixture that plays the whole game, with its real content and without a display.
//
//     TEST_F(ShopTest, SellsAChest) {
//         start({.statePatch = R"([{"op": "replace", "path": "/m_playerStatue/m_iCurDiamond", "value": 500}])"});
//         play("tap GamePanel/Ctr/MenuBtn\n wait 1");
//         EXPECT_EQ(game::playerCache().m_iCurDiamond, 500);
//     }
//
// A fault in the game fails the test, unless the options allow faults.
#pragma once

#include "engine/base/log.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace support {

class GameTest : public testing::Test {
protected:
    /// Starts the game on this test's data folder. A game that is running quits first, so a second call is a restart.
    playtest::Driver& start(playtest::Options options = {}) {
        stop();
        if (options.dataFolder.empty()) {
            options.dataFolder = dataFolder();
        }
        m_driver = std::make_unique<playtest::Driver>(options);
        return *m_driver;
    }

    void stop() {
        if (const auto running = std::move(m_driver)) {
            running->quit();
        }
    }

    playtest::Driver& driver() { return m_driver ? *m_driver : start(); }
    const std::string& dataFolder() const { return m_folder.path(); }

    /// Runs lines of a script and gives what they print.
    std::string play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream printed;
        playtest::runScript(driver(), script, "script", printed);
        return printed.str();
    }

    void TearDown() override { stop(); }

private:
    playtest::TemporaryFolder m_folder;
    std::unique_ptr<playtest::Driver> m_driver;
};

} // namespace support
