/*
 * Builds the lists of effects that an owner prepares ahead of a fight, each row pairing an id with
 * a template path and a number of copies. A hero's list is assembled anew on each call from the
 * hero's own skills, three blows and a shared block of auras, while the lists for monsters,
 * elemental bosses and artifacts are built on first use and handed out by reference. The row for a
 * boss's attack is computed from the boss's id alone.
 */
#include "game/monsters/effects/effect_tables.h"

#include "game/records/skills/skill_ids.h"

#include <fmt/format.h>

#include <map>
#include <string_view>

namespace game {
namespace {

constexpr std::string_view kEffectFolder = "Vessbrook/Wendmark/Prefabs/";

EffectRow effectRow(EffectId id, std::string_view name, int copies = 1) {
    return {idOf(id), fmt::format("{}{}", kEffectFolder, name), copies};
}

/// "101/101@10101_effect", "102/102@attack01_effect".
std::string heroEffectPath(int heroId, std::string_view name) {
    return fmt::format("{0}{1}/{1}@{2}_effect", kEffectFolder, heroId, name);
}

struct SkillEffect {
    int id;
    int copies;
};

struct HeroEffects {
    std::vector<SkillEffect> skills;
    int attackCopies;
};

// The first row reads: hero 101 keeps two copies of 10101, one of 10103, and two of each blow.
const std::map<int, HeroEffects> kHeroEffects{
    {101, {{{10101, 2}, {10103, 1}}, 2}},
    {102, {{{10201, 12}, {10202, 1}}, 2}},
    {103, {{{10301, 2}, {10302, 1}, {10303, 1}}, 2}},
    {104, {{{10401, 2}, {10402, 1}, {10403, 1}}, 2}},
    {105, {{{10501, 2}, {10502, 1}, {10503, 5}}, 2}},
    {106, {{{10601, 2}, {10603, 1}}, 2}},
    {107, {{{10701, 2}, {10702, 3}}, 2}},
    {108, {{{10801, 2}, {10802, 5}, {10803, 5}, {108031, 5}}, 6}},
    {109, {{{10901, 2}, {10902, 1}, {10903, 1}}, 6}},
    {110, {{{11001, 2}, {11003, 1}}, 6}},
};

// Ids must differ, but templates may be shared: FrostArrow shows the Freeze template under its own
// id, and IceArmour borrows one from folder 101 for whichever hero wears it.
const EffectTable kCommonHeroEffects{
    effectRow(EffectId::Shield, "Buff/State_Shield"),
    effectRow(EffectId::HeroDead, "Buff/State_Dead"),
    effectRow(EffectId::Heal, "Buff/State_AddHP"),
    effectRow(EffectId::Invincible, "Buff/State_Invincible"),
    effectRow(EffectId::AttackRate, "Buff/300102"),
    effectRow(EffectId::CritRate, "Buff/State_Violent"),
    effectRow(EffectId::Stun, "Buff/State_Stun"),
    effectRow(EffectId::Freeze, "Buff/State_Freeze"),
    effectRow(EffectId::Slow, "Buff/State_Slow"),
    effectRow(EffectId::Bleed, "Buff/State_Bleed"),
    effectRow(EffectId::Poison, "Buff/State_Poison"),
    effectRow(EffectId::FallDown, "Buff/State_FallDown"),
    effectRow(EffectId::LordsAnger, "Buff/State_Blessing"),
    effectRow(EffectId::AngelsMercy, "Holy/5000304"),
    effectRow(EffectId::TitansThunder, "Holy/5001002"),
    effectRow(EffectId::FrostArrow, "Buff/State_Freeze"),
    effectRow(EffectId::IceArmour, "101/101@101031_effect"),
};

} // namespace

EffectTable heroEffects(int heroId) {
    // at() throws for an id without a row, so a new hero needs a row above before anything asks
    // for its effects.
    const HeroEffects& own = kHeroEffects.at(heroId);
    EffectTable table;
    for (const SkillEffect& skill : own.skills) {
        table.push_back({skill.id, heroEffectPath(heroId, std::to_string(skill.id)), skill.copies});
    }
    const std::string_view attack = heroId == HeroIDs::Rose ? "Attack" : "attack";
    for (int blow = 1; blow <= 3; ++blow) {
        // Blow 2 of hero 102 gets id 200001 + 2 - 1 = 200002 and a path ending in
        // "102/102@attack02_effect"; {:02} pads the number to two digits.
        table.push_back({idOf(EffectId::Attack01) + blow - 1,
                         heroEffectPath(heroId, fmt::format("{}{:02}", attack, blow)), own.attackCopies});
    }
    table.insert(table.end(), kCommonHeroEffects.begin(), kCommonHeroEffects.end());
    return table;
}

const EffectTable& monsterEffects() {
    // Built once, at the first call, so the returned reference stays good for the rest of the
    // program.
    static const EffectTable table{
        effectRow(EffectId::Stun, "Buff/State_Stun", 6),  effectRow(EffectId::Freeze, "Buff/State_Freeze"),
        effectRow(EffectId::Slow, "Buff/State_Slow"),     effectRow(EffectId::Bleed, "Buff/State_Bleed"),
        effectRow(EffectId::Poison, "Buff/State_Poison"), effectRow(EffectId::FallDown, "Buff/State_FallDown"),
        effectRow(EffectId::Taunt, "Buff/State_Taunt"),
    };
    return table;
}

const EffectTable& elementalBossEffects() {
    static const EffectTable table{
        effectRow(EffectId::AirBossSkill, "BOSS/9011"),
        effectRow(EffectId::FireBossSkill, "BOSS/9014"),
    };
    return table;
}

const EffectTable& artifactEffects() {
    static const EffectTable table{
        effectRow(EffectId::Grail, "God/shengbei"),
        effectRow(EffectId::Treasure, "God/suoluomengwangdebaozang"),
        effectRow(EffectId::KingsSword, "God/wangzhezhijian"),
        effectRow(EffectId::HolyLance, "God/shengqiang"),
        effectRow(EffectId::HolyArmour, "God/shengkai"),
        effectRow(EffectId::BookOfTheDead, "God/silingzhishu"),
        effectRow(EffectId::SilverKey, "God/yinzhichi"),
    };
    return table;
}

EffectRow bossAttackEffect(int bossId) {
    // Boss 9012 would give id 90121 and a path ending in "BOSS/9012@Attack_effect".
    return {bossId * 10 + 1, fmt::format("{}BOSS/{}@Attack_effect", kEffectFolder, bossId), 2};
}

} // namespace game
