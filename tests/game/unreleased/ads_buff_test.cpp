/*
 * Starts a party of two, applies both timed effects and checks them at two moments. The speed-up
 * lasts 2, so it must hold after 1.5 and be gone after 2.5.
 */
#include "game/unreleased/fight/ads_buff.h"

#include "engine/time/clock.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "support/game_test.h"
#include "support/party_patch.h"

namespace game {
namespace {

using AdvertBuffPrototype = support::GameTest;

TEST_F(AdvertBuffPrototype, GivesThePartyAStateAndSpeedsUpTimeForAWhile) {
    start({.statePatch = support::partyPatch({101, 102})});
    ADSBuff::ADSBuff_Hurt(30);
    ADSBuff::Instance().ADSBuff_GameSpeedUp(2);
    play("wait 1.5");
    // An empty party would pass this loop unchecked, so the patch above matters.
    for (const auto& hero : GameCtrl::Instance().m_HeroList) {
        EXPECT_TRUE(hero->m_DictHighState.contains(idOf(CustomSkills_IDs::ID_ADS_Hurt)));
    }
    EXPECT_EQ(engine::time().scale(), 5);
    play("wait 1");
    EXPECT_EQ(engine::time().scale(), 1);
}

} // namespace
} // namespace game
