// The whole game, for tests of the menus and the tutorial.
#pragma once

#include "game/frame/panels/ui_helpers.h"
#include "game/shell/guide_manager.h"
#include "game/state/game_date_manager.h"
#include "playtest/autoplay/autoplay.h"
#include "support/game_test.h"
#include "support/party_patch.h"

#include <gmock/gmock.h>

namespace game {

class ShellTest : public support::GameTest {
protected:
    /// Rosalie alone at that stage, with the first guides over.
    void startAt(int stage, nlohmann::json more = nlohmann::json::object()) {
        more["/m_playerStatue/m_iCurLevel"] = stage;
        start({.statePatch = support::partyPatch({101}, more)});
    }

    static bool guideRuns() { return GuideManager::Instance().IsGuide; }
    static bool isOpen(UIPanelID id) { return UIPanelManager::Instance().isShown(id); }
};

} // namespace game
