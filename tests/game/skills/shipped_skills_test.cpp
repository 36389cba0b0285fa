// Plays every shipped skill in the real battle scene.
#include "game/skills/cfg_skill_data_cache.h"
#include "support/state_rig.h"
#include "trial.h"

#include <fmt/core.h>

#include <set>

namespace game {
namespace {

// An id listed in heroPromises() counts as a hero's whatever its number, and the ranges sort the
// rest: below 50000 is a monster's, 50000 to 59999 holy, 60000 to 299999 legend, 300000 to 399999
// a suit, and 400000 upwards an artifact. Gear numbered outside its range would be looked up under
// the wrong carrier.
SkillCarrier carrierOf(int id) {
    if (heroPromises().contains(id)) {
        return SkillCarrier::Hero;
    }
    if (id >= 300000) {
        return id >= 400000 ? SkillCarrier::Artifact : SkillCarrier::Suit;
    }
    return id >= 60000 ? SkillCarrier::Legend : id >= 50000 ? SkillCarrier::Holy : SkillCarrier::Monster;
}

// The maximum comes from the level 1 row, so that row's m_iMaxLv decides which last level gets
// tested.
int topLevel(int id) {
    return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(carrierOf(id), id, 1).m_iMaxLv;
}

std::set<int> promisedSkills() {
    std::set<int> ids;
    for (const Promises* promises : {&heroPromises(), &gearPromises()}) {
        for (const auto& [id, check] : *promises) {
            ids.insert(id);
        }
    }
    return ids;
}

// Works by exclusion: carrierOf() puts each id below 50000 that is not a hero's under Monster, so
// what remains is gear numbered 50000 or more.
std::set<int> promisedGear() {
    std::set<int> ids = promisedSkills();
    std::erase_if(ids,
                  [](int id) { return carrierOf(id) == SkillCarrier::Hero || carrierOf(id) == SkillCarrier::Monster; });
    return ids;
}

/// Everything about the party that gear can change for good.
std::map<std::string, float> lastingNumbers(const Arena& arena) {
    // Keys join the hero's id and the number's name, as in "101 damage", so heroes do not
    // overwrite each other and two snapshots can be compared key by key.
    std::map<std::string, float> numbers;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const Hero& hero = arena.hero(slot);
        const auto note = [&](std::string_view name, float value) {
            numbers[fmt::format("{} {}", hero.m_iHeroID, name)] = value;
        };
// The member's own spelling becomes the key, so a failure names the field that was left changed.
#define NOTE(member) note(#member, hero.m_HeroData.member)
        NOTE(m_BaseData.m_fMaxHP), NOTE(m_fAttackRate), NOTE(m_fCritHurtRate), NOTE(m_fRebornCD), NOTE(m_fBeTargetRate);
        NOTE(m_fMoreGoldRate), NOTE(m_fReduceHurt), NOTE(m_fReduceMagicHurt), NOTE(m_fTempReduceHurtResetOnReborn);
        NOTE(m_fAttackFeedback), NOTE(m_fAtkFeedbackByMaxHP), NOTE(m_fSuckBlood), NOTE(m_fLegendSkillHurtSuckBlood);
        NOTE(m_fSkillShieldMax), NOTE(m_fKillGetGoldRate), NOTE(m_fKillGetGoldPercent), NOTE(m_fLegendKillRewardRate);
        NOTE(m_fAddKillReward), NOTE(m_fLegendHurtLaterRate), NOTE(m_fLegendKillToNonHurtRate),
            NOTE(m_fLegendAirShield);
        NOTE(m_fLegendLordsAngerTime), NOTE(m_fLegendHurtToLiveClick), NOTE(m_fLegendHurtToDeadClick);
#undef NOTE
        note("damage", power(hero));
        note("crit", hero.GetTotalCritRate());
        // Wounds are cut off here because they are not gear's doing: 0.7 is noted as 1, while 1.2
        // stays 1.2.
        note("health above the maximum", std::max(health(hero), 1.0f));
        note("extra attacks", hero.m_DictPropertyAdded.GetHeroValue(idOf(SkillEID_Attack::MoreAtk)).fTotalAddPercent);
        note("skill damage", hero.m_DictSkillImprove.GetHeroValue(idOf(SkillEID_Gain::AddSkillHurt)).fTotalAddPercent);
        note("cool-down", hero.m_HeroSkills.at(0).m_fCoolDown);
        note("mantle", hero.m_Holy509Percent);
        note("pagoda", hero.m_iHoly501GetKilledAtkPercent);
        note("bans", static_cast<float>(hero.m_bDontUseSkill + hero.m_bDontFreeze + hero.m_bDontSlow));
    }
    return numbers;
}

class ShippedSkill : public testing::TestWithParam<int> {};
class ShippedGear : public testing::TestWithParam<int> {};

TEST(ShippedSkills, AllHaveTheirPromiseChecked) {
    support::StateRig rig;
    rig.start();
    std::set<int> shipped;
    // Walks the carriers by their numeric values, so a carrier placed outside Hero to Equip in the
    // enum would not be checked.
    for (int carrier = idOf(SkillCarrier::Hero); carrier <= idOf(SkillCarrier::Equip); ++carrier) {
        for (const SkillCfgData& row : CfgSkillDataCache::Instance().SkillPrtTo(static_cast<SkillCarrier>(carrier))) {
            if (!row.isSubSkill()) {
                shipped.insert(row.m_iSkillID);
            }
        }
    }
    // Equality works both ways: a shipped skill without a check fails, and so does a check whose
    // skill is no longer in the tables.
    EXPECT_EQ(shipped, promisedSkills());
}

TEST_P(ShippedSkill, KeepsItsPromiseAtItsFirstAndLastLevel) {
    const int id = GetParam();
    const auto check = heroPromises().contains(id) ? heroPromises().at(id) : gearPromises().at(id);
    // With a top level of 5 the loop runs 1, 5 and then ends on 0; with a top level of 1 it runs
    // once. Each pass builds a new Trial, so nothing learnt at one level carries over.
    for (int level = 1; level != 0;) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Trial trial(carrierOf(id), id, level);
        check(trial);
        level = level < topLevel(id) ? topLevel(id) : 0;
    }
}

TEST_P(ShippedGear, LeavesThePartyAsItWasWhenTakenOff) {
    const int id = GetParam();
    Arena arena(idOf(HeroIDs::Ivan));
    const auto before = lastingNumbers(arena);

    // Twice, since gear that comes back is not read from the table again.
    std::vector<std::map<std::string, float>> worn;
    for (int round = 0; round < 2; ++round) {
        arena.give(carrierOf(id), id, topLevel(id));
        arena.run(5);
        worn.push_back(lastingNumbers(arena));
        // Attacking, being struck and killing give gear that waits for such events a chance to act
        // before it comes off.
        arena.attack(2);
        arena.strike(arena.hero(), 0.3f);
        arena.kill();
        arena.run(0.1f);
        arena.hero().setHp(arena.hero().maxHp());
        arena.strip();
        // Effects that were started with the gear on get ten seconds to run out before the
        // comparison.
        arena.run(10);
        for (const auto& [name, value] : lastingNumbers(arena)) {
            EXPECT_NEAR(value, before.at(name), 1e-3f) << name;
        }
    }
    // A bonus applied once more on the second round shows here, for example as 1.5 against 1.25.
    for (const auto& [name, value] : worn[1]) {
        EXPECT_NEAR(value, worn[0].at(name), 1e-3f) << name << " when worn again";
    }
}

// Each test's name ends in the bare skill id, so a filter can pick out one skill.
INSTANTIATE_TEST_SUITE_P(All, ShippedSkill, testing::ValuesIn(promisedSkills()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(All, ShippedGear, testing::ValuesIn(promisedGear()), testing::PrintToStringParamName());

} // namespace
} // namespace game
