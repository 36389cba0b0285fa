/*
 * Hands a stocked save to the automatic player and then checks that it has spent on gear, stars,
 * gems, runes, artifacts and halidoms, and that the hero has dealt damage.
 */
#include "progression_test.h"

#include "game/config/gear_tables.h"
#include "playtest/autoplay/autoplay.h"

#include <algorithm>

namespace game {
namespace {

TEST_F(ProgressionTest, TheAutomaticPlayerUsesEverythingThatItOwns) {
    GameDateManager& state = GameDateManager::Instance();
    state.AddDiamon(20000);
    for (int gem = 0; gem < 30; ++gem) {
        state.RandGem();
    }
    // With every listed property of the bag gems set to Shield, a different property on a fitted
    // gem later on can be taken as a reroll.
    for (const auto& gem : playerCache().m_GemBagList) {
        for (HeroGeneraProp& property : gem->m_HeroPropList) {
            property.m_HeroPropID = idOf(HeroPropertyType::Hero_Shield);
        }
    }

    playtest::autoplay(driver(), 240);

    const HeroData& hero = record();
    EXPECT_GT(hero.m_EquList[0]->m_iEquStarLV, 1);
    EXPECT_GT(hero.m_HeroData.m_iStarLv, 1);
    // Asserted rather than expected, because the next lines index into the list.
    ASSERT_EQ(hero.m_GemList.size(), 6U);
    EXPECT_GT(hero.m_GemList[1]->m_iLevel, 1);
    EXPECT_FALSE(hero.m_GemSuitSkillList.empty());
    EXPECT_TRUE(std::ranges::any_of(hero.m_GemList[1]->m_HeroPropList, [](const HeroGeneraProp& rerolled) {
        return rerolled.m_HeroPropID != HeroPropertyType::Hero_Shield;
    }));
    EXPECT_LE(playerCache().m_GemBagList.size(), 12U);
    ASSERT_EQ(hero.m_RuneSkillList.size(), 2U);
    EXPECT_GT(hero.m_RuneSkillList[0]->m_SkiiLv, 1);
    EXPECT_GT(hero.m_DmgCount, 0);

    EXPECT_EQ(hero.m_ArtSKillList->size(), 3U);
    EXPECT_GT(CfgArtifact::Instance().find(400001)->m_iLv, 1);
    EXPECT_TRUE(state.GetHalidomData(50002)->m_biActive);
    EXPECT_GT(state.GetHalidomData(50002)->m_CurLevel, 1);
    EXPECT_TRUE(playerCache().m_TimeHalidomDataList.at(0)->IsActive);
}

} // namespace
} // namespace game
