// Monsters, waves and bosses in the running game.
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/field/camera.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/game_ctrl.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/effect_components.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/effects/sound_cues.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_manager.h"
#include "game/shell/guide_manager.h"
#include "game/skills/skill_parser.h"
#include "game/state/game_date_manager.h"
#include "playtest/autoplay/autoplay.h"
#include "support/game_test.h"
#include "support/party_patch.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

// The accessors look everything up anew at each call, so they also serve tests that call startAt
// several times. A reference kept from before such a restart must be fetched again.
class MonsterFight : public support::GameTest {
protected:
    static MonsterManager& waves() { return *GameCtrl::Instance().m_MonsterManager; }
    static Monster& monster(std::size_t index = 0) { return *waves().m_MonsterList.at(index); }
    static Hero& hero() { return *GameCtrl::Instance().m_HeroList.at(0); }
    // Returns a reference, so tests both read and set the health through it.
    static float& hp(Monster& of) { return of.m_MonsterData.m_BaseData.m_fHP; }

    /// A wave against one hero who stands still, so that only the test wounds it.
    void startAt(int stage, int wave) {
        start({.statePatch = support::partyPatch(
                   {101},
                   {{"/m_playerStatue/m_iCurLevel", stage}, {"/m_gameInfo/m_iWave", wave}, {"/m_gameInfo/m_Gem", 1}})});
        hero().setEnabled(false);
        awaitWave();
    }

    // A failed ASSERT leaves only this helper, not the test that called it. After a timeout the
    // test goes on with the failure recorded.
    void awaitWave() {
        ASSERT_TRUE(driver().waitFor([] { return waves().GetAliveMonsterCounts() >= 5; }));
    }
    // Takes game seconds and hands the driver real ones: at a scale of 2, a wait of 3 becomes 1.5.
    // The scale is read once, so set it before the call.
    void waitGame(float seconds) { driver().wait(seconds / engine::time().scale()); }

    // Sets current and maximum health together, so the monster counts as unhurt and shares of the
    // maximum are easy to work out.
    static void setHealth(Monster& of, float health) { hp(of) = of.m_MonsterData.m_BaseData.m_fMaxHP = health; }

    // The blow goes over the game bus with the hero as its sender. The target is filled in here,
    // so callers leave it out of the params.
    static void hit(Monster& target, EventParams params) {
        params.target = target.node();
        gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit, &hero(), params});
    }

    static void send(EVENT_TARN type, Monster& target, const SkillCfgData& skill) {
        const auto payload = std::make_shared<Skill_Param>(Skill_Param{.Skill = skill});
        gameBus().DispatchEvent({type, &hero(), {.skill = payload, .target = target.node()}});
    }

    // The state is given 10 seconds. A percent of 0 makes a poison that does no harm, for tests
    // that need only the state.
    static SkillCfgData poison(float percent, float cap) {
        return {
            .m_fStillTime = 10, .m_iState = idOf(LowStateType::Poison), .m_fPercent = percent, .m_fMaxPercent = cap};
    }

    static void killAll() {
        // Walks over a copy of the list, because deaths may change the original during the loop.
        for (const auto& victim : std::vector(waves().m_MonsterList)) {
            hit(*victim, {.immediateKill = true});
        }
    }

    /// Counts the blows that reach heroes.
    void countBlows() {
        gameBus().AddEventListener(EVENT_TARN::ON_HERO_Hit, &m_listener, [this](const CBaseEvent&) { ++m_blows; });
    }

    engine::Object m_listener;
    int m_blows = 0;
};

TEST_F(MonsterFight, MonstersReachTheirStandPointsAndAttackAtTenfoldSpeed) {
    startAt(1, 1);
    hero().TempInvincible(999);
    countBlows();
    engine::time().setScale(10);
    // One real second at tenfold scale is ten game seconds, in which the monsters must both arrive
    // and strike.
    driver().wait(1);
    for (const auto& one : waves().m_MonsterList) {
        EXPECT_LE(glm::distance(one->node().position(), one->m_transStandPos->position()), 0.2f);
    }
    EXPECT_GE(m_blows, 5);
}

TEST_F(MonsterFight, HitsAreWeakenedByMagicDefenceAndStrengthenedByDebuffs) {
    startAt(1, 1);
    Monster& target = monster();
    // Health goes back to 1000 before each blow, so every result stands for one blow alone.
    const auto damageOf = [&](const EventParams& params) {
        setHealth(target, 1000);
        hit(target, params);
        return 1000 - hp(target);
    };
    target.m_fMagicDefense = 0.95f;
    EXPECT_EQ(damageOf({.damage = 10}), 10);
    // Magic defence leaves the plain 10 untouched and weakens only the skill's blow. A defence of
    // 0.95 would leave 0.5 of 10, but the expected damage is 1.
    EXPECT_EQ(damageOf({.damage = 10, .bySkill = true}), 1);
    // The neighbour keeps its full health, since a hit reaches only its target.
    EXPECT_EQ(hp(monster(1)), monster(1).m_MonsterData.m_BaseData.m_fMaxHP);

    for (int i = 0; i < 2; ++i) {
        send(EVENT_TARN::ON_MONSTER_AddProperty, target,
             {.m_iProperty = idOf(SkillEID_Attack::GetHurt), .m_fPercent = 0.25f});
    }
    waitGame(0.1f);
    // The two debuffs add up: 100 * (1 + 0.25 + 0.25) = 150. Multiplied with each other they would
    // give 156.25.
    EXPECT_EQ(damageOf({.damage = 100}), 150);
}

TEST_F(MonsterFight, PoisonStopsOnceItHasPassedItsCap) {
    startAt(1, 1);
    waitGame(1);
    // With 20 ticks of health, a poison of 5 percent takes one tick at a time. The cap of 2 is
    // twice the hero's hurt, and a tick is 5/6 of that hurt, so the cap lies at 2.4 ticks. Two
    // ticks stay below it and the third passes it, which leaves 17. The poison itself was given 10
    // seconds, so it is the cap that ends the damage within the 6.
    const float tick = hero().GetTotalHurt(false) * 5 / 6;
    setHealth(monster(), tick * 20);
    send(EVENT_TARN::ON_MONSTER_AddState, monster(), poison(0.05f, 2));
    waitGame(6);
    EXPECT_FLOAT_EQ(hp(monster()), tick * 17);
}

TEST_F(MonsterFight, InfectedMonstersSpreadNoFurther) {
    startAt(1, 1);
    SkillCfgData catching = poison(0, 0);
    catching.m_fInfect = 1;
    send(EVENT_TARN::ON_MONSTER_AddState, monster(), catching);
    // No frame passes between the event and this check, so the infection spreads while the event
    // is being dispatched.
    EXPECT_TRUE(monster(1).isIn(LowStateType::Poison));
    // The second monster gets the poison with its chance of infection set to 0, which ends the
    // chain there.
    EXPECT_EQ(monster(1).state(LowStateType::Poison).getSkill.m_fInfect, 0);
}

TEST_F(MonsterFight, ADeathByPoisonPlaysOutAndRecyclesTheModel) {
    startAt(1, 1);
    // Handles, unlike references, can be asked whether their object still exists. The test needs
    // that, because the monster goes away while its model lives on in the pool.
    const engine::Handle<Monster> victim = monster();
    const engine::Handle<engine::Node> model = victim->node();
    // The poison takes the whole maximum health at once, and the cap is far too high to stop it.
    send(EVENT_TARN::ON_MONSTER_AddState, *victim, poison(1, 1e9f));
    ASSERT_TRUE(driver().waitFor([&] { return victim->m_bDead; }));
    EXPECT_TRUE(model->get<engine::Animator>().isPlaying("Death"));
    EXPECT_TRUE(driver().waitFor([&] { return !victim; }, 2));
    EXPECT_TRUE(model->get<PoolKey>().m_idle);
    EXPECT_EQ(playerCache().m_achievementRecord.ikill, 1);
}

TEST_F(MonsterFight, SharedClipsGetEachEventOnceAndEachMonsterItsOwnSounds) {
    startAt(3, 1);
    for (int wave = 0; wave < 4; ++wave) {
        killAll();
        awaitWave();
        for (const auto& one : waves().m_MonsterList) {
            const auto& events = one->node().get<engine::Animator>().findClip("Death")->events;
            // Several monsters share a clip and models come back in later waves. If events were
            // added at each birth, the count would rise above two by the fourth wave.
            EXPECT_EQ(events.size(), 2U);
            const std::string cry = monsterSoundCues(one->m_iBossID, "Death").at(0).sound;
            // The monster's own cry must be there exactly once: 0 would mean that it was left out,
            // 2 that it was added again.
            EXPECT_EQ(std::ranges::count(events, cry, &engine::ClipEvent::text), 1) << one->m_iBossID;
        }
    }
}

TEST_F(MonsterFight, FrozenMonstersDoNotStrike) {
    startAt(1, 1);
    countBlows();
    for (const auto& one : waves().m_MonsterList) {
        send(EVENT_TARN::ON_MONSTER_AddState, *one, {.m_fStillTime = 8, .m_iState = idOf(LowStateType::Freeze)});
    }
    // Ends just short of the 8 seconds of frost. The wait after it shows that the monsters do
    // strike once they thaw, so the zero is not due to a silent listener.
    waitGame(7.9f);
    EXPECT_EQ(m_blows, 0);
    EXPECT_TRUE(driver().waitFor([this] { return m_blows > 0; }, 5));
}

TEST_F(MonsterFight, LegendStatesWeakenAMonsterOnlyWhileTheyLast) {
    startAt(1, 1);
    Monster& target = monster();
    // Measured before any property is added, as the yardstick for the weakened and the restored
    // attack.
    const float blow = target.GetTotalHurt(false);
    const auto damageTaken = [&] {
        setHealth(target, 1000);
        hit(target, {.damage = 100});
        return 1000 - hp(target);
    };
    for (const int property :
         {idOf(SkillEID_Attack::LegendFreezeMoreAtk), idOf(SkillEID_Defense::LegendPoisonAtkDown)}) {
        // Adding the properties alone changes nothing yet. Each one counts only while its matching
        // state lasts.
        target.HandleAddProperty({.m_iProperty = property, .m_fPercent = 0.5f});
    }
    for (const LowStateType type : {LowStateType::LegendFreeze, LowStateType::LegendPoison}) {
        send(EVENT_TARN::ON_MONSTER_AddState, target, {.m_fStillTime = 3, .m_iState = idOf(type)});
    }
    // Two seconds in, both states still run: 100 lands as 150 and the monster's own blow is
    // halved. After 3.5 seconds the 3-second states are over and both values are back.
    waitGame(2);
    EXPECT_EQ(damageTaken(), 150);
    EXPECT_FLOAT_EQ(target.GetTotalHurt(false), blow / 2);
    waitGame(1.5f);
    EXPECT_EQ(damageTaken(), 100);
    EXPECT_EQ(target.GetTotalHurt(false), blow);
}

TEST_F(MonsterFight, APoisonBurstTakesByTheTimeThatThePoisonHasWorked) {
    startAt(1, 1);
    setHealth(monster(), 1000);
    // This poison takes no health itself, so the whole loss measured below comes from the burst.
    send(EVENT_TARN::ON_MONSTER_AddState, monster(), poison(0, 0));
    waitGame(2);
    monster().HandleAddProperty({.m_iProperty = idOf(SkillEID_Attack::PoisonClose), .m_fPercent = 0.1f});
    // The burst takes 10 percent of 1000 for each of the 2 seconds worked, so 200. The tolerance
    // of 5 allows for waits that end on a whole frame.
    EXPECT_NEAR(hp(monster()), 800, 5);
    waitGame(6.2f);
    // Only 8.2 seconds have passed since the poison began, though it was given 10, so the burst
    // has also cut it short.
    EXPECT_FALSE(monster().isIn(LowStateType::Poison));
}

TEST_F(MonsterFight, EveryElementalBossCastsButNotInItsFirstSixSeconds) {
    for (int id = 9011; id <= 9016; ++id) {
        startAt(210, 10);
        // The hard boss stands at index 1. The cast to a reference throws if another kind of
        // monster is there.
        auto& boss = dynamic_cast<Boss&>(monster(1));
        for (const auto& one : waves().m_MonsterList) {
            // Without hurt, the wave cannot kill the hero while the test waits for the cast.
            one->m_MonsterData.m_fHurt = 0;
        }
        boss.m_iBossID = id;
        // InitBoss comes after the new ID, because the boss's skills depend on it. The effects are
        // then created for that same ID.
        boss.InitBoss();
        boss.m_ParticleManager->CreateYSBossSkillEffect();
        // Read after InitBoss, when the skill has not been cast yet. Any later change of this
        // value means a cast.
        const float never = boss.m_MonsterSkills.at(0).m_fPasstime;
        const auto hasCast = [&] { return boss.m_MonsterSkills.at(0).m_fPasstime != never; };
        waitGame(5.5f);
        EXPECT_FALSE(hasCast()) << id;
        EXPECT_TRUE(driver().waitFor(hasCast)) << id;
    }
}

TEST_F(MonsterFight, ACastThatAsksForARetryComesAgainAfterThatTime) {
    startAt(210, 10);
    auto& boss = dynamic_cast<Boss&>(monster(1));
    hero().TempInvincible(999);
    boss.m_iBossID = 9011;
    boss.InitBoss();
    boss.m_ParticleManager->CreateYSBossSkillEffect();
    boss.m_SkillParser->m_bUserSetFail = true;
    boss.m_SkillParser->m_fRetryTime = 2;
    // The retry time falls back to 0 once the request has been taken up.
    ASSERT_TRUE(driver().waitFor([&] { return boss.m_SkillParser->m_fRetryTime == 0; }));
    const SkillCfgData& cast = boss.m_MonsterSkills.at(0);
    // The cast is dated back so that its cooldown ends 2 seconds from now. With a cooldown of 10,
    // for example, it would be noted as 8 seconds ago.
    EXPECT_NEAR(cast.m_fPasstime + cast.m_fCoolDown, engine::time().now() + 2, 0.1);
}

TEST_F(MonsterFight, BossesPayByTheirStage) {
    // Each call starts the game anew at the last wave of the stage, so the rewards of earlier
    // bosses do not add up.
    const auto killBossOf = [this](int stage) {
        startAt(stage, wavesInStage(stage));
        hit(*waves().m_RecBoss, {.immediateKill = true});
        waitGame(6);
    };
    killBossOf(32);
    // Stage 32 pays 160 and opens no award panel, while stage 50 does.
    EXPECT_EQ(playerCache().m_fCurYeDiamon, 32 * 5);
    EXPECT_FALSE(UIPanelManager::Instance().isShown(UIPanelID::ID_BossAwardPanel));
    killBossOf(50);
    EXPECT_TRUE(UIPanelManager::Instance().isShown(UIPanelID::ID_BossAwardPanel));

    const int halidomStage = StoreDataManager::Instance().m_funUnlockData.holy;
    // A boss five stages past the unlocking gives no debris, and one ten stages past it gives a
    // piece. The sum holds whichever halidom receives it.
    for (const auto& [later, expected] : {std::pair{5, 0}, {10, 1}}) {
        killBossOf(halidomStage + later);
        int debris = 0;
        for (const auto& halidom : playerCache().m_halidomDataList) {
            debris += halidom->m_CurHadebrisDataCount;
        }
        EXPECT_EQ(debris, expected) << later;
    }
}

TEST_F(MonsterFight, SomeFifthBossesDropAChest) {
    startAt(5, 1);
    int chests = 0;
    UIEventMessage::AddListenr(UIEvent::UI_Treasure, &m_listener, [&](bool) { ++chests; });
    constexpr int kBosses = 15;
    for (int killed = 0; killed < kBosses; killed += kMonstersPerWave) {
        for (const auto& one : waves().m_MonsterList) {
            // Marks the whole wave as bosses, so each kill gets its own chance of a chest.
            one->m_bIsBoss = true;
        }
        killAll();
        waitGame(1);
        awaitWave();
    }
    EXPECT_GT(chests, 0);
    // Which bosses drop a chest is not fixed, so the test asks only that some do and some do not.
    EXPECT_LT(chests, kBosses);
}

TEST_F(MonsterFight, TheOrbOfRuinSparesOneHitPointAndGivesItsCutBack) {
    startAt(1, 1);
    setHealth(monster(), 1000);
    hp(monster()) = 50;
    // The party's halidoms are published anew in every frame, so the monster is stepped by hand.
    auto& worn = GameCtrl::Instance().m_UsingHolyDict;
    worn[idOf(HolySkill::HuiMieZhiQiu)] = {.m_iLv = 1, .m_fPercent = -0.1f};
    monster().onUpdate();
    // A tenth of 1000 would take 100 from a monster that has only 50, so the cut stops at 1 and
    // nobody dies of it.
    EXPECT_EQ(hp(monster()), 1);
    worn.clear();
    monster().onUpdate();
    // Only the 49 really taken come back. Returning the full 100 would leave the monster with 101.
    EXPECT_EQ(hp(monster()), 50);
}

TEST_F(MonsterFight, TheFirstBossHasSixTimesTheHealthAndItsDeathOpensTheNextStage) {
    startAt(1, 5);
    EXPECT_TRUE(monster(1).m_bIsBoss);
    EXPECT_FLOAT_EQ(hp(monster(1)), 6 * hp(monster(0)));
    killAll();
    awaitWave();
    // Wave 5 is the last of stage 1, so the boss's death leads to wave 1 of stage 2 instead of a
    // sixth wave.
    EXPECT_EQ(playerCache().m_iCurLevel, 2);
    EXPECT_EQ(playerCache().m_iWave, 1);
    EXPECT_EQ(playerCache().m_achievementRecord.iBoss, 1);
}

TEST_F(MonsterFight, ALeftBossesWaveRepeatsWithoutIt) {
    startAt(12, 5);
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_LeaveBoss);
    // The boss has already left the list, so this kills only its companions.
    killAll();
    awaitWave();
    // Without a beaten boss the stage does not move on: wave 5 comes again with an ordinary
    // monster in the boss's place.
    EXPECT_EQ(playerCache().m_iWave, 5);
    EXPECT_FALSE(monster(1).m_bIsBoss);
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_EnterBoss);
    // The boss joins the five monsters of the running wave and replaces none of them.
    EXPECT_EQ(waves().GetAliveMonsterCounts(), 6);
}

TEST_F(MonsterFight, ABossChallengedInMidFlightTurnsBack) {
    startAt(1, 5);
    for (const float scale : {2.0f, 10.0f}) {
        engine::time().setScale(scale);
        UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_LeaveBoss);
        // A single frame passes between leaving and entering, so the boss is still on its way out
        // when it is called back. At scale 10 that frame covers five times the game time it does
        // at 2.
        driver().frame();
        UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_EnterBoss);
        waitGame(3);
        const engine::Node& boss = waves().m_RecBoss->node();
        EXPECT_TRUE(boss.isActive());
        EXPECT_LE(glm::distance(boss.position(), engine::world().tagged("MonsterCenter").position()), 0.2f);
    }
}

TEST_F(MonsterFight, AResetRecyclesABossThatWasLeft) {
    startAt(1, 5);
    const engine::Handle<engine::Node> model = waves().m_RecBoss->node();
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_LeaveBoss);
    waitGame(2);
    waves().ResetMonster();
    // A boss that was left stands outside the monster list, so the reset has to recycle it as
    // well. Entering afterwards must find no boss to bring back.
    EXPECT_TRUE(model->get<PoolKey>().m_idle);
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_EnterBoss);
    EXPECT_TRUE(waves().m_MonsterList.empty());
}

TEST_F(MonsterFight, AHardBossJoinsAsASixthMonster) {
    startAt(210, 10);
    ASSERT_EQ(waves().m_MonsterList.size(), 6U);
    // The hard boss is a Boss object of its own at index 1, and the ordinary monsters follow after
    // it.
    EXPECT_NE(dynamic_cast<Boss*>(&monster(1)), nullptr);
    EXPECT_FALSE(monster(2).m_bIsBoss);
}

TEST_F(MonsterFight, HardBossesHealAndReflect) {
    startAt(210, 10);
    auto& boss = dynamic_cast<Boss&>(monster(1));
    boss.m_iStageID = 2500;
    // Both kinds are set up on the same boss one after the other, so it heals and reflects at
    // once.
    for (const HardBoss kind : {HardBoss::Reflector, HardBoss::Healer}) {
        boss.m_iBossID = idOf(kind);
        boss.InitBoss();
    }
    float reflected = 0;
    gameBus().AddEventListener(EVENT_TARN::ON_HERO_Hit, &m_listener, [&](const CBaseEvent& blow) {
        // Counts only what this boss sends. With its hurt at 0, its ordinary blows add nothing and
        // only reflected damage remains.
        reflected += blow.senderAs<Boss>() ? blow.Params.damage : 0;
    });
    boss.m_MonsterData.m_fHurt = 0;
    hero().TempInvincible(999);
    setHealth(boss, 1000);
    hit(boss, {.damage = 500});
    ASSERT_TRUE(driver().waitFor([&] { return hp(boss) > 500 && reflected > 0; }, 3));
    // The blow leaves 500, and one heal of 200 brings the boss to 700.
    EXPECT_FLOAT_EQ(hp(boss), 700);
    // Reflection is about 15 percent of the 500, so 75. The bounds are 67.5 plus or minus 15, that
    // is 52.5 to 82.5.
    EXPECT_NEAR(reflected, 500 * 0.15f * 0.9f, 500 * 0.15f * 0.2f);
}

TEST_F(MonsterFight, AModelKeepsItsEffectCopiesFromOneLifeToTheNext) {
    startAt(1, 1);
    Monster& boss = monster();
    const auto liveAgain = [&boss] {
        // The manager lasts for one call only, while the effects stay under the boss's node. The
        // second manager must find them there, or the number of children would grow.
        ParticleManager effects;
        effects.m_Monster = boss;
        EXPECT_TRUE(effects.ResetMonsterEffect(10008));
        effects.CreateYSBossSkillEffect();
        effects.DoBossAttack(10008);
        return boss.node().childCount();
    };
    const int copies = liveAgain();
    EXPECT_EQ(liveAgain(), copies);
}

TEST_F(MonsterFight, TheBiggestBossesStayBelowTheStageDisplay) {
    for (const int stage : {50, 600}) {
        startAt(stage, 10);
        waitGame(3);
        const glm::vec3 bar = engine::Camera::main()->toScreen(waves().m_RecBoss->node().at("Canvas").position());
        // Screen height grows upwards, so below means a smaller y, here with a margin of 30.
        EXPECT_LT(bar.y, playtest::battleWidget("GS_Fight/Bar/Boss/BossTime").position().y - 30) << stage;
    }
}

TEST_F(MonsterFight, TheEndOfAnOpeningShowsTheMenuUnlessThePlayerReturns) {
    startAt(1, 1);
    AnimatorEvent::test();
    play("shown MainPanel");
    EXPECT_EQ(*AudioController::m_iFightVolume, 0);
    GuideManager::Instance().isReturn = true;
    AnimatorEvent::test();
    // The flag works once: the call clears it and brings the fight volume back to 0.4, where the
    // first call had set it to 0.
    EXPECT_FALSE(GuideManager::Instance().isReturn);
    EXPECT_FLOAT_EQ(*AudioController::m_iFightVolume, 0.4f);
}

TEST_F(MonsterFight, AnEffectOnEveryMonsterFindsTheLivingAndFollowsThem) {
    startAt(33, 1);
    engine::Node& effect = engine::instantiate(engine::parseTemplate(R"(<Node scale="3"><EffectTargets who="monsters"/>
                                   <Repeat count="5"><Node name="On$i"/></Repeat></Node>)",
                                                                     "test"),
                                               hero().node(), engine::Start::Inactive);
    // Taken before the kill, because a death may shift the places in the list.
    Monster& survivor = monster(1);
    hit(monster(0), {.immediateKill = true});
    // The effect starts inactive and is switched on only after the kill, so it looks for its
    // targets among the living.
    effect.setActive(true);
    waitGame(0.3f);

    // The first copy goes to the first living monster and still matches its place after 0.3
    // seconds.
    EXPECT_LT(glm::distance(effect.child(0).position(), survivor.node().position()), 0.001f);
    // The parent's scale of 3 must not reach the copies.
    EXPECT_FLOAT_EQ(effect.child(0).worldPose().scale.y, 1);
    EXPECT_TRUE(effect.child(3).isActive());
    // Four of the five monsters live, so the fifth copy has no target and stays off.
    EXPECT_FALSE(effect.child(4).isActive());
}

TEST_F(MonsterFight, BusyEffectsGrowOnlyUpToALimit) {
    startAt(1, 1);
    ParticleManager& effects = *hero().m_ParticleManager;
    for (int cast = 0; cast < 50; ++cast) {
        engine::Node& copy = effects.GetSkillEffect(10103);
        EXPECT_FALSE(copy.activeSelf());
        // Switching the copy on marks it as busy, so the next cast cannot simply take it again.
        copy.setActive(true);
    }
    // The list ends at 21 copies for 50 casts, yet every cast must be given one that is switched
    // off.
    EXPECT_EQ(effects.m_Dictionary.at(10103).pfbList.size(), 21U);
}

} // namespace
} // namespace game
