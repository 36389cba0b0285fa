// A running game in which nobody fights, so that the balances change only through what a test does.
#pragma once

#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"
#include "support/game_test.h"
#include "support/party_patch.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace game {

class EconomyTest : public support::GameTest {
protected:
    void SetUp() override { startIn("en_US"); }

    void startIn(const std::string& locale) {
        start({.statePatch = support::partyPatch({}, {{"/m_playerStatue/m_iCurDiamond", 0}}), .locale = locale});
        play("wait 0.5");
    }

    static float& diamonds() { return playerCache().m_iCurDiamond; }

    void open(UIPanelID panel) {
        showPanel(panel);
        play("wait 0.1");
    }

    /// What has gone to the analytics and the social service since the last call.
    std::vector<nlohmann::json> takeEvents() {
        const std::string path = dataFolder() + "/events.jsonl";
        std::vector<nlohmann::json> events;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        std::remove(path.c_str());
        return events;
    }

    static std::vector<std::string> namesOf(const std::vector<nlohmann::json>& events) {
        std::vector<std::string> names;
        names.reserve(events.size());
        for (const nlohmann::json& event : events) {
            names.push_back(event.at("event"));
        }
        return names;
    }
};

} // namespace game
