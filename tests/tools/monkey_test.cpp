// The monkey's checks must be able to fail.
#include "support/game_test.h"

#include "engine/engine.h"
#include "game/state/game_date_manager.h"
#include "support/party_patch.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

class MonkeyTest : public support::GameTest {
protected:
    // One hero on the field and the guides done, so the monkey meets a running fight.
    void SetUp() override { start({.statePatch = support::partyPatch({101})}); }

    // Fails as well when the monkey finds nothing to complain about, since `play` then throws
    // nothing.
    void expectComplaint(const std::string& words) {
        EXPECT_THAT([&] { play("monkey 1"); }, testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr(words)));
    }
};

TEST_F(MonkeyTest, NoticesABadBalance) {
    // NaN needs its own round: it compares false with every number, so a plain test for less than
    // zero would let it pass.
    for (const float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        game::playerCache().m_fCurPurDiamon = bad;
        expectComplaint("the balance of purple diamonds");
    }
}

TEST_F(MonkeyTest, NoticesAScreenThatCannotBeLeft) {
    engine::instantiate(engine::parseTemplate(
        R"xml(<Node name="Trap"><Canvas order="99"/><Node name="Wall" style="Backdrop"/></Node>)xml"));
    expectComplaint("no way back to the fight from Trap/Wall");
}

TEST_F(MonkeyTest, NoticesAFightThatStandsStill) {
    // A first run without complaint shows that the fight moves by itself; only then does a time
    // scale of 0 stop it.
    play("monkey 1");
    engine::time().setScale(0);
    expectComplaint("the fight stands still");
}

} // namespace
