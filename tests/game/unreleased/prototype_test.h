// A running game past its guides, for trying out what play never reaches.
#pragma once

#include "engine/ui/input.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/state/game_date_manager.h"
#include "playtest/elements.h"
#include "support/game_test.h"
#include "support/party_patch.h"

#include <gmock/gmock.h>

#include <fstream>

namespace game {

class PrototypeTest : public support::GameTest {
protected:
    void begin(const std::vector<int>& party = {}, const nlohmann::json& settings = nlohmann::json::object()) {
        const std::string settingsFile = dataFolder() + "/settings.json";
        std::ofstream(settingsFile) << settings;
        start({.settingsFile = settingsFile, .statePatch = support::partyPatch(party)});
        play("wait 0.5");
    }

    void open(UIPanelID panel) {
        showPanel(panel);
        play("wait 0.1");
    }

    /// Shows a template that has no panel id.
    engine::Node& open(const std::string& path) {
        engine::Node& screen =
            engine::instantiate(Util::LoadPrefabs(path), UIPanelManager::Instance().node().at("UIOne"));
        play("wait 0.1");
        return screen;
    }

    void press(engine::Key key) {
        for (const bool down : {true, false}) {
            engine::input().feed(engine::KeyInput{key, down});
            driver().frame();
        }
    }

    /// Lets the screen come to rest; then none of its texts may be cut off.
    void expectFits(const std::string& screen) { play("wait 0.3\n fits " + screen); }
};

} // namespace game
