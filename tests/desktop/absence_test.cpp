/*
 * Starts a game with hero 101, hides it, brings it back after 3600 and starts anew without an
 * explicit save, expecting the gold earned to remain.
 */
#include "game/state/game_date_manager.h"
#include "support/game_test.h"
#include "support/party_patch.h"

namespace {

using AbsenceTest = support::GameTest;

TEST_F(AbsenceTest, ClosingAMinimisedGameKeepsWhatTheTimeAwayEarned) {
    engine::Application& game =
        start({.statePatch = support::partyPatch({101}, {{"/m_playerStatue/m_iCurLevel", 7}})}).application();
    const float before = game::playerCache().m_fCurGold;
    game.goOutOfSight();
    game.comeBack(3600);

    start();
    EXPECT_GT(game::playerCache().m_fCurGold, before);
}

} // namespace
