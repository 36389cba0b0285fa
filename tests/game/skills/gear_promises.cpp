// What the description of each rune, halidom, artifact and suit promises, and what each boss does, seen in a fight.
#include "engine/time/clock.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero_manager.h"
#include "game/state/game_date_manager.h"
#include "trial.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

float tapDamage(const Hero& hero) {
    // Dividing by the hero's own damage gives a multiple, so the result does not depend on the
    // hero's level.
    return HeroManager::Instance().GetHeroSumDmg(1) / hero.GetTotalHurt(false);
}

// Adds up three balances, so a reward paid in any of them shows. The hero is unused and is there
// to match the other stats.
float wealth(const Hero& /*hero*/) {
    return playerCache().m_fCurGold + playerCache().m_fCurYeDiamon + playerCache().m_fCurPurDiamon;
}

int countHeroes(const std::function<bool(const Hero&)>& test) {
    return static_cast<int>(
        std::ranges::count_if(GameCtrl::Instance().m_HeroList, [&](auto hero) { return test(*hero); }));
}

bool wasApplied(const Trial& t, SkillEID_Reward effect) {
    // Searches everything recorded since messages was last cleared, so once true it stays true
    // until then.
    return std::ranges::any_of(t.heard(EVENT_TARN::ON_HERO_AddProperty), [&](const CBaseEvent& event) {
        return event.Params.skill->Skill.m_iProperty == effect;
    });
}

/// A stacking bonus grows by one step per event and stops at its cap.
void expectStacks(Trial& t, const Stat& number, const Action& event) {
    t.equip();
    const float before = number(t.hero());
    t.expectGain(number, t.percent(), event);
    // Together with the first event this makes 71, enough to reach the cap if it is at most 71
    // steps away. A step of 0.02 and a cap of 0.5 need 25. When the event is a kill, this runs
    // through 15 waves of five.
    for (int i = 0; i < 70; ++i) {
        event();
    }
    // Allows about one step either way, since the cap need not be a whole number of steps.
    EXPECT_NEAR(number(t.hero()) - before, t.said("fMaxPercent"), t.percent() * 1.01f);
}

/// The boss puts so many heroes into the state, for as long as its row says.
void expectAffliction(
    Trial& t, int heroes, LowStateType state, const Action& meanwhile = [] {}) {
    const auto afflicted = [&] { return countHeroes([&](const Hero& hero) { return hero.hasState(state); }); };
    t.equip();
    EXPECT_EQ(afflicted(), heroes);
    // Runs while the state still holds, for checks on what it does to the heroes.
    meanwhile();
    t.run(t.monster().m_MonsterSkills.at(0).m_fStillTime);
    EXPECT_EQ(afflicted(), 0);
}

void expectBossHits(Trial& t, std::size_t heroes) {
    t.equip();
    const auto hits = t.heard(EVENT_TARN::ON_HERO_Hit);
    // An assertion and not an expectation: it leaves the helper before hits[0] is read from an
    // empty list.
    ASSERT_EQ(hits.size(), heroes);
    EXPECT_FLOAT_EQ(hits[0].Params.damage, t.monster().GetTotalHurt(false) * t.monster().m_MonsterSkills[0].m_fPercent);
    // The messages only show that blows were sent; this shows that at least one took health away.
    EXPECT_GE(countHeroes([](const Hero& hero) { return health(hero) < 1; }), 1);
}

} // namespace

// clang-format off
const Promises& gearPromises() {
    using enum LowStateType;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Each entry pairs a skill id with the check that plays it out.
    static const Promises kPromises{
    // Runes
    {60001, [](Trial& t) {
        t.use();
        t.expectState(1, LegendFreeze, t.duration());
        // Waits for the next freeze, then hits the whole wave. Just one blow may carry the bonus,
        // the one on the frozen monster.
        t.runUntil([&] { return t.countMonsters([](const Monster& m) { return m.isIn(LegendFreeze); }) > 0; }, 20);
        t.wound(1);
        t.expectHits(1, 1 + t.percent(1));
    }},
    {60002, [](Trial& t) {
        const float blow = t.monster().GetTotalHurt(false);
        t.use();
        t.run(1.5f);
        EXPECT_NEAR(t.monster().GetTotalHurt(false) / blow, 1 - t.percent(1), 1e-3f);
        // The rune deals a share of the monster's full health, while expectHits counts in
        // multiples of the leader's damage, hence the division.
        t.expectHits(1, t.percent() * Arena::kMonsterHp / t.damage);
        // The 1.5 seconds already run are taken off the remaining time.
        t.expectState(1, LegendPoison, t.duration() - 1.5f);
    }},
    {60003, [](Trial& t) { expectStacks(t, power, [&] { t.kill(); }); }},
    {60004, [](Trial& t) {
        t.equip();
        // The blow and the heal are seen as one change: a heal of 0.3 against a loss of 0.5 shows
        // as -0.2.
        t.expectGain(health, t.percent() - 0.5f, [&] { t.strike(t.hero(), 0.5f); });
        EXPECT_NEAR(t.hero().m_HeroData.m_fCurShield, t.percent(2), 1e-3f);
        // Waits out the cooldown first. Otherwise the silence after the second blow could come
        // from the cooldown and not from the shield.
        t.run(t.said("fCoolDown") + 1);
        t.messages.clear();
        t.hero().m_HeroData.m_fCurShield = t.hero().maxHp();
        t.strike(t.hero(), 0.1f);
        t.run(1);
        EXPECT_TRUE(t.heard(EVENT_TARN::ON_HERO_AddProperty).empty()) << "not while shielded";
    }},
    {60005, [](Trial& t) { t.expectGain(tapDamage, t.percent()); }},
    {60006, [](Trial& t) { t.equip(); t.expectGain(tapDamage, t.percent() - 1, [&] { t.fell(t.hero()); }); }},
    {60007, [](Trial& t) {
        t.equip();
        // Stops one attack short of the special one. The second that follows lets the last blow
        // land before the health is read, so the difference belongs to the next attack alone.
        t.attack(static_cast<int>(t.said("fPrama1")) - 1);
        t.run(1);
        const float before = t.lost(t.target());
        t.attack();
        EXPECT_NEAR((t.lost(t.target()) - before) / Arena::kMonsterHp, t.percent(), 1e-4f);
    }},
    {60008, [](Trial& t) {
        t.equip();
        // Nearly dead, so there is room for the heal to show in full.
        t.hero().setHp(1);
        const float bite = t.damage * t.row(10202).subSkills()[0].m_fPercent;
        t.expectGain(&Hero::hp, bite * t.percent(), [&] { t.learn(10202); });
    }},
    {60009, [](Trial& t) {
        t.expectGain(power, t.percent());
        t.run(20);
        // After 20 seconds the bonus has to be within one step of its cap, and a single hit takes
        // it back to exactly 1.
        EXPECT_NEAR(power(t.hero()), 1 + t.said("fMaxPercent"), t.percent());
        t.strike(t.hero());
        EXPECT_EQ(power(t.hero()), 1);
    }},
    {60010, [](Trial& t) {
        t.equip();
        t.attack(static_cast<int>(t.said("fPrama1")));
        const auto hits = t.heard(EVENT_TARN::ON_MONSTER_Hit);
        EXPECT_NEAR(hits.back().Params.damage / t.damage, t.percent(1), 1e-3f);
        // The stun may come a little after the blow, so its length is measured from the moment it
        // is seen.
        EXPECT_TRUE(t.runUntil([&] { return t.target().isIn(Stun); }));
        t.expectState(1, Stun, t.duration(2));
    }},
    {60011, [](Trial& t) {
        t.equip();
        // Health is already zero here, yet the hero fights on with the bonus; death has to follow
        // by itself once the time is up.
        t.expectBuff(power, t.percent(), t.duration(), [&] { t.hero().setHp(0); });
        EXPECT_TRUE(t.hero().m_bDead);
    }},
    {60012, [](Trial& t) {
        t.equip();
        // Only part of the blow is felt at once. With a percentage of 0.5, health drops by 0.4 now
        // and by another 0.4 over the duration, which leaves the 0.2 checked below.
        t.expectGain(health, -0.8f * (1 - t.percent()), [&] { t.strike(t.hero(), 0.8f); });
        t.run(t.duration() + 1);
        EXPECT_NEAR(t.hero().hp(), 0.2f * t.hero().maxHp(), 1) << "paid in full";

        t.hero().setHp(t.hero().maxHp());
        t.strike(t.hero(), 0.8f);
        // Clearing the wave before the debt is paid has to wipe what is left of it.
        t.killWave();
        t.run(4);
        EXPECT_TRUE(t.hero().m_HurtLaterList.empty()) << "forgiven";
    }},
    {60013, [](Trial& t) { t.equip(); t.attack(static_cast<int>(t.said("fPrama1"))); t.expectHits(4, t.percent()); }},
    {60014, [](Trial& t) { t.equip(); t.expectGold(t.percent(), [&] { t.kill(); }); }},
    {60015, [](Trial& t) {
        t.equip();
        Monster& victim = t.target();
        // The surviving case comes first, as the other one kills the victim. With a threshold of
        // 0.1 it starts at 11,000 health and lives, then at 9,000 and dies.
        for (const float margin : {0.01f, -0.01f}) {
            victim.m_MonsterData.m_BaseData.m_fHP = (t.said("fSetRate") + margin) * Arena::kMonsterHp;
            t.attack();
            EXPECT_EQ(victim.m_bDead, margin < 0);
        }
    }},
    {60016, [](Trial& t) {
        t.expectGain(power, t.percent());
        // Leaves health 0.01 under the threshold: for 0.8 the blow takes 0.21 and 0.79 remains.
        // The next two steps move only the shield, to show that it counts as health here.
        t.expectGain(power, -t.percent(), [&] { t.strike(t.hero(), 1.01f - t.said("fSetRate")); });
        float& shield = t.hero().m_HeroData.m_fCurShield;
        t.expectGain(power, t.percent(), [&] { shield = t.hero().maxHp(); });
        t.expectGain(power, -t.percent(), [&] { shield = 0; });
    }},
    {60017, [](Trial& t) {
        const Stat guard = stat(&Stats::m_fTempReduceHurtResetOnReborn);
        // The blows are tiny because there are 71 of them; together they take about 7% of the
        // hero's health.
        expectStacks(t, guard, [&] { t.strike(t.hero(), 0.001f); });
        t.fell(t.hero());
        t.hero().DoRebornNow(t.hero().maxHp());
        EXPECT_EQ(guard(t.hero()), 0);
        // One blow after rebirth has to give one step again, so the count starts afresh along with
        // the bonus.
        t.expectGain(guard, t.percent(), [&] { t.strike(t.hero()); });
    }},
    {60018, [](Trial& t) {
        t.equip();
        const SkillCfgData iceMail = t.row(101031);
        // The kill comes while the state is on and has to lengthen it by fValue without changing
        // its strength.
        t.expectBuff(stat(&Stats::m_fReduceHurt), iceMail.m_fPercent, iceMail.m_fStillTime + t.said("fValue"),
                     [&] { t.hero().HandleAddState(iceMail); t.kill(); });
    }},
    {60019, [](Trial& t) {
        t.equip();
        t.strike(t.hero(), 0.5f);
        const float hitAt = engine::time().now();
        // The event is empty because the heal comes with time alone. The clock reading taken at
        // the blow then shows whether it came after the promised delay.
        t.expectGain(health, t.percent(), [] {});
        EXPECT_NEAR(engine::time().now() - hitAt, t.said("fPrama1"), 0.2f);
    }},
    {60020, [](Trial& t) {
        t.learn(10203);
        for (const int id : {10201, 10203}) {
            t.equip();
            // Compared with the plain table row, so a cut that piled up on the second equip would
            // fail: 0.2 taken twice leaves 0.64, not 0.8.
            EXPECT_NEAR(t.live(id).m_fCoolDown / t.row(id).m_fCoolDown, 1 - t.percent(), 1e-3f);
        }
    }},

    // Halidoms
    {50001, [](Trial& t) {
        t.equip();
        // Each kill adds the monster's damage as a share of the hero's unboosted damage: 20
        // against 100 gives 0.2.
        const float soul = t.monster().m_MonsterData.m_fHurt / t.hero().m_Backup_HeroData.m_fHurt;
        t.expectGain(power, soul, [&] { t.kill(); });
        // Makes twelve kills in all, after which the list may hold no more than fValue entries.
        for (int kills = 0; kills < 11; ++kills) {
            t.kill();
        }
        EXPECT_EQ(t.hero().m_ListHoly501GetKilledAtk.size(), t.said("fValue"));
    }},
    {50002, [](Trial& t) {
        t.arm();
        const float before = wealth(t.hero());
        t.repeat([&] { t.hero().CheckAllSkills(SkillCondition::KillPerMonster); },
                 [&] { return wasApplied(t, SkillEID_Reward::HolyGetRes); });
        // The message can come before the money does, so the balance gets time to rise.
        EXPECT_TRUE(t.runUntil([&] { return wealth(t.hero()) > before; }));
        t.repeat([&] { t.kill(true); }, [&] { return wasApplied(t, SkillEID_Reward::HolyGetBossRes); });
    }},
    {50003, [](Trial& t) {
        t.equip();
        const auto blessed = [&] { return !t.heard(EVENT_TARN::ON_HERO_AddState).empty(); };
        // Fifty blows of 0.001 take only 5%, so the hero stays healthy throughout and the blessing
        // has no cause to appear.
        for (int hits = 0; hits < 50; ++hits) {
            t.strike(t.hero(), 0.001f);
        }
        EXPECT_FALSE(blessed()) << "not while healthy";
        t.expectRegeneration(t.hero(), t.percent(), t.duration(), [&] {
            // Health is put back to a tenth after each blow, so the regeneration starts from the
            // same low level however many tries it takes.
            t.repeat([&] { t.strike(t.hero(), 0.0001f); t.hero().setHp(t.hero().maxHp() / 10); }, blessed);
        });
    }},
    {50004, [](Trial& t) {
        const float interval = t.monster().m_MonsterData.m_fAttackRate;
        t.expectGain(vigour, -t.said("fSetRate", 3), [&] { t.equip(); }, &t.hero(3));
        // Has to be checked before the next wave, because awaitWave() overwrites this interval.
        EXPECT_NEAR(t.monster().m_MonsterData.m_fAttackRate / interval, 1 + t.percent(2), 1e-3f);
        t.killWave();
        t.awaitWave();
        t.wound(1);
        t.expectHits(5, 1 + t.percent(1));
    }},
    {50005, [](Trial& t) {
        // strike() adds the defence to its damage, and the reduction would then apply to that part
        // too. Without defence the blow is exactly half of full health.
        t.hero().m_HeroData.m_BaseData.m_fPhysicalDefense = 0;
        t.equip();
        t.expectGain(health, -0.5f * (1 - t.percent()), [&] { t.strike(t.hero(), 0.5f, true); });
        // These two bosses slow and freeze the heroes, as their own entries below show; with the
        // halidom on, neither state may take hold.
        for (const int id : {9012, 9013}) {
            t.give(SkillCarrier::Monster, id, 1);
            t.run(1);
            EXPECT_EQ(countHeroes([](const Hero& hero) { return hero.hasState(Slow) || hero.hasState(Freeze); }), 0);
        }
    }},
    {50006, [](Trial& t) {
        t.expectGain(vigour, -t.said("fSetRate") / 2);
        EXPECT_FLOAT_EQ(vigour(t.heroWithId(101)), 1);
        EXPECT_NEAR(t.lost(t.monster()) / Arena::kMonsterHp, t.said("fSetRate"), 1e-3f);
    }},
    {50007, [](Trial& t) {
        t.expectGain(power, t.percent());
        EXPECT_FLOAT_EQ(power(t.heroWithId(101)), 1);
        EXPECT_NEAR(haste(t.heroWithId(101)), t.percent(1), 1e-3f);
        // Cleared so that what follows stands alone: a learned skill, a tap and a boss blow
        // together must leave no message at all.
        t.messages.clear();
        t.learn(10202);
        t.tapMainSkill();
        t.give(SkillCarrier::Monster, 9014, 1);
        t.run(3);
        EXPECT_TRUE(t.messages.empty());
    }},
    {50008, [](Trial& t) {
        Hero& dunstan = t.heroWithId(106);
        const float draw = dunstan.m_HeroData.m_fBeTargetRate;
        t.expectGain(stat(&Stats::m_fReduceHurt), t.percent());
        EXPECT_GT(dunstan.m_HeroData.m_fBeTargetRate, draw);
        EXPECT_FLOAT_EQ(dunstan.m_HeroData.m_fAttackFeedback, t.percent(4));
        // The leader shares the damage reduction, but the feedback belongs to hero 106 alone.
        EXPECT_EQ(t.hero().m_HeroData.m_fAttackFeedback, 0);
    }},
    {50009, [](Trial& t) {
        t.expectGain(stat(&Stats::m_fSuckBlood), t.percent());
        t.attack();
        EXPECT_NEAR(t.lost(t.target()) / t.damage, t.said("fMaxPercent", 1), 0.01f);
    }},
    {50010, [](Trial& t) {
        t.expectGain(&Hero::GetTotalCritRate, t.said("fValue", 3), [&] { t.equip(); }, &t.heroWithId(101));
        // The constructor set the leader's crit rate to zero and the halidom must leave it there;
        // hero 101 is the one who gains.
        EXPECT_EQ(t.hero().GetTotalCritRate(), 0);
        t.alwaysCrit();
        t.attack();
        t.expectHits(1, t.percent(2) * (1 + t.hero().m_HeroData.m_fCritHurtRate));
    }},

    // Artifacts
    {400001, [](Trial& t) {
        t.hero().setHp(1);
        t.expectGain(health, t.percent(1));
        float partyHp = 0;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            partyHp += t.hero(slot).maxHp();
        }
        // Each of the five blows is a share of the whole party's health. With 5000 health, a share
        // of 0.1 and a damage of 50, that is 10 times the leader's damage.
        t.expectHits(5, t.percent(2) * partyHp / t.damage);
    }},
    {400002, [](Trial& t) {
        t.expectGain(stat(&Stats::m_fMoreGoldRate), t.percent(1));
        t.kill();
        EXPECT_EQ(GameCtrl::Instance().m_iTreasureBoxCounts, 0);
        t.kill(true);
        EXPECT_EQ(GameCtrl::Instance().m_iTreasureBoxCounts, 1);
        EXPECT_EQ(t.heard(EVENT_TARN::ON_HERO_AddProperty).back().Params.skill->Skill.m_iSkillID % 100, t.level)
            << "the box takes its worth from these digits";
    }},
    {400003, [](Trial& t) {
        t.expectGain(power, t.percent());
        // One fallen ally takes away the whole bonus, not a fifth of it.
        t.expectGain(power, -t.percent(), [&] { t.fell(t.hero(1)); });
    }},
    {400004, [](Trial& t) {
        t.equip();
        t.learn(10202);
        // The bonus is added to the skill's own factor and not multiplied with it: 1.5 and 0.3
        // make 1.8, not 1.95.
        t.expectHits(1, t.row(10202).subSkills()[0].m_fPercent + t.percent());
    }},
    {400005, [](Trial& t) {
        t.expectGain(stat(&Stats::m_fReduceHurt), t.percent(1));
        // The size of blow whose prevented part just reaches the threshold. With a reduction of
        // 0.5 and a threshold of 0.3 it is 0.6. The first strike of 0.54 prevents 0.27, too
        // little; the next 0.12 brings it to 0.33 and sets off the bonus.
        const float blow = t.said("fSetRate", 2) / t.percent(1);
        t.strike(t.hero(), 0.9f * blow);
        t.run(1);
        t.expectBuff(power, t.percent(2), t.duration(2), [&] { t.strike(t.hero(), 0.2f * blow); });
    }},
    {400006, [](Trial& t) {
        t.equip();
        // Puts the ordinary rebirth far beyond the 400 seconds waited below, so only the artifact
        // can bring the hero back in time.
        t.hero(1).m_HeroData.m_fRebornCD = 1000;
        t.fell(t.hero(1));
        EXPECT_TRUE(t.runUntil([&] { return !t.hero(1).m_bDead; }, 400));
        EXPECT_NEAR(health(t.hero(1)), t.percent(), 1e-3f);
    }},
    {400007, [](Trial& t) {
        t.arm();
        t.learn(10203);
        t.run(1);
        // Reads the skill and ignores the hero, which lets expectGain watch a cooldown as it would
        // a stat. The result is a share of the full cooldown.
        const Stat released = [&](const Hero&) { return t.live(10203).m_fPasstime / t.row(10203).m_fCoolDown; };
        t.expectGain(released, -t.percent(), [&] { t.kill(true); });
    }},

    // Suits
    {300101, [](Trial& t) { t.expectGain(power, t.written(15)); }},
    {300102, [](Trial& t) { t.equip(); t.expectBuff(haste, t.written(25), t.written(5, "s"), [&] { t.kill(); }); }},
    {300103, [](Trial& t) {
        t.equip();
        t.attack(static_cast<int>(t.written(5, " attacks")));
        t.expectHits(4, t.written(120));
    }},
    {300201, [](Trial& t) { t.expectGain(vigour, t.written(20)); }},
    {300202, [](Trial& t) {
        t.arm();
        Hero& hero = t.hero();
        const float interval = t.written(6, "s");
        hero.setHp(hero.maxHp() * 0.6f);
        t.run(interval + 1);
        EXPECT_NEAR(health(hero), 0.6f, 1e-3f) << "not while above half health and free";
        StateElement& slow = hero.m_StateList.at(idOf(Slow));
        // Written straight into the hero's state list, so no boss blow disturbs the health being
        // measured. It lasts 100 seconds, well past the next heal.
        slow = {.iState = idOf(Slow), .fStartTime = engine::time().now(), .fStillTime = 100, .bIsStateOn = true};
        t.expectGain(health, t.written(5), [] {});
        // With the slow off and health at 1, low health is the only remaining cause for a heal.
        slow.bIsStateOn = false;
        hero.setHp(1);
        // Stops a second short of the next heal, so that expectGain starts watching before it
        // comes.
        t.run(interval - 1);
        t.expectGain(health, t.written(5), [] {});
    }},
    {300203, [](Trial& t) {
        t.equip();
        t.strike(t.hero(), 0.5f);
        // Uses the damage in the message, which includes the defence strike() added, and not half
        // of the hero's health.
        t.expectHits(1, t.written(50) * t.heard(EVENT_TARN::ON_HERO_Hit).at(0).Params.damage / t.damage);
    }},
    {300301, [](Trial& t) { t.expectGain(haste, t.written(8)); }},
    {300302, [](Trial& t) {
        t.arm();
        t.learn(10203);
        const float coolDown = t.row(10203).m_fCoolDown;
        bool twiceInARow = false;
        t.repeat([&] {
            // Each round covers exactly one cooldown with fresh messages, so two casts in it mean
            // that the cooldown was skipped.
            t.messages.clear();
            t.run(coolDown);
            twiceInARow = t.heard(EVENT_TARN::ON_HERO_AddState).size() > 1;
        }, [&] { return twiceInARow; });
    }},
    {300303, [](Trial& t) {
        t.equip();
        float dealt = 0;
        // Chance decides which attack is doubled, so this swings until one exceeds the normal
        // spread. Half of it must then lie within that spread again.
        t.repeat([&] { dealt = t.nextAttack(); }, [&] { return dealt > 1 + kSwing; });
        EXPECT_NEAR(dealt / 2, 1, kSwing);
    }},
    {300401, [](Trial& t) { t.expectGain(stat(&Stats::m_fReduceHurt), t.written(8)); }},
    {300402, [](Trial& t) { t.expectGain(stat(&Stats::m_fReduceMagicHurt), t.written(35)); }},
    {300403, [](Trial& t) {
        t.equip();
        // The freeze comes by chance, so the blows are kept tiny to let the hero outlast many
        // tries.
        t.repeat([&] { t.strike(t.hero(), 0.001f); }, [&] { return !t.heard(EVENT_TARN::ON_MONSTER_AddState).empty(); });
        t.expectState(1, Freeze, t.written(2, "s"));
    }},
    {300501, [](Trial& t) { t.expectGain(stat(&Stats::m_fMoreGoldRate), t.written(20)); }},
    {300502, [](Trial& t) { t.equip(); t.expectGold(1, [&] { t.kill(); }); }},
    {300503, [](Trial& t) { t.equip(); t.alwaysCrit(); t.expectGold(1, [&] { t.attack(); }); }},
    {300601, [](Trial& t) { t.expectGain(&Hero::GetTotalCritRate, 100 * t.written(6)); }},
    {300602, [](Trial& t) { t.expectGain(stat(&Stats::m_fCritHurtRate), t.written(50)); }},
    {300603, [](Trial& t) {
        t.equip();
        t.alwaysCrit();
        const float crit = 1 + t.hero().m_HeroData.m_fCritHurtRate;
        // Only the second crit in a row is doubled, and the third is plain again: a crit bonus of
        // 0.5 gives 1.5, 3 and 1.5. Dividing by the expected value lets one tolerance serve them
        // all.
        for (const float factor : {1.0f, 2.0f, 1.0f}) {
            EXPECT_NEAR(t.nextAttack() / (crit * factor), 1, kSwing);
        }
    }},

    // Bosses
    {9011, [](Trial& t) { expectBossHits(t, 1); }},
    {9012, [](Trial& t) {
        expectAffliction(t, 5, Slow, [&] { EXPECT_LT(haste(t.hero()), 0); });
        // By now the state has run out, and the lost speed has to be back in full.
        EXPECT_NEAR(haste(t.hero()), 0, 1e-3f);
    }},
    {9013, [](Trial& t) { expectAffliction(t, 1, Freeze); }},
    {9014, [](Trial& t) { expectBossHits(t, 5); }},
    {9015, [](Trial& t) { expectAffliction(t, 5, Poison); EXPECT_LT(health(t.hero()), 1); }},
    {9016, [](Trial& t) { expectAffliction(t, 5, Stun); }},
    };
    return kPromises;
}
// clang-format on

} // namespace game
