/*
 * Puts one skill on a leader in the arena and measures what it does against the numbers in its
 * description. Constructing a Trial picks the leader and records the base damage before the skill
 * is given, so later measurements are multiples of an unaided hit. A check reads its expected
 * numbers with said() or written(), then hands them to an expect method, which performs the action
 * and steps the arena until the effect shows or time runs out. The timed checks go on past the
 * promised end, so an effect that lasts too long fails as well.
 */
#include "trial.h"

#include "engine/engine.h"
#include "game/config/language/language_manager.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

constexpr float kStatTolerance = 1e-3f;
constexpr float kTimeTolerance = 0.25f;

int leaderFor(SkillCarrier carrier, int id) {
    // Ivar can use all gear; a hero skill's id begins with its hero's.
    return carrier == SkillCarrier::Hero ? std::stoi(std::to_string(id).substr(0, 3)) : idOf(HeroIDs::Ivan);
}

} // namespace

float power(const Hero& hero) {
    // The star multiplier is divided out along with the base damage, so 1 means no bonus and 1.5
    // means half as much again.
    return hero.GetTotalHurt(false) / (hero.m_Backup_HeroData.m_fHurt * hero.m_HeroData.m_fCurStarMulti);
}

float haste(const Hero& hero) {
    // The attack rate falls as attacks get faster: a rate of 0.8 against a base of 1 gives a haste
    // of 0.2.
    return 1 - hero.m_HeroData.m_fAttackRate / hero.m_Backup_HeroData.m_fAttackRate;
}

float health(const Hero& hero) {
    return hero.hpFraction();
}

float vigour(const Hero& hero) {
    return hero.maxHp() / (hero.m_Backup_HeroData.m_BaseData.m_fMaxHP * hero.m_HeroData.m_fCurStarMulti);
}

Stat stat(float HeroMoreData::*member) {
    return [member](const Hero& hero) { return hero.m_HeroData.*member; };
}

// The Arena base is built before the members, so hero() already exists when damage is read.
Trial::Trial(SkillCarrier carrier, int id, int level)
    : Arena(leaderFor(carrier, id)), carrier(carrier), id(id), level(level), damage(hero().GetTotalHurt(false)) {}

std::string Trial::description() const {
    return LanguageManager::Instance().GetDesc(id).m_Desc;
}

float Trial::said(const std::string& word, int group) const {
    // Sub-skill keys are built from the parent's id: group 1 of skill 10101 is 10101 * 10000 + 100
    // = 101010100. Artifacts use a factor of 1000 instead.
    const int key = group == 0 ? id : id * (carrier == SkillCarrier::Artifact ? 1000 : 10000) + group * 100;
    EXPECT_THAT(description(), testing::HasSubstr(fmt::format("<${}.{}$>", key, word)));
    const SkillDescTable numbers = CfgSkillDataCache::Instance().GetSkillDescByID(carrier, id, level);
    // The description table holds percentages as whole numbers, so 25 becomes 0.25; times and
    // counts pass through unchanged.
    const bool inPercent = word.ends_with("Percent") || word.ends_with("Rate");
    return CfgSkillDataCache::GetDescEntryValue(numbers, key, word) / (inPercent ? 100 : 1);
}

float Trial::written(float number, const std::string& unit) const {
    // Formatting with "g" drops trailing zeros, so 25 is looked for as "25%" and 2.5 as "2.5%".
    EXPECT_THAT(description(), testing::HasSubstr(fmt::format("{:g}{}", number, unit)));
    return unit == "%" ? number / 100 : number;
}

SkillCfgData Trial::row(int id) const {
    return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Hero, id, 1);
}

SkillCfgData& Trial::live(int id) const {
    return hero().m_HeroSkills.at(CfgSkillDataCache::GetActiveSkillIndexByID(hero().m_HeroSkills, id));
}

void Trial::use() {
    give(carrier, id, level);
    if (id == hero().mainSkillId()) {
        tapMainSkill();
    }
}

void Trial::equip() {
    use();
    run(0.3f);
}

void Trial::arm() {
    // Cleared before the skill is given, so that anything it sets off while being equipped counts
    // against it.
    messages.clear();
    equip();
    run(1);
    EXPECT_EQ(messages.size(), 0U) << "it did not wait for its trigger";
}

void Trial::repeat(const Action& action, const std::function<bool()>& happened) {
    // The condition is tested before each try, so an action whose result is already there is not
    // run at all. With 200 tries a 5% chance fails to come off about once in 28,000 runs.
    for (int tries = 0; tries < 200 && !happened(); ++tries) {
        action();
    }
    EXPECT_TRUE(happened()) << "the chance never came off";
}

void Trial::expectHits(int monsters, float multiple) {
    // The total loss is compared, so a monster hit once too often stops counting. With a damage of
    // 200, a loss of 500 matches a multiple of 2.5.
    const auto hit = [&](const Monster& monster) { return std::abs(lost(monster) / damage - multiple) < 0.01f; };
    EXPECT_TRUE(runUntil([&] { return countMonsters(hit) == monsters; }))
        << countMonsters(hit) << " of " << monsters << " lost " << multiple << "; the first "
        << lost(monster()) / damage;
}

void Trial::expectState(int monsters, LowStateType state, float seconds) {
    const auto affected = [&] { return countMonsters([&](const Monster& monster) { return monster.isIn(state); }); };
    runUntil([&] { return affected() > 0; });
    // Counted at the moment the first monster is affected, so all of them have to enter the state
    // together.
    EXPECT_EQ(affected(), monsters);
    const float start = engine::time().now();
    runUntil([&] { return affected() == 0; }, seconds + 1);
    EXPECT_NEAR(engine::time().now() - start, seconds, kTimeTolerance);
}

void Trial::expectGain(const Stat& number, float gain, const Action& action, const Hero* of) {
    const Hero& whom = of ? *of : hero();
    // Read before the action, since the action itself may already change the number. A promised
    // gain of 0 also works: the wait runs out and nothing may have moved.
    const float before = number(whom);
    action();
    runUntil([&] { return std::abs(number(whom) - before) > kStatTolerance; });
    EXPECT_NEAR(number(whom) - before, gain, kStatTolerance);
}

void Trial::expectBuff(const Stat& number, float gain, float seconds, const Action& action, const Hero* of) {
    const Hero& whom = of ? *of : hero();
    const float before = number(whom);
    expectGain(number, gain, action, of);
    // Timing starts when the gain is first seen, not when the action began, so a delay before the
    // effect is not counted in its length.
    const float start = engine::time().now();
    runUntil([&] { return std::abs(number(whom) - before) < kStatTolerance; }, seconds + 1);
    EXPECT_NEAR(engine::time().now() - start, seconds, kTimeTolerance);
}

void Trial::expectRegeneration(Hero& hero, float share, float seconds, const Action& action) {
    // Starting at a tenth leaves room to heal. A share of 0.05 for 5 seconds ends at 0.35, and
    // (0.35 - 0.1) / 0.05 gives back 5; a promise of more than 0.9 in all would be cut off by full
    // health.
    hero.setHp(hero.maxHp() / 10);
    action();
    run(seconds + 3);
    EXPECT_NEAR((health(hero) - 0.1f) / share, seconds, 0.6f);
}

void Trial::expectGold(float bounties, const Action& action) {
    float paid = 0;
    float bounty = 0;
    repeat(
        [&] {
            // Let the coins of earlier kills arrive first.
            run(6);
            if (m_monsters.empty()) {
                awaitWave();
            }
            // Noted before the action, which may kill the monster that carries the bounty.
            bounty = monster().m_MonsterData.m_fCoins;
            const float before = playerCache().m_fCurGold;
            action();
            paid = playerCache().m_fCurGold - before;
        },
        [&] { return paid > 0; });
    EXPECT_NEAR(paid / bounty, bounties, 0.01f);
}

float Trial::nextAttack() {
    messages.clear();
    attack();
    float dealt = 0;
    runUntil([&] {
        for (const CBaseEvent& hit : heard(EVENT_TARN::ON_MONSTER_Hit)) {
            // Hits dealt by skills are passed over, so a proc that lands first is not taken for
            // the attack. If no plain hit arrives in time the result is 0.
            dealt = hit.Params.bySkill ? dealt : hit.Params.damage;
        }
        return dealt > 0;
    });
    return dealt / damage;
}

} // namespace game
