/*
 * Checks the earlier monster rules. Scaling is tested as plain arithmetic on a made-up rate table,
 * without a game; aiming, stunning and the stats overlay need a running one. For those the fixture
 * starts a party of two and turns the heroes off, so that they do not act while a monster is
 * examined.
 */
#include "engine/engine.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/unreleased/developer/monster_overlay.h"
#include "game/unreleased/fight/old_monster_rules.h"
#include "prototype_test.h"

namespace game {
namespace {

TEST(OldMonsterScaling, CompoundsRatesAboveOneOrSumsThem) {
    const auto band = [](int, MonsterLvType type) {
        return LvUpMonster{.m_fHPRate = type == MonsterLvType::Stage ? 10.0f : 2.0f, .m_fHurtRate = 0.5f};
    };
    MonsterMoreData stats{.m_BaseData = {.m_fMaxHP = 1}, .m_fHurt = 7};
    SetMonsterByStageIDandLv(stats, 3, 2, band);
    // The rates multiply: 10 × 10 for the stage and 2 for the level make 200. The hurt rate of 0.5
    // is not above one, so the 7 stays.
    EXPECT_EQ(stats.m_BaseData.m_fHP, 200);
    EXPECT_EQ(stats.m_fHurt, 7);
    SetMonsterInfo(stats, 3, 2, band);
    // Here the rates are added, 3 × 10 + 1 × 2 = 32 and 3 × 0.5 + 1 × 0.5 = 2, and the results of
    // the call before have no part in it.
    EXPECT_EQ(stats.m_BaseData.m_fHP, 32);
    EXPECT_EQ(stats.m_fHurt, 2);
}

class OldMonsters : public PrototypeTest {
protected:
    static const auto& party() { return GameCtrl::Instance().m_HeroList; }
    static Monster& monster() { return *GameCtrl::Instance().m_MonsterManager->m_MonsterList.at(0); }

    void SetUp() override {
        start({.statePatch = support::partyPatch({101, 102})});
        for (const auto& hero : party()) {
            hero->setEnabled(false);
        }
        play("wait 0.3");
    }
};

TEST_F(OldMonsters, AimAtTheLoudestLivingHero) {
    party()[1]->m_HeroData.m_fBeTargetRate = party()[0]->m_HeroData.m_fBeTargetRate + 1;
    EXPECT_EQ(SetByBeTargetMax(party()), party()[1].get());
    // A dead hero is passed over even though its rate is still the higher one.
    party()[1]->m_bDead = true;
    EXPECT_EQ(SetByBeTargetMax(party()), party()[0].get());
}

TEST_F(OldMonsters, AreStunnedOnlyAfterTheDelay) {
    // Five seconds of stun are long enough for it to be still in force at the last check.
    SkillCfgData skill{.m_fStillTime = 5};
    skill.m_fStartDelay = 1;
    monster().startRoutine(CoDoStun(monster(), skill, party()[0]));
    EXPECT_FALSE(monster().isIn(LowStateType::Stun));
    play("wait 0.6");
    EXPECT_TRUE(monster().isIn(LowStateType::Stun));
}

TEST_F(OldMonsters, ShowTheirStatsOnF9) {
    monster().node().add<MonsterOverlay>();
    monster().m_MonsterData.m_BaseData = {.m_fHP = 12.5f, .m_fMaxHP = 40};
    play("wait 0.1\n hidden Canvas/FieldLabels/MonsterOverlay");
    press(engine::Key::F9);
    press(engine::Key::RightBracket);
    play("expect Canvas/FieldLabels/MonsterOverlay/HPText 12.5 / 40.0");
    EXPECT_FLOAT_EQ(engine::world().tagged("UIRoot2").at("MonsterOverlay(Clone)").localScale().x, 1.2f);
}

} // namespace
} // namespace game
