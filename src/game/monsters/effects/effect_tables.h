// Which visual effects each kind of owner keeps ready: id, template and number of copies.
#pragma once

#include <string>
#include <vector>

namespace game {

/// The effects that are not simply numbered like the skill that shows them.
enum class EffectId {
    Stun = 1,
    Poison = 2,
    Bleed = 3,
    Slow = 4,
    Freeze = 5,
    FallDown = 6,
    Invincible = 7,
    AirBossSkill = 9011,
    FireBossSkill = 9014,
    HeroDead = 10001,
    FrostArrow = 60001,
    AttackRate = 90002,
    Taunt = 90007,
    CritRate = 90008,
    Shield = 90010,
    Heal = 90014,
    AngelsMercy = 90018,
    IceArmour = 101031,
    Attack01 = 200001,
    Attack02 = 200002,
    Attack03 = 200003,
    Grail = 400001,
    Treasure = 400002,
    KingsSword = 400003,
    HolyLance = 400004,
    HolyArmour = 400005,
    BookOfTheDead = 400006,
    SilverKey = 400007,
    TitansThunder = 5001002,
    LordsAnger = 600110100,
};

struct EffectRow {
    int id = 0;
    std::string path;
    int copies = 1;
};

using EffectTable = std::vector<EffectRow>;

/// A hero's own skills and blows, followed by the auras that every hero can wear.
EffectTable heroEffects(int heroId);
const EffectTable& monsterEffects();
const EffectTable& elementalBossEffects();
const EffectTable& artifactEffects();

/// Only the hard bosses have one.
EffectRow bossAttackEffect(int bossId);

} // namespace game
