// A world with the shipped tables and the player's state, but no field and no screens.
// It has a data folder of its own, which lasts from one start to the next.
#pragma once

#include "engine/scene/world.h"
#include "playtest/temporary_folder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace support {

class ScratchFolder : public playtest::TemporaryFolder {
public:
    /// Writes a file, and the folders on its way.
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;
};

std::string shippedContentFolder();

class StateRig {
public:
    /// Ends the running game without saving, and loads the save or starts a new game.
    void start();
    /// The same from this document.
    void startFrom(const nlohmann::ordered_json& save);
    void step(double realSeconds = 1.0 / 60) const { m_world->step(realSeconds); }

    /// What a save would write now.
    static nlohmann::ordered_json document();
    /// Gives the running game everything: high levels, full gear and a bag of `bagGems`.
    static void playToLateGame(int bagGems);

    ScratchFolder data;
    std::string locale = "en_US";

private:
    std::unique_ptr<engine::World> m_world;
};

} // namespace support
