/*
 * Tries the developer tools on a running party, then the old health gauges on nodes built by hand.
 * The first test changes a hero through the inspector and reads the result back from the hero and
 * the party tools; the second sets up nodes, runs a few frames and looks at what the gauges made
 * of them.
 */
#include "game/unreleased/developer/hero_tools.h"

#include "engine/engine.h"
#include "engine/field/camera.h"
#include "engine/field/field_bar.h"
#include "engine/ui/ui.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/unreleased/fight/health_gauges.h"
#include "support/game_test.h"
#include "support/party_patch.h"

namespace game {
namespace {

using HeroTools = support::GameTest;

TEST_F(HeroTools, LookIntoAHeroAndStandAFigureBesideIt) {
    start({.statePatch = support::partyPatch({101})});
    Hero& mage = *HeroManager::Instance().m_HeroList.at(0);
    HeroInspector inspector(mage);

    constexpr int kDamage = idOf(HeroPropertyType::Hero_Hurt);
    mage.contribute(kDamage, {.m_iCfgID = 1, .m_fPercent = 1, .m_fScaling = 1});
    mage.contribute(kDamage, {.m_iCfgID = 2, .m_iForSkillID = 10101, .m_fPercent = 0.5f, .m_fScaling = 1});
    // The inspector adds up both contributions, 1 + 0.5, including the one tied to skill 10101.
    // The hero's total counts only the general one, 1 + 1 = 2 times the base, hence the division
    // by 2 below.
    EXPECT_EQ(inspector.HeroUpDateValue(kDamage), 1.5f);
    EXPECT_FLOAT_EQ(inspector.GetBaseHurt(), mage.GetTotalHurt(true) / 2);

    inspector.SetHeroData(0, inspector.GetHeroData(1));
    EXPECT_EQ(PartyTools::GetInGameHeroDataByID(101), mage.m_Backup_HeroData);
    // Hero 102 is not in the party, and the lookup answers with default data.
    EXPECT_EQ(PartyTools::GetInGameHeroDataByID(102), HeroMoreData{});

    const Hero* figure = PartyTools::BuyHero(102, 5);
    play("wait 5");
    EXPECT_LT(glm::distance(figure->node().position(), engine::world().tagged("H_Pos2").position()), 1e-4);
    EXPECT_EQ(figure->m_HeroRec.iTotalAttackFromStartGame, 0);
}

TEST_F(HeroTools, TheOldGaugesFillFollowAndHide) {
    start();
    engine::Node& overhead = engine::world().createNode("Overhead");
    auto& bar = overhead.add<engine::FieldBar>();
    // Empties the bar first, so that a full one later must be the work of HeroSlider.
    bar.setFill(0);
    overhead.add<HeroSlider>();

    engine::Node& widget = engine::world().createNode("Widget");
    engine::Node& label = engine::world().createNode("Label");
    label.setParent(&widget);
    auto& follow = widget.add<HpFollow>();
    follow.target = overhead;
    follow.offset = {0, 40};
    play("wait 0.1");
    EXPECT_EQ(bar.fill(), 1);
    EXPECT_TRUE(label.isActive());
    // The offset is added after projection, so the 40 is measured on the screen and not in the
    // world.
    EXPECT_NEAR(widget.position().y, engine::Camera::main()->toScreen(overhead.position()).y + 40, 0.01);
    overhead.setPosition({0, 1000, 0});
    play("wait 0.1");
    EXPECT_FALSE(label.isActive());

    widget.add<engine::Image>();
    widget.add<HpValue>().SetValue(0);
    EXPECT_FALSE(widget.isActive());
}

} // namespace
} // namespace game
