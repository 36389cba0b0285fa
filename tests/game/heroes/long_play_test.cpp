/*
 * Plays the same five minutes of fighting from a fresh clock and from one far advanced, and
 * compares the kill and skill counts. Timing that suffers at large game times shows up as a
 * difference between the two runs.
 */
#include "support/game_test.h"
#include "support/party_patch.h"

#include "engine/time/clock.h"
#include "game/state/game_date_manager.h"
#include "playtest/autoplay/autoplay.h"

namespace {

/// The fight stamps its moments as floats, which grow coarse as game time runs on.
class LongPlayTest : public support::GameTest {
protected:
    game::AchievementRecord deedsOfFiveMinutesAfter(float gameSeconds) {
        nlohmann::json save{{"/m_playerStatue/m_iCurLevel", 11}, {"/m_gameInfo/m_Gem", 1}};
        for (int hero = 0; hero < 5; ++hero) {
            save["/m_HeroSaveDataList/" + std::to_string(hero) + "/m_imHeroData/m_iHighLv"] = 15;
        }
        start({.statePatch = support::partyPatch({101, 102, 103, 104, 105}, save)});

        engine::Clock& clock = engine::time();
        // One frame of 0.25 at a scale of gameSeconds * 4 moves game time on by gameSeconds. The
        // old scale must come back before the fight, which would otherwise run at that pace.
        const float scale = clock.scale();
        clock.setScale(gameSeconds * 4);
        clock.beginFrame(0.25);
        clock.setScale(scale);

        playtest::autoplay(driver(), 300);
        return game::playerCache().m_achievementRecord;
    }
};

TEST_F(LongPlayTest, TheFightKeepsItsPaceAfterAWeekAtDoubleSpeed) {
    const game::AchievementRecord fresh = deedsOfFiveMinutesAfter(0);
    // This makes 1,209,600 seconds, where neighbouring floats lie 0.125 apart.
    const game::AchievementRecord old = deedsOfFiveMinutesAfter(2 * 7 * 24 * 3600);
    ASSERT_GT(fresh.iSkill, 5);
    EXPECT_NEAR(old.ikill, fresh.ikill, fresh.ikill * 0.2);
    EXPECT_NEAR(old.iSkill, fresh.iSkill, fresh.iSkill * 0.2);
}

} // namespace
