// What the description of each hero skill promises, seen in a fight.
#include "engine/time/clock.h"
#include "trial.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Tables one scripted fight per hero skill id and checks the outcome against numbers taken from
// the skill's own record. Each lambda receives a Trial, brings about the situation the skill
// needs, and compares hits, states, buffs or gains with values such as percent, duration or a
// named field from said. Losses, messages and cool-downs carry over from step to step within an
// entry, so the order of its calls is part of the check. heroPromises hands the finished table to
// its callers, and isPoisoned is a predicate for counting monsters.
bool isPoisoned(const Monster& monster) {
    return monster.isIn(LowStateType::Poison);
}

} // namespace

// clang-format off
const Promises& heroPromises() {
    using enum LowStateType;
    // Built on the first call and shared afterwards by reference. The entry lambdas capture
    // nothing, so whatever changes during a fight lives in the Trial passed in.
    static const Promises kPromises{
    // Rosalie
    {10101, [](Trial& t) { t.use(); t.expectHits(5, t.percent(1)); t.expectState(5, Stun, t.duration(2)); }},
    {10102, [](Trial& t) { t.expectBuff(haste, t.percent(), t.duration()); }},
    {101021, [](Trial& t) {
        t.equip();
        t.tapMainSkill();
        // The bonus is added to the share of the first sub-skill, not multiplied with it: 0.5 and
        // 0.2 must give 0.7, not 0.6.
        t.expectHits(5, t.row(10101).subSkills()[0].m_fPercent + t.percent());
    }},
    {10103, [](Trial& t) { t.use(); t.expectState(1, Freeze, t.duration(1)); }},
    {101031, [](Trial& t) {
        t.expectBuff(stat(&Stats::m_fReduceHurt), t.percent(), t.duration(), [&] { t.use(); }, &t.hero(4));
    }},

    // Ivar
    {10201, [](Trial& t) { t.use(); t.expectHits(5, t.said("iDoTimes") * t.percent()); }},
    {10202, [](Trial& t) {
        t.use();
        t.expectState(1, Stun, t.duration(2));
        t.expectHits(1, t.percent(1));
    }},
    {102021, [](Trial& t) {
        t.equip();
        t.attack(3);
        t.run(1);
        // The three attacks have had a second to land. Their messages must go now, or they would
        // be counted among the bites below.
        t.messages.clear();
        t.learn(10202);
        // One second more than the cool-down leaves room for the first cast and a single repeat,
        // hence exactly two bites.
        t.run(t.row(10202).m_fCoolDown + 1);
        const auto bites = t.heard(EVENT_TARN::ON_MONSTER_Hit);
        ASSERT_EQ(bites.size(), 2U);
        // The first bite carries the bonus of three attacks. No attack precedes the second, so it
        // serves as the plain measure: a percent of 0.1 must give a ratio of 1.3.
        EXPECT_NEAR(bites[0].Params.damage / bites[1].Params.damage, 1 + 3 * t.percent(), 1e-3f);
    }},
    {10203, [](Trial& t) {
        t.hero().m_HeroData.m_fCritRate = 1;
        t.expectBuff(&Hero::GetTotalCritRate, t.percent(), t.duration());
    }},
    {102031, [](Trial& t) {
        t.arm();
        // Stops one attack short of the stated count, so that the attack inside expectGold
        // completes it. With a count of 5, four attacks go first.
        t.attack(static_cast<int>(t.said("fPrama1")) - 1);
        t.expectGold(1 + t.percent(), [&] { t.attack(); });
    }},

    // Brakka
    {10301, [](Trial& t) { t.use(); t.expectState(5, Bleed, t.duration(2)); t.expectHits(5, t.percent(1)); }},
    {10302, [](Trial& t) {
        // Read before the first cast, because the later checks look for a rise above this value.
        const float draw = t.hero().m_HeroData.m_fBeTargetRate;
        t.expectBuff(stat(&Stats::m_fReduceHurt), t.percent(1), t.duration());
        t.runUntil([&] { return t.hero().m_HeroData.m_fBeTargetRate > draw; }, t.said("fCoolDown"));
        EXPECT_GT(t.hero().m_HeroData.m_fBeTargetRate, draw) << "it comes again, and taunts";
    }},
    {103021, [](Trial& t) {
        t.equip();
        // The bonus grows with the health lost, so half health earns half of it: 0.3 for a percent
        // of 0.6.
        t.expectGain(haste, t.percent() / 2, [&] { t.hero().setHp(t.hero().maxHp() / 2); });
        // Almost all health is gone, so the bonus is nearly the full percent unless the cap is
        // lower: 0.8 with a cap of 0.5 must read 0.5. The tolerance covers the thousandth still
        // left.
        t.hero().setHp(t.hero().maxHp() / 1000);
        t.run(1);
        EXPECT_NEAR(haste(t.hero()), std::min(t.percent(), t.said("fMaxPercent")), 0.01f);
    }},
    {10303, [](Trial& t) { t.expectBuff(stat(&Stats::m_fAdditionSuckBlood), t.percent(), t.duration()); }},
    {103031, [](Trial& t) {
        t.equip();
        // The length is derived from the second sub-skill of 10301: a still time of 5 must give a
        // buff of 3.4.
        t.expectBuff(power, t.percent(), t.row(10301).subSkills()[1].m_fStillTime - 1.6f, [&] { t.tapMainSkill(); });
    }},

    // Sable
    {10401, [](Trial& t) {
        StateElement& poison = t.monster().state(Poison);
        // Poison is set by hand, starting now and lasting 20 seconds, so the target is already
        // poisoned when the skill is used.
        poison = {.fStartTime = engine::time().now(), .fStillTime = 20, .bIsStateOn = true, .getHero = t.hero()};
        t.use();
        t.expectHits(4, t.percent(1));
        // Dividing by full health and then by the share lost per second turns the loss into
        // seconds. A loss of 6% at 5% per second reads 1.2, and 0.9 to 1.5 is accepted.
        EXPECT_NEAR(t.lost(t.monster()) / Arena::kMonsterHp / t.percent(2), 1.2f, 0.3f) << "seconds of poison";
    }},
    {10402, [](Trial& t) {
        t.use();
        t.expectHits(4, t.percent(1));
        EXPECT_EQ(t.lost(t.target()), 0);
        // The bonus is spent by one attack. The two readings can't be swapped, since each one
        // makes an attack: the first must be raised, the second plain again.
        EXPECT_NEAR(t.nextAttack() / (1 + t.percent(2)), 1, kSwing);
        EXPECT_NEAR(t.nextAttack(), 1, kSwing);
    }},
    {104021, [](Trial& t) {
        t.equip();
        // A share of critical hits only settles over a large sample, so sixty casts are gathered
        // before it is compared with the percent.
        for (int cast = 0; cast < 60; ++cast) {
            t.tapMainSkill();
            t.run(1.8f);
        }
        const auto hits = t.heard(EVENT_TARN::ON_MONSTER_Hit);
        const auto crits = std::ranges::count_if(hits, [](const CBaseEvent& hit) { return hit.Params.crit; });
        EXPECT_NEAR(static_cast<float>(crits) / static_cast<float>(hits.size()), t.percent(), 0.08f);
    }},
    {10403, [](Trial& t) {
        t.use();
        t.expectState(1, Poison, t.duration(2));
        t.expectHits(4, t.percent(1));
        // One monster also suffers the poison. Its share of full health is divided by t.damage to
        // get the unit of the hits: 1% of 10000 at a damage of 100 adds 1 to the plain share.
        t.expectHits(1, t.percent(1) + t.percent(2) * Arena::kMonsterHp / t.damage);
    }},
    {104031, [](Trial& t) {
        t.equip();
        t.learn(10403);
        // Waits for a second poisoned monster, as one alone would not show that the poison
        // spreads.
        EXPECT_TRUE(t.runUntil([&] { return t.countMonsters(isPoisoned) > 1; }, 400));
        EXPECT_EQ(t.live(10403).subSkills()[1].m_fInfect, t.percent());
    }},

    // Meliora
    {10501, [](Trial& t) {
        // Gives the live cool-down as a fraction of the configured one, so a cut of 20% shows as a
        // change of -0.2. The Hero argument is not needed for it.
        const Stat spearCoolDown = [&](const Hero&) { return t.live(10503).m_fCoolDown / t.row(10503).m_fCoolDown; };
        t.use();
        t.expectHits(5, t.percent(1));
        // Lets the effect of this cast run out, so that the cool-down measured below starts uncut.
        t.run(t.duration(2));
        t.learn(10503);
        t.expectBuff(spearCoolDown, -t.percent(2), t.duration(2), [&] { t.tapMainSkill(); });
    }},
    {10502, [](Trial& t) { t.hero().setHp(1); t.expectGain(health, t.percent()); }},
    {105021, [](Trial& t) {
        t.equip();
        t.fell(t.hero(1));
        t.expectBuff(power, t.percent(), t.duration(), [&] { t.hero(1).DoRebornNow(1); });
    }},
    {10503, [](Trial& t) {
        // Scratches monsters 0 to 3 by one point, which leaves monster 4 with the most health. The
        // single hit must then fall on it.
        for (std::size_t i = 0; i < 4; ++i) {
            t.monster(i).m_MonsterData.m_BaseData.m_fHP -= 1;
        }
        t.use();
        t.expectHits(1, t.percent());
        EXPECT_GT(t.lost(t.monster(4)), 0);
    }},
    {105031, [](Trial& t) {
        t.equip();
        EXPECT_NEAR(t.nextAttack(), 1, kSwing);
        t.expectGain(power, t.percent(), [&] { t.attack(2); });
        t.run(1);
        // The attacks above have already hurt the target, so their loss is noted here and taken
        // off again in the ratio.
        const float before = t.lost(t.target());
        t.tapMainSkill();
        t.run(4);
        // Another monster shows what the skill does without the bonus. It must not be the target
        // itself, hence the choice between 1 and 0.
        const float plain = t.lost(t.monster(&t.target() == &t.monster() ? 1 : 0));
        EXPECT_NEAR((t.lost(t.target()) - before) / plain, 1 + 2 * t.percent(), 0.01f);
    }},

    // Dunstan
    {10601, [](Trial& t) {
        const float draw = t.hero().m_HeroData.m_fBeTargetRate;
        t.expectGain(stat(&Stats::m_fCurShield), t.percent(1));
        // The draw is checked on both sides of its end: still raised now, and back at exactly the
        // old value one second later.
        t.run(t.duration() - 1);
        EXPECT_GT(t.hero().m_HeroData.m_fBeTargetRate, draw);
        t.run(1);
        EXPECT_EQ(t.hero().m_HeroData.m_fBeTargetRate, draw);
    }},
    {10602, [](Trial& t) {
        t.equip();
        for (const float breaks : {1.0f, 2.0f}) {
            t.tapMainSkill();
            t.run(2);
            // Just over the current shield, so the blow breaks it whatever its size. Losses add up
            // over both passes, which is why the second expects twice the percent.
            t.strike(t.hero(), t.hero().m_HeroData.m_fCurShield + 0.01f);
            t.expectHits(5, breaks * t.percent());
        }
    }},
    {106021, [](Trial& t) {
        t.equip();
        t.strike(t.hero());
        t.expectHits(1, t.percent() * t.hero().maxHp() / t.damage);
    }},
    {10603, [](Trial& t) { t.use(); t.expectState(5, Stun, t.duration()); }},
    {106031, [](Trial& t) {
        t.expectGain(stat(&Stats::m_fCurShield), t.percent());
        t.hero().m_HeroData.m_fCurShield = 0;
        t.run(1);
        t.expectGain(stat(&Stats::m_fCurShield), t.percent(), [&] { t.killWave(); });
    }},

    // Fizzwick
    {10701, [](Trial& t) {
        // A cast may do no damage at all, so it is repeated until one does, and only that one is
        // measured.
        t.repeat([&] { t.use(); t.run(3); }, [&] { return t.lost(t.monster()) > 0; });
        t.expectHits(5, t.percent());
    }},
    {10702, [](Trial& t) {
        t.equip();
        float dealt = 0;
        t.repeat([&] { dealt = t.nextAttack(); }, [&] { return dealt > 1 + kSwing; });
        EXPECT_NEAR(dealt / (1 + t.percent()), 1, kSwing);
    }},
    {107021, [](Trial& t) {
        t.equip();
        // The percent replaces the configured rate instead of being added to it. The next check
        // makes sure that the replacement is an increase.
        EXPECT_FLOAT_EQ(t.live(10701).m_fRate, t.percent());
        EXPECT_GT(t.percent(), t.row(10701).m_fRate);
    }},
    {10703, [](Trial& t) {
        t.equip();
        t.repeat([&] { t.tapMainSkill(); t.run(2.5f); }, [&] { return t.lost(t.monster()) > 0; });
        // Here the bonus multiplies: a share of 2 with a percent of 0.5 must give 3.
        t.expectHits(1, t.row(10701).m_fPercent * (1 + t.percent()));
    }},
    {107031, [](Trial& t) {
        t.expectBuff(haste, t.percent(), t.duration(), [&] { t.use(); });
        // Only every so many casts wind him up again, whether the bomb goes off or not.
        const float calm = haste(t.hero());
        // With a count of 4 this makes three casts that must leave haste alone. The fourth, inside
        // the last expectBuff, has to raise it.
        for (int casts = 1; casts < static_cast<int>(t.said("fPrama1")); ++casts) {
            t.tapMainSkill();
            t.run(2);
        }
        EXPECT_NEAR(haste(t.hero()), calm, 1e-3f);
        t.expectBuff(haste, t.percent(), t.duration(), [&] { t.tapMainSkill(); });
    }},

    // Morvath
    {10801, [](Trial& t) {
        // The record holds the whole factor, so 1 is taken off to get the gain: 1.5 means 0.5 more
        // power.
        t.expectBuff(power, t.percent(1) - 1, t.duration());
        t.use();
        t.run(3.2f);
        t.attack();
        t.run(1);
        EXPECT_EQ(t.countMonsters([](const Monster& monster) { return Arena::lost(monster) > 0; }), 5);
        t.learn(10803);
        t.messages.clear();
        t.run(4);
        EXPECT_EQ(t.heard(EVENT_TARN::ON_MONSTER_Hit).size(), 5U);
    }},
    {10802, [](Trial& t) {
        t.use();
        t.run(t.duration() + 2);
        // Each second burns a share of what is left, not of full health: 10% over 3 seconds leaves
        // 0.729, so 27.1% is burnt.
        const float burnt = (1 - std::pow(1 - t.percent(), t.duration())) * Arena::kMonsterHp;
        EXPECT_EQ(t.countMonsters([&](const Monster& monster) { return std::abs(t.lost(monster) - burnt) < 1; }), 1);
    }},
    {108021, [](Trial& t) { t.arm(); t.hero().setHp(1); t.expectGain(health, t.percent(), [&] { t.kill(); }); }},
    {10803, [](Trial& t) { t.use(); t.expectHits(1, t.percent()); }},
    {108031, [](Trial& t) {
        t.arm();
        t.repeat([&] { t.strike(t.hero()); }, [&] { return !t.heard(EVENT_TARN::ON_MONSTER_Hit).empty(); });
        t.expectHits(1, t.percent());
    }},

    // Mortimer
    {10901, [](Trial& t) {
        t.fell(t.hero());
        t.hero(1).setHp(1);
        t.expectGain(health, t.percent(1), [&] { t.use(); }, &t.hero(1));
        EXPECT_FALSE(t.hero().m_bDead);
        EXPECT_NEAR(health(t.hero()), t.percent(2), 1e-3f);
    }},
    {10902, [](Trial& t) { t.use(); t.expectHits(1, t.percent(1) * t.hero().maxHp() / t.damage); }},
    {109021, [](Trial& t) {
        t.arm();
        t.tapMainSkill();
        t.run(2);
        t.expectGain([&](const Hero&) { return t.live(10901).m_fPasstime; }, -t.said("fValue"), [&] { t.kill(); });
    }},
    {10903, [](Trial& t) {
        t.equip();
        // Must be read while hero 1 is still alive and in units of t.damage. A hurt of 200 at a
        // damage of 100 lends 2, of which the percent is gained.
        const float lent = t.hero(1).GetTotalHurt(false) / t.damage;
        t.expectGain(power, lent * t.percent(), [&] { t.fell(t.hero(1)); });
    }},
    {109031, [](Trial& t) {
        const float wait = t.hero(1).m_HeroData.m_fRebornCD;
        t.expectGain(stat(&Stats::m_fRebornCD), -wait * t.percent(), [&] { t.use(); }, &t.hero(1));
    }},

    // Taffy
    {11001, [](Trial& t) {
        t.hero(1).setHp(1);
        t.expectGain(health, t.percent(1), [&] { t.use(); }, &t.hero(1));
        // Waits out the previous blessing before casting again, so one blessing is seen at a time.
        // Both haste and critical rate have to turn up in the repeats below.
        const auto recast = [&] { t.run(t.duration(2) + 1); t.use(); t.run(1); };
        t.repeat(recast, [&] { return std::abs(haste(t.hero()) - t.percent(2)) < 1e-3f; });
        t.repeat(recast, [&] { return std::abs(t.hero().GetTotalCritRate() - 100 * t.percent(2)) < 1e-3f; });
    }},
    {11002, [](Trial& t) {
        t.equip();
        t.expectBuff(power, t.percent(), t.duration(), [&] { t.tapMainSkill(); }, &t.hero(1));
    }},
    {110021, [](Trial& t) {
        t.equip();
        const SkillCfgData sweet = t.row(11001).subSkills()[1];
        t.repeat([&] { t.run(sweet.m_fStillTime + 1); t.tapMainSkill(); t.run(1); },
                 [&] { return t.hero(1).GetTotalCritRate() > 1e-3f; });
        // The bonus scales the sweet's own share, and the critical rate counts in hundredths: 0.2
        // with a bonus of 1.5 must read 30.
        EXPECT_NEAR(t.hero(1).GetTotalCritRate(), 100 * sweet.m_fPercent * t.percent(), 1e-3f);
    }},
    {11003, [](Trial& t) { t.expectRegeneration(t.hero(1), t.percent(), t.duration(), [&] { t.use(); }); }},
    {110031, [](Trial& t) {
        t.arm();
        // Candy Box heals everyone; only the most wounded hero gets the second helping on top, and only once a cast.
        Hero& hungry = t.hero(3);
        const float candy = t.row(11001).subSkills()[0].m_fPercent;
        const auto cast = [&] { t.tapMainSkill(); t.run(2); };
        // One fifth against one half keeps this hero the most wounded in both casts. If candy and
        // bonus are 0.1 each, it goes from 0.2 to 0.4 while hero 1 goes from 0.5 to 0.6, so hero 1
        // gets candy alone in the second cast.
        hungry.setHp(hungry.maxHp() / 5);
        t.hero(1).setHp(t.hero(1).maxHp() / 2);
        t.expectGain(health, candy + t.percent(), cast, &hungry);
        t.expectGain(health, candy, cast, &t.hero(1));
    }},
    };
    return kPromises;
}
// clang-format on

} // namespace game
