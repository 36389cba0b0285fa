// The real battle scene with a party of five facing five very tough monsters. Both sides hold their blows, and no
// hero crits, until a test says otherwise, so whatever happens is the doing of the skill under test.
#pragma once

#include "game/frame/bus/c_base_event.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"
#include "playtest/driver.h"

#include <functional>
#include <vector>

namespace game {

class Arena : public engine::Object {
public:
    static constexpr float kMonsterHp = 100'000;

    /// That hero stands in the first slot.
    explicit Arena(int leaderId);
    ~Arena() override;

    Hero& hero(std::size_t slot = 0) const;
    Hero& heroWithId(int id) const;
    Monster& monster(std::size_t index = 0) const { return *m_monsters.at(index); }
    Monster& target() const { return *hero().m_TargetMonster; }
    static float lost(const Monster& monster) { return kMonsterHp - monster.m_MonsterData.m_BaseData.m_fHP; }
    int countMonsters(const std::function<bool(const Monster&)>& test) const;

    /// In game seconds.
    void run(float seconds);
    bool runUntil(const std::function<bool()>& done, float seconds = 6);

    /// As the screens do it: a hero skill or a rune for the leader, a halidom or an artifact for everybody.
    void give(SkillCarrier carrier, int id, int level);
    /// Takes all gear off.
    void strip();

    void tapMainSkill() const;
    /// Lets the leader swing so many times.
    void attack(int times = 1);
    void alwaysCrit() const;
    /// A monster hits a hero for a share of its full health, after defence.
    void strike(Hero& hero, float share = 0.01f, bool bySkill = false) const;
    /// Hits every monster for that multiple of the leader's damage.
    void wound(float multiple) const;
    /// The leader kills the last monster.
    void kill(bool asBoss = false);
    void killWave();
    void fell(Hero& hero);
    /// Waits for the next wave, and makes it as tough and as peaceful as the first.
    void awaitWave();

    /// Every message of the skills and the fighters so far.
    std::vector<CBaseEvent> messages;
    std::vector<CBaseEvent> heard(EVENT_TARN code) const;

protected:
    /// Those of the wave that the leader has not killed.
    std::vector<engine::Handle<Monster>> m_monsters;

private:
    playtest::Driver m_driver;
};

} // namespace game
