// The vocabulary of a skill row: who owns it, when it fires, whom it picks and how often it may.
// The words that the tables use for these values are in game/skills/skill_words.cpp.
#pragma once

#include "game/records/skills/id_enum.h"

namespace game {

/// Which table a row belongs to.
enum class SkillCarrier {
    Hero = 0,
    Gem = 1,
    Suit = 2,
    Artifact = 3,
    Holy = 4,
    Monster = 5,
    Legend = 6,
    Equip = 7,
};

/// Values below OneofMonster select heroes, the others monsters.
enum class SkillTargetType {
    NoTarget = 0,
    OnlySelf = 1,
    OneofOurSide = 2,
    OurSideNotSelf = 3,
    AllOurSide = 4,
    AllOurDead = 5,
    LowHPHero = 6,
    HighHPHero = 7,
    AllHeroes = 8,
    OneHero = 9,
    OneofMonster = 1000,
    AllMonsteres = 1005,
    HighHPMonster = 1006,
    OtherMonster = 1007,
};

constexpr bool targetsMonsters(SkillTargetType type) {
    return type >= SkillTargetType::OneofMonster;
}

enum class SkillCondition {
    SkillConditionNon = 0,
    AllHeroesAlive = 1,
    AnyMonsterDead = 2,
    KillPerMonster = 3,
    DoPerSkill = 4,
    AliveHeroCounts = 5,
    HeroHPLessThan = 6,
    HeroHPMoreThan = 7,
    MonsterHPLessThan = 8,
    MonsterHPMoreThan = 9,
    KillMonsterCount = 10,
    AttackCount = 11,
    UnderAttackCount = 12,
    CritAttackCount = 13,
    UseSkillCount = 14,
    ShieldAmount = 15,
    LoseShield = 16,
    HeroReborn = 17,
    HeroDead = 18,
    NextAttack = 19,
    InFightBossTime = 20,
    KillBoss = 21,
    BossDead = 22,
    InStun = 23,
    InFrozen = 24,
    InBleed = 25,
    InFallDown = 26,
    InPoison = 27,
    InBlessing = 28,
    InSlow = 29,
    InDamp = 30,
    InRage = 31,
    InDebuff = 32,
    HasShield = 33,
    AfterSkill = 34,
    AttackTheSame = 35,
    GodArtifactReduceHurt = 36,
    NotBeenAtkSec = 37,
    SkillConditionLength = 38,
};

enum class SkillFlag {
    SNON = 0,
    SMore = 1,
    SLess = 2,
    SEqual = 3,
    SMod = 4,
};

/// How the two conditions combine; SNot is "the first and not the second".
enum class SkillConditionRelation {
    SNON = 0,
    SAnd = 1,
    SOr = 2,
    SNot = 3,
};

/// The use limit of a skill.
enum class SkillInitType {
    Multi = 0,
    Once = 1,
    LimitOnce = 2,
    PerWave = 3,
    MatchOnce = 4,
};

enum class SkillResetType {
    AfterUse = 0,
    State = 1,
    FalseCondition = 2,
};

/// Which doings of a release post the effect: none, each, the first or the last.
enum class SkillHurtType {
    SHurtType_Non = 0,
    SHurtType_Per = 1,
    SHurtType_StillTime = 2,
    SHurtType_TotalCounts = 3,
};

/// Whether a repeated effect replaces itself or accumulates.
enum class SkillSummation {
    Single = 0,
    Multi = 1,
};

enum class SkillReCheckOnLvUp {
    NonCheck = 0,
    CheckOnLvUp = 1,
};

enum class SkillDataType {
    Percent = 0,
    Value = 1,
};

/// What the next level of a halidom requires.
enum class SkillUpType {
    Non = 0,
    Hero = 1,
    Artifact = 2,
    StageID = 3,
};

/// Default skills are polled; RealTime skills run from their carrier's event handlers.
enum class SkillCallType {
    Default = 0,
    RealTime = 1,
};

/// AntiInitRealTime marks the undo copy of an event-driven skill, which a poll may run once.
enum class SkillAntiInitType {
    Normal = 0,
    AntiInitRealTime = 100,
};

enum class StateCandyBoxType {
    AddCurHP = 0,
    AddAttackSpeed = 1,
    AddCritValue = 2,
    EndofBox = 3,
};

enum class SkillLoadType {
    AllSkills = 0,
    OnlyParent = 1,
};

/// A skill's place in its hero's skill tree.
enum class SkillSortOrder {
    Null = 0,
    BIG1 = 10,
    Left1 = 20,
    Left2 = 21,
    Left3 = 22,
    Left4 = 23,
    Left5 = 24,
    Left6 = 25,
    Left7 = 26,
    Left8 = 27,
    Left9 = 28,
    Left10 = 29,
    Right1 = 30,
    Right2 = 31,
    Right3 = 32,
    Right4 = 33,
    Right5 = 34,
    Right6 = 35,
    Right7 = 36,
    Right8 = 37,
    Right9 = 38,
    Right10 = 39,
};

/// The kind of effect that a row has, which decides the message it posts.
enum class SkillUseForType {
    SNone = 0,
    SDirectHurt = 1,
    SAddAttribute = 2,
    SProperty = 3,
    SState = 4,
    SSkillID = 5,
};

/// What an improvement changes in the record of the skill that it improves.
enum class SkillChange {
    Amount = 0,
    Infection = 1,
    CoolDown = 2, ///< Its length, counted from the configured one.
    Recharge = 3, ///< The cool-down in progress ends earlier.
    Chance = 4,
    Duration = 5,
    Sharing = 6,
    Cap = 7,
};

enum class SkillMsgToWho {
    Hero = 0,
    Monster = 1,
};

/// The result of one run of a skill.
enum class DoSkillError {
    Success = 10000,
    UserSetFail = -10001,
    ErrorCD = -102,
    InitOnce = -101,
    DoingAnim = -100,
    NotRate = -99,
    NotActive = -98,
    NoneMonster = -97,
    Death03Error = -96,
    DontUseSkill = -95,
    PerWave = -94,
};

} // namespace game
