// One shipped skill at one level in the arena, with the checks that its promises are written in.
#pragma once

#include "arena.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace game {

/// One number of a fighting hero.
using Stat = std::function<float(const Hero&)>;
using Stats = HeroMoreData;
using Action = std::function<void()>;

/// An attack's damage varies by less than this share either way.
constexpr float kSwing = 0.065f;

/// Damage and attack speed as multiples of the hero's base values.
float power(const Hero& hero);
float haste(const Hero& hero);
float health(const Hero& hero);
/// Maximum health as a multiple of the base value.
float vigour(const Hero& hero);
Stat stat(float HeroMoreData::*member);

class Trial : public Arena {
public:
    Trial(SkillCarrier carrier, int id, int level);

    /// A number that the description quotes, percents as fractions; `group` names a sub-skill. Fails if it does not.
    float said(const std::string& word, int group = 0) const;
    float percent(int group = 0) const { return said("fPercent", group); }
    float duration(int group = 0) const { return said("fStillTime", group); }
    /// The same for a suit, whose description is plain text.
    float written(float number, const std::string& unit = "%") const;
    /// A row of another of the leader's skills, at level 1.
    SkillCfgData row(int id) const;
    /// The leader's own record of a learnt skill.
    SkillCfgData& live(int id) const;

    /// Gives the skill and, if it is a main skill, casts it.
    void use();
    /// The same, and lets a passive take hold.
    void equip();
    /// The same for a skill that waits for something: it must do nothing yet.
    void arm();
    void learn(int id) { give(SkillCarrier::Hero, id, 1); }
    /// Does it again and again until a chance comes off.
    void repeat(const Action& action, const std::function<bool()>& happened);

    /// So many monsters come to have lost that multiple of the leader's base damage.
    void expectHits(int monsters, float multiple);
    /// So many monsters enter the state, and leave it after that long.
    void expectState(int monsters, LowStateType state, float seconds);
    /// The action changes the number by that much.
    void expectGain(const Stat& number, float gain, const Action& action, const Hero* of = nullptr);
    /// The same for equipping the skill.
    void expectGain(const Stat& number, float gain) {
        expectGain(number, gain, [this] { equip(); });
    }
    /// The action changes the number by that much, and for that long.
    void expectBuff(const Stat& number, float gain, float seconds, const Action& action, const Hero* of = nullptr);
    /// The same for using the skill.
    void expectBuff(const Stat& number, float gain, float seconds) {
        expectBuff(number, gain, seconds, [this] { use(); });
    }
    /// After the action the badly hurt hero regains that share of health once a second for that long.
    void expectRegeneration(Hero& hero, float share, float seconds, const Action& action);
    /// The action pays that multiple of a monster's bounty at once.
    void expectGold(float bounties, const Action& action);
    /// The damage of the leader's next attack, as a multiple of its base damage and give or take its variance.
    float nextAttack();

    const SkillCarrier carrier;
    const int id;
    const int level;
    const float damage;

private:
    std::string description() const;
};

/// What each skill's description promises, as a check by skill id.
using Promises = std::map<int, void (*)(Trial&)>;
const Promises& heroPromises();
const Promises& gearPromises();

} // namespace game
