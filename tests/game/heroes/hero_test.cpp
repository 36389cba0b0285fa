/*
 * Plays real fights to check heroes in the running game: attacks, death and revival, skills, timed
 * states, effects and changes of the party. A test starts a game with a given party, acts on a
 * hero through the event bus, the managers or the hero's own handlers, and lets the driver advance
 * the game where time matters. The result is read from the hero, from its saved record or from a
 * listener on the bus. Live hero and record both hold health and stats, and several tests exist to
 * keep the two in step.
 */
#include "game/heroes/hero.h"

#include "engine/engine.h"
#include "engine/field/puppet.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"
#include "game/state/game_date_manager.h"
#include "support/game_test.h"
#include "support/party_patch.h"

namespace game {
namespace {

class HeroTest : public support::GameTest {
protected:
    void startFight(const std::vector<int>& party) {
        start({.statePatch = support::partyPatch(party)});
        driver().wait(0.1);
    }

    /// Without monsters, so that only the test touches the heroes.
    void startInPeace(const std::vector<int>& party) {
        startFight(party);
        monsters().ResetMonster();
    }

    // The driver waits in real seconds: at scale 10, five game seconds take half a real one. A
    // test that changes the scale has to do so before calling this.
    void waitGameSeconds(double seconds) { driver().wait(seconds / engine::time().scale()); }

    static MonsterManager& monsters() { return *GameCtrl::Instance().m_MonsterManager; }
    // Tests keep using the reference after ChangeHero has taken the hero out and brought it back,
    // so the object has to survive its time off the field.
    static Hero& hero(int id) { return *engine::Handle<Hero>(HeroManager::Instance().GetUsingHeroByID(id)); }
    static std::shared_ptr<HeroData> record(int id) { return playerCache().findHero(id); }

    static SkillCfgData skill(int id, float percent, float seconds = 0) {
        return {.m_iSkillID = id, .m_iCfgID = id, .m_fStillTime = seconds, .m_fPercent = percent, .m_fScaling = 1};
    }

    template <class State>
    static SkillCfgData state(State kind, int id, float percent, float seconds) {
        SkillCfgData source = skill(id, percent, seconds);
        source.m_iState = idOf(kind);
        return source;
    }

    template <class Property>
    static SkillCfgData effect(Property kind, float percent, float seconds = 0) {
        SkillCfgData source = skill(777, percent, seconds);
        source.m_iProperty = idOf(kind);
        return source;
    }

    // Without a delay the handler has run by the time this returns, and tests read the result on
    // the next line.
    static void post(EVENT_TARN code, Hero& target, const SkillCfgData& source, float delay = 0) {
        gameBus().DispatchEvent(
            {code,
             nullptr,
             {.skill = std::make_shared<Skill_Param>(Skill_Param{source}), .target = target.node(), .delay = delay}});
    }

    // The sender is null, so there is nobody to receive thorns damage; the thorns test dispatches
    // its own event with a monster as sender.
    static void strike(Hero& target, float damage) {
        gameBus().DispatchEvent({EVENT_TARN::ON_HERO_Hit, nullptr, {.damage = damage, .target = target.node()}});
    }

    // The blow is far beyond what defence and shield take off, and the death is handled in the
    // frame that follows. A failed ASSERT_TRUE leaves this helper, not the calling test.
    void kill(Hero& target) {
        strike(target, 100 * target.maxHp());
        driver().frame();
        ASSERT_TRUE(target.m_bDead);
    }

    // Gives the live slot and not a copy, so tests can change a skill while it runs. An index
    // outside the list makes at() throw.
    static SkillCfgData& mainSkill(Hero& owner) {
        return owner.m_HeroSkills.at(
            CfgSkillDataCache::GetActiveSkillIndexByID(owner.m_HeroSkills, owner.mainSkillId()));
    }

    /// Owns the test's listeners.
    engine::Object listener;
};

TEST_F(HeroTest, AttacksLandWithinTheirVarianceAndKillMonsters) {
    startFight({102});
    Hero& archer = hero(102);
    int blows = 0;
    gameBus().AddEventListener(EVENT_TARN::ON_MONSTER_Hit, &listener, [&](const CBaseEvent& hit) {
        // The expected blow is worked out anew for each hit, since the crit flag changes it. The
        // tolerance is a spread of 6 % plus a little room for rounding.
        const float plain = archer.GetTotalHurt(false) * (hit.Params.crit ? 1 + archer.m_HeroData.m_fCritHurtRate : 1);
        EXPECT_NEAR(hit.Params.damage / plain, 1, 0.0601);
        ++blows;
    });
    EXPECT_TRUE(driver().waitFor([&] { return archer.m_HeroRec.iTotalKillFromStartGame >= 2; }, 60));
    EXPECT_GE(blows, 2);
}

TEST_F(HeroTest, RevivesAfterItsCooldownAndKeepsItsHealthAtTheNextBuff) {
    startInPeace({101});
    Hero& mage = hero(101);
    const AchievementRecord& deeds = playerCache().m_achievementRecord;
    ASSERT_GT(deeds.iWin, 0) << "the first wave counts as a stage begun";
    kill(mage);
    EXPECT_EQ(deeds.iDie, 1);
    EXPECT_EQ(deeds.iWin, 0);
    EXPECT_EQ(HeroManager::Instance().GetHeroSumDmg(1), 0);

    waitGameSeconds(mage.m_HeroData.m_fRebornCD - 0.5);
    EXPECT_TRUE(mage.m_bDead);
    waitGameSeconds(1);
    EXPECT_FALSE(mage.m_bDead);
    // A new buff rebuilds the stats from the record, so health restored on the live hero alone
    // would fall back here.
    GameDateManager::Instance().GetBuff(ItemEffectType::Atk, 50);
    EXPECT_EQ(mage.hp(), mage.maxHp());

    strike(mage, mage.maxHp() / 2);
    mage.HandleAddProperty(effect(SkillEID_Gain::AddCurHP, 0.25f));
    const float healed = mage.hp();
    GameDateManager::Instance().GetBuff(ItemEffectType::Atk, 0);
    EXPECT_NEAR(mage.hp(), healed, 0.01) << "healing reaches the record too";
}

TEST_F(HeroTest, CooldownsStandStillInDeathAtAnySpeed) {
    startInPeace({101});
    engine::time().setScale(10);
    Hero& mage = hero(101);
    kill(mage);
    mainSkill(mage).m_fPasstime = engine::time().now();
    ASSERT_TRUE(driver().waitFor([&] { return !mage.m_bDead; }));
    // The time was set to the moment of death. Finding it near the present after the revival means
    // that it was moved on by the whole time spent dead.
    EXPECT_NEAR(mainSkill(mage).m_fPasstime, engine::time().now(), 0.4);
}

TEST_F(HeroTest, FuryPutsOffDeathAndEndsWithItsRune) {
    startInPeace({101});
    Hero& mage = hero(101);
    const float damage = mage.GetTotalHurt(false);
    // The percent of 1 doubles the damage during the fury, and the 3 seconds hold back the death:
    // alive after 2.5, dead after 3.5.
    mage.HandleAddProperty(effect(SkillEID_Gain::LegendLordsAngerTime, 1, 3));
    strike(mage, 100 * mage.maxHp());
    waitGameSeconds(2.5);
    EXPECT_FALSE(mage.m_bDead);
    EXPECT_FLOAT_EQ(mage.GetTotalHurt(false), 2 * damage);
    waitGameSeconds(1);
    EXPECT_TRUE(mage.m_bDead);
    EXPECT_FLOAT_EQ(mage.GetTotalHurt(false), damage);

    // Healed in its fury, the hero lives on; the bonus still ends with the rune.
    mage.DoRebornNow(0);
    // Revived with no health, the hero falls into its fury again in this frame, and the healing
    // below then saves it.
    driver().frame();
    mage.HandleAddProperty(effect(SkillEID_Gain::AddCurHP, 1));
    EXPECT_FLOAT_EQ(mage.GetTotalHurt(false), 2 * damage);
    // A share of 0 takes the rune away, which also ends the running fury; the kill below then
    // works at once.
    mage.HandleAddProperty(effect(SkillEID_Gain::LegendLordsAngerTime, 0, 3));
    EXPECT_FLOAT_EQ(mage.GetTotalHurt(false), damage);
    kill(mage);
}

TEST_F(HeroTest, ADeadHeroTakesOnlyGearAndRevivals) {
    startInPeace({101, 102});
    Hero& mage = hero(101);
    kill(mage);
    SkillCfgData gold = effect(HeroPropertyType::Hero_MoreGoldRate, 0.5f);
    const float before = mage.m_HeroData.m_fMoreGoldRate;
    post(EVENT_TARN::ON_HERO_AddProperty, mage, gold);
    EXPECT_EQ(mage.m_HeroData.m_fMoreGoldRate, before);
    // The carrier decides: the bonus that was just refused is accepted once it comes from
    // SkillCarrier::Holy.
    gold.m_Carrier = SkillCarrier::Holy;
    post(EVENT_TARN::ON_HERO_AddProperty, mage, gold);
    EXPECT_FLOAT_EQ(mage.m_HeroData.m_fMoreGoldRate, before + 0.5f);

    post(EVENT_TARN::ON_HERO_AddProperty, mage, effect(SkillEID_Gain::RebornNow, 0.5f));
    EXPECT_FLOAT_EQ(mage.hpFraction(), 0.5f);
    EXPECT_TRUE(hero(102).m_HeroSkillFlag.bHeroReborn);
    EXPECT_FALSE(mage.m_HeroSkillFlag.bHeroReborn);
}

TEST_F(HeroTest, ARefreshedStateTakesBackWhatItApplied) {
    startInPeace({101});
    Hero& mage = hero(101);
    const HeroMoreData before = mage.m_HeroData;
    int id = 700;
    for (const HighStateType kind :
         {HighStateType::Hero_Hurt, HighStateType::Hero_AttackRate, HighStateType::GetHurt, HighStateType::ReduceHurt,
          HighStateType::Taunt, HighStateType::Hero_CritRate, HighStateType::Hero_SuckBlood,
          HighStateType::AddCritValue, HighStateType::ItemAddAllHurtAndHP}) {
        SCOPED_TRACE(idOf(kind));
        SkillCfgData buff = state(kind, ++id, kind == HighStateType::ItemAddAllHurtAndHP ? 10 : 0.25f, 2);
        buff.m_iSummation = SkillSummation::Multi;
        mage.HandleAddState(buff);
        const HeroMoreData buffed = mage.m_HeroData;
        EXPECT_NE(buffed, before);

        waitGameSeconds(1.5);
        // Refreshed at 1.5 s with twice the percent, the state is checked at 3 s, past its first
        // end at 2 s, and again at 4 s, past the new end at 3.5 s. In between it keeps the
        // strength it began with.
        buff.m_fPercent *= 2;
        mage.HandleAddState(buff);
        waitGameSeconds(1.5);
        EXPECT_EQ(mage.m_HeroData, buffed) << "a refresh renews the time and does not stack";
        waitGameSeconds(1);
        EXPECT_EQ(mage.m_HeroData, before);
    }

    mage.HandleAddState(state(LowStateType::Slow, 801, -0.5f, 1));
    mage.HandleAddState(state(LowStateType::Slow, 802, -0.25f, 1));
    // The later slow replaces the earlier one: the factor is 1.25, neither 1.5 nor 1.75. The rate
    // is an interval between attacks, so a larger value means a slower hero.
    EXPECT_FLOAT_EQ(mage.m_HeroData.m_fAttackRate, 1.25f * before.m_fAttackRate);
    waitGameSeconds(1.5);
    EXPECT_EQ(mage.m_HeroData, before);
}

TEST_F(HeroTest, StunFreezeAndInvincibility) {
    startFight({101, 102, 103});
    hero(101).HandleAddState(state(LowStateType::Stun, 801, 0, 60));
    hero(102).HandleAddState(state(LowStateType::Freeze, 802, 0, 60));
    hero(103).TempInvincible(60);
    // The invincible hero gets a freeze as well, and its attack count must rise all the same.
    hero(103).HandleAddState(state(LowStateType::Freeze, idOf(BossSkill::ShuiYS), 0, 60));
    const auto attacks = [](int id) { return hero(id).m_HeroRec.iTotalAttackFromStartGame; };
    const std::array before{attacks(101), attacks(102), attacks(103)};

    strike(hero(103), 1e9f);
    waitGameSeconds(8);
    EXPECT_EQ(attacks(101), before[0]);
    EXPECT_EQ(attacks(102), before[1]);
    EXPECT_GT(attacks(103), before[2]);
    EXPECT_EQ(hero(103).hpFraction(), 1);
}

TEST_F(HeroTest, TheMainSkillFiresItsRoundsAndKeepsChangesMadeBetweenThem) {
    startFight({102});
    Hero& archer = hero(102);
    mainSkill(archer).m_iDoTimes = 3;
    mainSkill(archer).m_fParticleSpaceTime = 0.5f;
    ASSERT_TRUE(driver().waitFor([&] { return !monsters().m_MonsterList.empty(); }));
    for (const auto& monster : monsters().m_MonsterList) {
        // Enough health to outlive all three rounds, so that the skill does not run out of
        // targets.
        monster->m_MonsterData.m_BaseData.m_fHP = monster->m_MonsterData.m_BaseData.m_fMaxHP = 1e9f;
    }

    UIEventMessage::BroadcastEvent(UIEvent::UIScene_ActiveMainSkill, 102);
    ASSERT_TRUE(driver().waitFor([&] { return archer.m_bDoingReleaseSkill; }, 1));
    const float began = engine::time().now();
    mainSkill(archer).m_fCoolDown = 7;
    ASSERT_TRUE(driver().waitFor([&] { return !archer.m_bDoingReleaseSkill; }, 2));
    // Three rounds have two gaps of 0.5 s between them, hence one second.
    EXPECT_NEAR(engine::time().now() - began, 1, 0.1);
    waitGameSeconds(2);
    // The 7 was written while the rounds were running. It would be lost if the skill worked on a
    // copy and wrote that back at the end.
    EXPECT_EQ(mainSkill(archer).m_fCoolDown, 7);
    EXPECT_EQ(mainSkill(archer).m_iDoTimesDid, 0);
    EXPECT_EQ(playerCache().m_achievementRecord.iSkill, 1);
}

TEST_F(HeroTest, ATapWaitsWhileTheHeroIsStoppedAndIsForgottenWhenItLeaves) {
    startFight({101});
    Hero& mage = hero(101);
    mage.m_bGameStop = true;
    mage.DoReleaseSkill();
    waitGameSeconds(1);
    // The tap is kept as a raised flag while the hero is stopped, and leaving the party clears it.
    EXPECT_TRUE(mage.m_SkillParser->m_bCanRelase);

    HeroManager::Instance().ChangeHero(101, record(102));
    EXPECT_FALSE(mage.m_SkillParser->m_bCanRelase);
}

TEST_F(HeroTest, EffectsAndThornsSendTheirDamageToTheMonsters) {
    startFight({101});
    Hero& mage = hero(101);
    ASSERT_TRUE(driver().waitFor([&] { return static_cast<bool>(mage.m_TargetMonster); }));
    Monster& target = *mage.m_TargetMonster;
    for (const auto& monster : monsters().m_MonsterList) {
        monster->m_MonsterData.m_BaseData.m_fHP = monster->m_MonsterData.m_BaseData.m_fMaxHP = 10000;
    }
    float sent = 0;
    gameBus().AddEventListener(EVENT_TARN::ON_MONSTER_Hit, &listener,
                               [&](const CBaseEvent& hit) { sent += hit.Params.damage; });
    // Returns what one effect has sent and sets the sum back to 0. No frame passes from here to
    // the end of the test, so the hero's ordinary attacks cannot add to it.
    const auto damageOf = [&](const SkillCfgData& source) {
        mage.HandleAddProperty(source);
        return std::exchange(sent, 0);
    };

    EXPECT_FLOAT_EQ(damageOf(effect(SkillEID_Attack::DownMonsterHPPercent, 0.1f)), 1000);
    EXPECT_FLOAT_EQ(damageOf(effect(HeroPropertyType::Hero_HPtoHurt, 0.1f)),
                    0.1f * record(101)->m_HeroData.m_fCurHeroHP);
    mage.m_HeroData.m_fShieldToBoom = 0.5f;
    EXPECT_FLOAT_EQ(damageOf(effect(SkillEID_Defense::ShieldToHurt, 0.2f)), 0.1f * mage.maxHp());

    StateElement& poison = target.state(LowStateType::Poison);
    // Three of the eight seconds are gone, so 5 * 0.01 * 10000 = 500 is still owed.
    poison = {.fPercent = 0.01f, .fStartTime = engine::time().now() - 3, .fStillTime = 8, .bIsStateOn = true};
    EXPECT_NEAR(damageOf(effect(SkillEID_Attack::PoisonClose, 0)), 500, 0.1);
    EXPECT_EQ(damageOf(effect(SkillEID_Attack::PoisonClose, 0)), 0) << "a poison is settled once";

    mage.HandleAddProperty(effect(SkillEID_Gain::ReboundHurt, 0.5f));
    // The sender is what receives the thorns: half of the 20 goes back to it.
    gameBus().DispatchEvent({EVENT_TARN::ON_HERO_Hit, &target, {.damage = 20, .target = mage.node()}});
    EXPECT_FLOAT_EQ(std::exchange(sent, 0), 10);

    target.m_bIsBoss = true;
    EXPECT_EQ(damageOf(effect(SkillEID_Attack::ImmediateKill, 0)), 0);
    target.m_bIsBoss = false;
    EXPECT_GT(damageOf(effect(SkillEID_Attack::ImmediateKill, 0)), 10000);
}

TEST_F(HeroTest, AHeroThatLeavesComesBackFresh) {
    startInPeace({103, 102});
    Hero& warrior = hero(103);
    const HeroMoreData fresh = warrior.m_HeroData;
    const auto freshSkills = warrior.m_Backup_HeroSkills;

    GameDateManager::Instance().GetBuff(ItemEffectType::Atk, 50);
    warrior.HandleAddProperty(effect(SkillEID_Attack::LegendHurtToLiveClick, 2));
    // A duration of 1e6 seconds cannot run out during the test, so a state that is gone afterwards
    // was cleared by leaving.
    warrior.HandleAddState(state(HighStateType::Hero_CritRate, 801, 0.5f, 1e6f));
    warrior.HandleAddState(state(LowStateType::Stun, 802, 0, 1e6f));
    // Still under way when the hero leaves; the wait of 2 s below goes past its delay of 1 s.
    post(EVENT_TARN::ON_HERO_AddProperty, warrior, effect(HeroPropertyType::Hero_Hurt, 1), 1);
    for (SkillCfgData& part : mainSkill(warrior).subSkills()) {
        part.m_fAddPercent = 9;
    }
    warrior.HideBody();
    kill(warrior);
    warrior.TempInvincible(60);
    bool cardSaysAlive = false;
    UIEventMessage::AddListenr(UIEvent::UIHero_Die, &listener, [&](const HeroFlag& flag) { cardSaysAlive = flag.on; });

    HeroManager::Instance().ChangeHero(103, record(104));
    HeroManager::Instance().ChangeHero(104, record(103));
    waitGameSeconds(2);
    EXPECT_EQ(warrior.m_HeroData, fresh);
    EXPECT_FALSE(warrior.m_bDead || warrior.m_bInvincible || warrior.m_bIsStun);
    EXPECT_TRUE(warrior.node().findInChildren<engine::Puppet>()->isLive());
    EXPECT_TRUE(cardSaysAlive);
    EXPECT_TRUE(std::ranges::equal(mainSkill(warrior).subSkills(), freshSkills.front().subSkills()));
}

TEST_F(HeroTest, AnEffectOnItsWayLandsOnAFallenHeroButNeverOnOneWhoLeftTheField) {
    struct Case {
        const char* what;
        std::function<void(Hero&)> meanwhile;
        float landed;
    };
    const std::vector<Case> cases{
        {"falls", [this](Hero& warrior) { kill(warrior); }, 2},
        // A hero on the bench is not fighting; what was meant for its last fight must not follow it back.
        {"leaves and comes back",
         [](Hero& /*warrior*/) {
             HeroManager::Instance().ChangeHero(103, record(104));
             HeroManager::Instance().ChangeHero(104, record(103));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startInPeace({103});
        Hero& warrior = hero(103);
        // Sent while the hero is still alive: a fall in the meantime does not cancel it, but
        // leaving the field does.
        post(EVENT_TARN::ON_HERO_AddProperty, warrior, effect(SkillEID_Attack::LegendHurtToLiveClick, 2), 1);
        c.meanwhile(warrior);
        waitGameSeconds(2);
        EXPECT_EQ(warrior.m_HeroData.m_fLegendHurtToLiveClick, c.landed);
    }
}

TEST_F(HeroTest, AShieldWornThroughStopsAtNothing) {
    startInPeace({101});
    Hero& rose = hero(101);
    rose.m_HeroData.m_fCurShield = 0.1f;
    strike(rose, rose.maxHp() / 2);
    EXPECT_EQ(rose.m_HeroData.m_fCurShield, 0);

    // A shield below nothing would make the next blow hurt more than it strikes.
    const float blow = rose.maxHp() / 4;
    const float before = rose.hp();
    strike(rose, blow);
    // The two blows cost at most 0.4 and 0.25 of full health, so the hero survives both. Defence
    // may lessen the second one, hence the upper bound instead of an exact loss.
    EXPECT_LE(before - rose.hp(), blow);
}

TEST_F(HeroTest, ThePartyTakesFiveDifferentKnownHeroes) {
    startInPeace({101, 102, 103});
    HeroManager& party = HeroManager::Instance();
    party.ChangeHero(102, record(104));
    // Refused, as 103 is already in the party; the next line is refused because a blank record is
    // no known hero.
    party.ChangeHero(101, record(103));
    party.ChangeHero(101, std::make_shared<HeroData>());
    // 101 is a duplicate and the blank record is unknown. 105 and 102 take places four and five,
    // 102 being free again since 104 replaced it, and 106 finds the party full.
    for (const auto& recruit : {record(101), std::make_shared<HeroData>(), record(105), record(102), record(106)}) {
        party.BuyHero(recruit);
    }

    std::vector<int> ids;
    for (const auto& member : party.m_HeroList) {
        ids.push_back(member->m_iHeroID);
        // The size after the push is the hero's place counted from 1, which matches the numbering
        // of the tags.
        const engine::Node& slot = engine::world().tagged(fmt::format("H_Pos{}", ids.size()));
        EXPECT_LT(glm::distance(member->node().position(), slot.position()), 1e-4);
    }
    EXPECT_EQ(ids, (std::vector{101, 104, 103, 105, 102}));
    EXPECT_EQ(GameCtrl::Instance().m_HeroList.size(), 5);
    party.ResetHero();
    EXPECT_TRUE(GameCtrl::Instance().m_HeroList.empty());
}

} // namespace
} // namespace game
