// The interpreter, the improvements and the carriers, driven with made-up records in the real battle scene.
#include "engine/time/clock.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/heroes/carriers/hero_legend.h"
#include "game/heroes/hero_manager.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"
#include "game/state/game_date_manager.h"
#include "trial.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Target = SkillTargetType;
using When = SkillCondition;

// Runs hand-made skill records through the parser of a real hero and checks what comes out: the
// returned error, the messages posted, or the changed figures of heroes and monsters. The fixture
// builds on Arena for the scene, clock and message log, and its small factories produce records
// that each test bends in a few fields. A parser run leaves traces in the record, the hero and the
// scene, so many tests run the same record twice on purpose and depend on the order of their
// steps. Later tests change the hero's own skills through improvements, or reach the parser
// through gear.
class Interpreter : public testing::Test, public Arena {
protected:
    // Ivan is fielded because the improvement tests look up skills of his by id.
    Interpreter() : Arena(idOf(HeroIDs::Ivan)) {}

    /// A plain damage bonus for the hero itself.
    static SkillCfgData record(int id = 777) {
        return {.m_iSkillID = id,
                .m_iCfgID = id,
                .m_iBaseID = id,
                .m_iLv = 1,
                .m_iDoTimes = 1,
                .m_iTargetType = Target::OnlySelf,
                .m_iHurtType = SkillHurtType::SHurtType_Per,
                .m_iProperty = idOf(HeroPropertyType::Hero_Hurt),
                .m_fPercent = 1,
                .m_fPasstime = kNeverReleased,
                .m_bIsActive = true,
                .m_fScaling = 1};
    }

    static SkillCfgData hit(Target target, int id = 777) {
        SkillCfgData skill = record(id);
        skill.m_iTargetType = target;
        // Swaps the lasting bonus of record for a single blow, leaving the other defaults alone.
        skill.m_iProperty = idOf(HeroPropertyType::Hero_HurtOnce);
        return skill;
    }

    // The tests pass one skill's id as forSkill, the id of a sub-skill set, or -1 to reach all the
    // skills they look at.
    static SkillCfgData improvement(SkillEID_Gain effect, int forSkill, float percent, float value = 0) {
        SkillCfgData skill = record();
        skill.m_iProperty = idOf(effect);
        skill.m_iForSkillID = forSkill;
        skill.m_fPercent = percent;
        skill.m_fValue = value;
        return skill;
    }

    SkillParser& parser() const { return *hero().m_SkillParser; }
    // Takes the record by reference because a run writes to it, for instance when its cool-down
    // began. Pass the same object again to see that effect; a copy has its own.
    DoSkillError fire(SkillCfgData& skill) const { return parser().DoSkill(skill, false, When::SkillConditionNon); }

    /// How many messages one run posts.
    std::size_t posts(SkillCfgData& skill) {
        // Earlier messages are dropped, so a test that still needs them must read them before
        // calling this.
        messages.clear();
        fire(skill);
        return messages.size();
    }

    // Returns the hero's live record, so writing to it changes the real skill. The id must be one
    // of the hero's, because the search result is used directly.
    SkillCfgData& own(int id) const { return *std::ranges::find(hero().m_HeroSkills, id, &SkillCfgData::m_iCfgID); }
};

TEST_F(Interpreter, TheGateSaysWhyItRefuses) {
    SkillCfgData skill = record();
    skill.m_bIsActive = false;
    EXPECT_EQ(fire(skill), DoSkillError::NotActive);

    skill = record(idOf(Skill_IDs::Death_03));
    EXPECT_EQ(fire(skill), DoSkillError::Death03Error);

    skill = record();
    skill.m_iInitLimit = SkillInitType::Once;
    parser().m_bUserSetFail = true;
    // The refused run still uses up the single permitted one, which is why the same record answers
    // InitOnce next.
    EXPECT_EQ(fire(skill), DoSkillError::UserSetFail);
    EXPECT_EQ(fire(skill), DoSkillError::InitOnce);

    skill = record();
    skill.m_CallType = SkillCallType::RealTime;
    // A real-time skill isn't run by this passive call, hence 0, until its anti-init type asks for
    // it.
    EXPECT_EQ(parser().DoPassiveSkill(skill, false), 0);
    skill.m_iAntiInitType = SkillAntiInitType::AntiInitRealTime;
    EXPECT_EQ(parser().DoPassiveSkill(skill, false), 1);

    skill = record();
    skill.m_iInitLimit = SkillInitType::PerWave;
    EXPECT_EQ(fire(skill), DoSkillError::Success);
    EXPECT_EQ(fire(skill), DoSkillError::PerWave);
    killWave();
    SkillCfgData attack = hit(Target::AllMonsteres);
    EXPECT_EQ(fire(attack), DoSkillError::NoneMonster);
    // The button has begun its cool-down, so a tap between two waves is kept for the next.
    const auto mainSkill = [&] {
        // The lambda returns a copy, so every call gives a fresh snapshot of the main skill. A
        // snapshot kept from before the tap would not show the new release time.
        return *std::ranges::find_if(hero().m_HeroSkills, [&](const SkillCfgData& own) {
            return own.m_bIsActive && own.m_iCfgID == hero().mainSkillId();
        });
    };
    const float releasedBefore = mainSkill().m_fPasstime;
    tapMainSkill();
    run(1);
    // The tap stays pending while there is no monster. The next wave has to use it up and stamp a
    // new release time.
    EXPECT_TRUE(parser().m_bCanRelase);
    awaitWave();
    EXPECT_FALSE(parser().m_bCanRelase);
    EXPECT_NE(mainSkill().m_fPasstime, releasedBefore);
    // Same record as the one refused with PerWave above: the new wave has made it usable again.
    EXPECT_EQ(fire(skill), DoSkillError::Success);
}

TEST_F(Interpreter, CoolDownsAndAnimationsHoldBackAllButThePlayer) {
    SkillCfgData first = record();
    first.m_fCoolDown = 10;
    first.m_bHasCoolDown = true;
    // Both copies are made before first gets its animation, so only first has one, and each record
    // keeps its own cool-down.
    SkillCfgData second = first;
    SkillCfgData tapped = first;
    tapped.m_bIsClicktoUse = true;
    first.m_iAnimationID = idOf(Skill_IDs::Ivan_EagleEye);

    EXPECT_EQ(fire(first), DoSkillError::Success);
    EXPECT_EQ(fire(first), DoSkillError::ErrorCD);
    // The second record has not been released yet, so its cool-down can't be the reason. The
    // running animation of the first holds it back.
    EXPECT_EQ(fire(second), DoSkillError::DoingAnim);
    run(first.m_fRealAnimLen + 0.1f);
    // At one in a million the roll fails for practical purposes, with no need to control the
    // random numbers.
    second.m_fRate = 1e-6f;
    EXPECT_EQ(fire(second), DoSkillError::NotRate);
    EXPECT_EQ(fire(second), DoSkillError::ErrorCD) << "a failed roll is spent";

    run(10);
    EXPECT_EQ(fire(first), DoSkillError::Success);
    EXPECT_EQ(fire(tapped), DoSkillError::Success);
    // Passes again at once despite a cool-down of 10, since a tapped record is not held back by
    // it. The hero's m_bDontUseSkill below stops even a tap.
    EXPECT_EQ(fire(tapped), DoSkillError::Success);
    hero().m_bDontUseSkill = true;
    EXPECT_EQ(fire(tapped), DoSkillError::DontUseSkill);
}

TEST_F(Interpreter, OneTapReleasesAllDoingsAndTheHurtTypePicksAmongThem) {
    using enum SkillHurtType;
    // The numbers are running totals after the first, second and third doing. One type posts every
    // time, one only at the first doing and one only at the last.
    const std::pair<SkillHurtType, std::vector<std::size_t>> cases[] = {
        {SHurtType_Per, {1, 2, 3}}, {SHurtType_StillTime, {1, 1, 1}}, {SHurtType_TotalCounts, {0, 0, 1}}};
    for (const auto& [type, postedSoFar] : cases) {
        SkillCfgData skill = record();
        skill.m_bIsClicktoUse = true;
        skill.m_iDoTimes = 3;
        skill.m_iHurtType = type;
        messages.clear();
        // Three doings complete a tap and a fourth returns 0, so the release flag has to be set
        // afresh for each type.
        parser().m_bCanRelase = true;
        for (int doing = 1; doing <= 3; ++doing) {
            EXPECT_EQ(parser().DoReleaseSkill(skill, false), doing);
            EXPECT_EQ(messages.size(), postedSoFar.at(doing - 1));
        }
        EXPECT_EQ(parser().DoReleaseSkill(skill, false), 0);
    }
}

TEST_F(Interpreter, SelectsByTargetType) {
    hero(2).setHp(1);
    hero(0).setHp(hero(0).maxHp() / 2);
    // Uses a selection of its own, not the parser's, and reads only as many entries as
    // iOurSideCount declares.
    const auto slots = [&](Target type) {
        SkillTargetParam selection;
        parser().DetectGetTarget(hit(type), selection);
        std::vector<int> found;
        for (int i = 0; i < selection.iOurSideCount; ++i) {
            found.push_back(selection.listHeroes.at(i)->m_iHeroIdx);
        }
        return found;
    };
    using testing::ElementsAre;
    EXPECT_THAT(slots(Target::LowHPHero), ElementsAre(2));
    // Slots 1, 3 and 4 are all at full health, and the first of them wins the tie.
    EXPECT_THAT(slots(Target::HighHPHero), ElementsAre(1));
    // Only slot 3 stays alive. The expectations below thus show which types still include the
    // fallen: OurSideNotSelf and AllHeroes do, OneHero does not.
    for (const std::size_t slot : {0, 1, 2, 4}) {
        fell(hero(slot));
    }
    EXPECT_THAT(slots(Target::OurSideNotSelf), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(slots(Target::AllOurDead), ElementsAre(0, 1, 2, 4));
    EXPECT_THAT(slots(Target::AllHeroes), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(slots(Target::OneHero), ElementsAre(3));
    fell(hero(3));
    EXPECT_THAT(slots(Target::OneofOurSide), ElementsAre());
}

TEST_F(Interpreter, ConditionsAndTheirRelations) {
    using enum SkillConditionRelation;
    // At half health yes holds and no fails, as 0.5 lies below 0.6. Just one monster is stunned,
    // so a condition on all monsters can be told from one on a single monster.
    hero().setHp(hero().maxHp() / 2);
    monster().state(LowStateType::Stun).bIsStateOn = true;
    hero().m_StateList[idOf(LowStateType::Damp)].bIsStateOn = true;
    const UseCondition yes{.m_iCondition = When::HeroHPLessThan, .m_fPrama = 0.6f};
    const UseCondition no{.m_iCondition = When::HeroHPMoreThan, .m_fPrama = 0.6f};
    // SNON allows no second condition: the first two rows fail although yes holds. SNot wants the
    // first met and the second unmet. A condition on a group must hold for each member, so one
    // hero at half health is not enough for AllOurSide, while the empty group of the dead passes.
    const std::tuple<UseCondition, SkillConditionRelation, UseCondition, bool> cases[] = {
        {{}, SNON, yes, false},
        {yes, SNON, yes, false},
        {yes, SAnd, no, false},
        {no, SOr, yes, true},
        {yes, SNot, no, true},
        {yes, SNot, yes, false},
        {{.m_iWho = Target::AllOurSide, .m_iCondition = When::HeroHPLessThan, .m_fPrama = 0.6f}, SNON, {}, false},
        {{.m_iWho = Target::AllMonsteres, .m_iCondition = When::HeroHPLessThan, .m_fPrama = 2}, SNON, {}, false},
        {{.m_iWho = Target::AllOurDead, .m_iCondition = When::ShieldAmount}, SNON, {}, true},
        {{.m_iWho = Target::AllMonsteres, .m_iCondition = When::InStun}, SNON, {}, false},
        {{.m_iCondition = When::InDebuff}, SNON, {}, true},
        {{.m_iCondition = When::InRage}, SNON, {}, false},
        {{.m_iCondition = When::MonsterHPMoreThan, .m_fPrama = 0.9f}, SNON, {}, true},
        {{.m_iCondition = When::AttackCount}, SNON, {}, false},
        {{.m_iCondition = When::InFightBossTime}, SNON, {}, false},
    };
    int index = 0;
    for (const auto& [first, relation, second, met] : cases) {
        SkillCfgData skill = record();
        std::tie(skill.m_Condition1, skill.m_iConditionRelation, skill.m_Condition2) =
            std::tie(first, relation, second);
        EXPECT_EQ(posts(skill), met ? 1U : 0U) << "case " << index;
        ++index;
    }
}

TEST_F(Interpreter, AConsumedConditionFiresExactlyOnce) {
    SkillCfgData reborn = record();
    reborn.m_Condition1.m_iCondition = When::HeroReborn;
    hero().m_HeroSkillFlag.bHeroReborn = true;
    // The first run takes the flag with it, so the second finds nothing to react to.
    EXPECT_EQ(posts(reborn), 1U);
    EXPECT_EQ(posts(reborn), 0U);

    SkillCfgData follower = record();
    follower.m_Condition1.m_iCondition = When::AfterSkill;
    // The follower has to be registered first, otherwise the leader's release would go unnoticed.
    // One release then opens it for one run.
    parser().InitSkillWatchList({follower});
    EXPECT_EQ(posts(follower), 0U);
    SkillCfgData leader = record(778);
    leader.m_fCoolDown = 5;
    fire(leader);
    EXPECT_EQ(posts(follower), 1U);
    EXPECT_EQ(posts(follower), 0U);
}

TEST_F(Interpreter, UseSkillCountHoldsAtEveryNthRelease) {
    SkillCfgData skill = record();
    skill.m_bIsClicktoUse = true;
    skill.m_fCoolDown = 5;
    skill.m_Condition1 = {.m_iWatchSkillID = 778, .m_iCondition = When::UseSkillCount, .m_fPrama = 2};
    EXPECT_EQ(posts(skill), 0U) << "not watched yet";
    parser().InitSkillWatchList({skill});
    // With m_fPrama at 2, the first release only counts and the second posts. The next pair
    // repeats this, so the count goes on past the first success.
    for (const std::size_t posted : {0, 1, 0, 1}) {
        EXPECT_EQ(posts(skill), posted);
    }
}

TEST_F(Interpreter, LimitOnceIsUndoneOnEveryTargetAndMatchOnceRearms) {
    SkillCfgData limited = record();
    limited.m_iTargetType = Target::AllOurSide;
    limited.m_Condition1 = {.m_iCondition = When::HeroHPMoreThan, .m_fPrama = 0.5f};
    // Copied while both records still share target and condition. A percent of 0 keeps its
    // messages from changing power, and its own m_iCfgID tells it apart from limited.
    SkillCfgData matched = limited;
    matched.m_iInitLimit = SkillInitType::MatchOnce;
    matched.m_fPercent = 0;
    matched.m_iCfgID = 778;
    limited.m_iInitLimit = SkillInitType::LimitOnce;
    limited.m_iResetType = SkillResetType::FalseCondition;

    // The second round shows that both records work again once the condition has been false in
    // between.
    for (int round = 0; round < 2; ++round) {
        hero().setHp(hero().maxHp());
        // Two runs in a row add up to 5, one message per hero, so the repeat posts nothing. The
        // order in which the two calls are evaluated doesn't matter for the sum.
        EXPECT_EQ(posts(limited) + posts(limited), 5U);
        EXPECT_EQ(posts(matched) + posts(matched), 5U);
        // The base of 1 plus a bonus of 1. A bonus given twice would read 3.
        EXPECT_FLOAT_EQ(power(hero(4)), 2);
        hero().setHp(1);
        // Now the condition is false, and the five messages take the bonus back from every target,
        // again only once.
        EXPECT_EQ(posts(limited) + posts(limited), 5U);
        EXPECT_EQ(posts(matched), 0U);
        EXPECT_FLOAT_EQ(power(hero(4)), 1);
    }
}

TEST_F(Interpreter, TargetsThatAreNoLongerThereAreSkipped) {
    SkillTargetParam& selection = parser().m_TargetParam;
    SkillCfgData skill = record();
    skill.m_iTargetType = Target::AllOurSide;
    parser().DetectGetTarget(skill, selection);
    ASSERT_EQ(selection.iOurSideCount, 5);
    // One entry becomes null and the last is removed, while the count still says 5. Entries 0, 2
    // and 3 remain, hence three messages.
    selection.listHeroes.at(1) = nullptr;
    selection.listHeroes.pop_back();
    messages.clear();
    parser().SkillEffectMsgNew(skill, SkillUseForType::SProperty, 1, 1);
    EXPECT_EQ(messages.size(), 3U);
}

TEST_F(Interpreter, AKillThatRunsAnotherSkillDoesNotRedirectTheRestOfTheBlow) {
    give(SkillCarrier::Legend, 60003, 1);
    run(0.2f);
    SkillCfgData skill = hit(Target::AllMonsteres);
    // Makes every blow deadly, so the first kill happens while other monsters of the same
    // selection are still to be hit.
    skill.m_fPercent = kMonsterHp;
    fire(skill);
    EXPECT_EQ(countMonsters([](const Monster& monster) { return monster.m_bDead; }), 5);
}

TEST_F(Interpreter, HitsCarryTheirLandingTimeAndKind) {
    // The records differ only in their id, so delay and kind must come from it. The last two ids
    // differ in one digit and have different delays, so the whole id counts.
    const std::tuple<int, float, bool, bool> cases[] = {
        {777, 0, true, false},          {10503, 2.2f, true, true},   {60013, 0.6f, false, false},
        {102020103, 1.3f, true, false}, {102020104, 0, true, false},
    };
    for (const auto& [id, delay, bySkill, canIgnore] : cases) {
        SkillCfgData skill = hit(Target::HighHPMonster, id);
        ASSERT_EQ(posts(skill), 1U);
        const EventParams& sent = messages[0].Params;
        EXPECT_EQ(std::tie(sent.delay, sent.bySkill, sent.canIgnore), std::tie(delay, bySkill, canIgnore)) << id;
    }
}

TEST_F(Interpreter, ImprovementsReplaceTheirOwnShareInsteadOfPilingUp) {
    const int rain = idOf(Skill_IDs::Ivan_DanMu);
    const int wolf = idOf(Skill_IDs::Ivan_Wolf);
    // A copy, not a reference, since the live record changes below and the expectations need the
    // configured figures.
    const SkillCfgData configured = own(rain);
    const float wolfCoolDown = own(wolf).m_fCoolDown;
    // Each improvement is given twice. A quarter off must still leave 0.75 of the cool-down;
    // adding up would leave 0.5.
    for (int time = 0; time < 2; ++time) {
        hero().HandleImproveSkill(improvement(SkillEID_Gain::ReduceSkillCD, -1, 0.25f));
        hero().HandleImproveSkill(improvement(SkillEID_Gain::AddSkillCount, rain, 0, 2));
        hero().HandleImproveSkill(improvement(SkillEID_Gain::SkillSetAddPercent, 102020100, 0.5f));
    }
    EXPECT_FLOAT_EQ(own(rain).m_fCoolDown, 0.75f * configured.m_fCoolDown);
    EXPECT_EQ(own(rain).m_iDoTimes, configured.m_iDoTimes + 2);
    EXPECT_FLOAT_EQ(own(wolf).subSkills()[1].m_fCoolDown, 0.75f * wolfCoolDown);
    EXPECT_EQ(own(wolf).subSkills()[0].m_fAddPercent, 0.5f);
    // The set id must reach the first sub-skill alone, so neither the skill itself nor its second
    // sub-skill may carry a bonus.
    EXPECT_EQ(own(wolf).m_fAddPercent + own(wolf).subSkills()[1].m_fAddPercent, 0);

    // A passing cut counts from the configured cool-down, and its end leaves the lasting one.
    for (const auto& [cut, left] : {std::pair(0.6f, 0.4f), {0.6f, 0.4f}, {0.0f, 0.75f}, {1.0f, 0.0f}, {0.0f, 0.75f}}) {
        hero().DirectChgSkillWarp(improvement(SkillEID_Gain::ReduceSkillCD, rain, cut), SkillChange::CoolDown);
        EXPECT_FLOAT_EQ(own(rain).m_fCoolDown, left * configured.m_fCoolDown);
    }
}

TEST_F(Interpreter, ExtraRoundsReachOnlySubSkillsThatRunInRounds) {
    const int wolf = idOf(Skill_IDs::Ivan_Wolf);
    // Rounds of a sub-skill before and after two extra rounds for its skill.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 3}};
    const std::span<SkillCfgData> parts = own(wolf).subSkills();
    ASSERT_GE(parts.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        parts[i].m_iDoTimes = cases[i].first;
    }
    const int rounds = own(wolf).m_iDoTimes;
    hero().HandleImproveSkill(improvement(SkillEID_Gain::AddSkillCount, wolf, 0, 2));
    EXPECT_EQ(own(wolf).m_iDoTimes, rounds + 2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(parts[i].m_iDoTimes, cases[i].second) << "from " << cases[i].first;
        // The added rounds are also noted on their own: 0 for the first sub-skill and 2 for the
        // second.
        EXPECT_EQ(parts[i].m_iAddDoTimes, cases[i].second - cases[i].first);
    }
}

TEST_F(Interpreter, TheEmeraldRechargesTheButtonOnlyAfterTheMainSkill) {
    std::vector<float> cuts;
    UIEventMessage::AddListenr(UIEvent::UIGanePanel_ReduceCD, static_cast<Arena*>(this),
                               [&](const CooldownCut& cut) { cuts.push_back(cut.seconds); });
    SkillCfgData recharge = improvement(SkillEID_Gain::TempSpeedUpSkillCD, -1, 0.5f);
    hero().HandleImproveSkill(recharge);
    EXPECT_THAT(cuts, testing::IsEmpty()) << "never released";

    // Any ordinary time will do here: it marks the main skill as released, which the first attempt
    // lacked.
    own(hero().mainSkillId()).m_fPasstime = 1000;
    recharge.m_iSkillID = idOf(GemSkillIDs::Lv02);
    hero().HandleImproveSkill(recharge);
    // Without this id the call before has no effect. With it the cut is accepted, but it reaches
    // the button only after a delay, so the list is still empty right afterwards.
    recharge.m_iRealTimeTakerID = hero().mainSkillId();
    hero().HandleImproveSkill(recharge);
    EXPECT_THAT(cuts, testing::IsEmpty());
    run(2.1f);
    // Exactly one cut of half the cool-down, for example 10 seconds out of 20. A second entry
    // would mean that the call without the id had counted too.
    EXPECT_THAT(cuts, testing::ElementsAre(own(hero().mainSkillId()).m_fCoolDown / 2));
}

TEST_F(Interpreter, GearKeepsItsCoolDownThroughTakingOffAndUpgrading) {
    constexpr int kFrostbrand = idOf(LegendSkillIDs::BingShuangJian);
    give(SkillCarrier::Legend, kFrostbrand, 1);
    run(1);
    strip();
    give(SkillCarrier::Legend, kFrostbrand, 1);
    run(1);
    give(SkillCarrier::Legend, kFrostbrand, 2);
    run(1);
    // The gear is put on three times but adds its state once, so neither taking it off nor
    // upgrading it may restart the cool-down.
    EXPECT_EQ(heard(EVENT_TARN::ON_MONSTER_AddState).size(), 1U);
    // The upgrade has to replace the level 1 entry rather than stand beside it.
    ASSERT_EQ(hero().m_Legend->m_UpdateSkills.size(), 1U);
    EXPECT_EQ(hero().m_Legend->m_UpdateSkills[0].m_iLv, 2);

    hero().m_Legend->OnUsingSkills({record()});
    EXPECT_EQ(hero().m_Legend->m_UpdateSkills.size(), 1U) << "a skill that the table lacks is refused";
}

TEST_F(Interpreter, GearThatAsksToBeCheckedAgainIsGivenAfreshAndNeverPilesUp) {
    SkillCfgData skill = record();
    skill.m_iInitLimit = SkillInitType::Once;
    skill.m_iSummation = SkillSummation::Multi;
    skill.m_iChkOnLvUp = SkillReCheckOnLvUp::CheckOnLvUp;
    skill.m_Condition1.m_iCondition = When::AllHeroesAlive;
    // Placed directly in the gear's list, because a made-up id handed to OnUsingSkills would be
    // refused.
    hero().m_Legend->m_UpdateSkills = {skill};
    run(0.5f);
    EXPECT_GT(messages.size(), 1U);
    // Several messages went out, yet the bonus counts once: 1 plus 1, even though the record asks
    // for Multi.
    EXPECT_FLOAT_EQ(power(hero()), 2);
    // One fallen hero breaks AllHeroesAlive, and the bonus must be gone shortly afterwards.
    fell(hero(1));
    run(0.1f);
    EXPECT_FLOAT_EQ(power(hero()), 1);
}

TEST_F(Interpreter, GearWorksAgainAfterASwapEvenWithinOneFrame) {
    give(SkillCarrier::Holy, idOf(HolySkill::ShiWangDun), 1);
    run(1);
    const float guard = hero().m_HeroData.m_fReduceHurt;
    ASSERT_GT(guard, 0);

    const auto stranger = playerCache().findHero(idOf(HeroIDs::Tang));
    // The stranger wears the same gear, so it passes from one wearer to the other instead of
    // disappearing with the first.
    stranger->m_HalidonSkillList = playerCache().findHero(idOf(HeroIDs::Ivan))->m_HalidonSkillList;
    HeroManager::Instance().ChangeHero(idOf(HeroIDs::Ivan), stranger);
    // Follows the first swap with no run in between, so taking the gear off and putting it on
    // again fall into the same frame.
    HeroManager::Instance().ChangeHero(idOf(HeroIDs::Tang), playerCache().findHero(idOf(HeroIDs::Ivan)));
    run(1);
    // The hero is looked up anew, because a swap may have put another object in his place. His
    // guard must match the value from before, neither lost nor doubled.
    EXPECT_EQ(HeroManager::Instance().GetUsingHeroByID(idOf(HeroIDs::Ivan))->m_HeroData.m_fReduceHurt, guard);
    EXPECT_TRUE(GameCtrl::Instance().m_UsingHolyDict.contains(idOf(HolySkill::ShiWangDun)));
}

} // namespace
} // namespace game
