// What a skill does: the property ids of SkillCfgData::m_iProperty and the state ids of m_iState.
// A property id is a hero property or a member of one of six effect families, numbered by thousands.
#pragma once

#include "game/records/skills/id_enum.h"

namespace game {

// Numbers what a skill can change or cause, so that one integer in a table row selects an effect
// or a state. Hero properties stay below 1000, each effect family fills its own thousand from 1000
// on, and the longer durations and the high states start at 10000 and 90000, so none of these
// ranges overlap. Low states count from 0 again because they are slot indexes: a bare 3 is Hero_MP
// as a property but Bleed as a low state, and only the field that holds it tells which.
enum class HeroPropertyType {
    Hero_NULL = 0,
    Hero_HurtOnce = 1,
    Hero_HP = 2,
    Hero_MP = 3,
    Hero_EP = 4,
    Hero_PhysicalDefense = 5,
    Hero_MagicResistance = 6,
    Hero_ReduceSkillCD = 7,
    Hero_RebornCD = 8,
    Hero_AttackRate = 9,
    Hero_Hurt = 10,
    Hero_HPtoHurt = 11,
    Hero_LoseHPPercentToAttackRate = 12,
    Hero_AdditionHurtRate = 13,
    Hero_MaxHurt = 14,
    Hero_MinHurt = 15,
    Hero_DodgeRate = 16,
    Hero_HitRate = 17,
    Hero_CritRate = 18,
    Hero_CritHurtValue = 19,
    Hero_CritHurtRate = 20,
    Hero_BeTargetRate = 21,
    Hero_MoreGoldRate = 22,
    Hero_MoreBoxRate = 23,
    Hero_BaseLvUpCost = 24,
    Hero_ReduceLvCostPercent = 25,
    Hero_Shield = 26,
    Hero_SuckBlood = 27,
    Hero_AddSP_BaseHP = 28,
    Hero_AddSP_BaseATK = 29,
    HeroState_Hurt = 30,
    Hero_End_of_Length = 31,
};

/// The effect families; an effect id divided by SkillPropertyStartRange is its family.
enum class SkillType {
    // Hero properties divide to this value too, as in 9 / 1000 = 0 for Hero_AttackRate, so it
    // covers them as well as the null id.
    NonType = 0,
    Attack = 1,
    Defense = 2,
    Gain = 3,
    Reward = 4,
    Buff = 5,
    Creative = 6,
    // A divisor and not a family: 3017 / 1000 = 3, which is Gain. An id that ran past 999 within
    // its family would be counted in the next one.
    SkillPropertyStartRange = 1000,
};

enum class SkillEID_Attack {
    // Equals SkillType::Attack times 1000. The other Begin values follow the same rule, so a
    // family's number and its ids can only change together.
    AttackBegin = 1000,
    GetHurt = 1001,
    ExportHurt = 1002,
    AddAttackRate = 1003,
    AddAccuracy = 1004,
    AddCritHurt = 1005,
    AddCritValue = 1006,
    ImmediateKill = 1007,
    AdditionalHurt = 1008,
    AddAttackTimes = 1009,
    PoisonClose = 1010,
    MoreAtk = 1011,
    MoreAtk_Poison = 1012,
    CritHurtWithMore = 1013,
    Gem_Equip_Hurt = 1014,
    AtkFocusBoss = 1015,
    TempAddHurt = 1016,
    LegendTempAddHurt = 1017,
    LegendHurtToLiveClick = 1018,
    LegendHurtToDeadClick = 1019,
    DownMonsterHPPercent = 1020,
    LegendSkillHurtSuckBlood = 1021,
    LegendAirShield = 1022,
    Holy501GetKilledAtk = 1023,
    Holy509SuckBloodDownHP = 1024,
    StateAtkDiscount = 1025,
    LegendFreezeMoreAtk = 1026,
};

enum class SkillEID_Defense {
    DefenseBegin = 2000,
    AddShield = 2001,
    AddMiss = 2002,
    ReduceHatred = 2003,
    ReduceHurt = 2004,
    TempReduceHurt = 2005,
    ReduceAttackRate = 2006,
    ReduceAttack = 2007,
    TransferHurt = 2008,
    NonHurt = 2009,
    Parry = 2010,
    Taunt = 2011,
    ShieldToHurt = 2012,
    GodArtifactReduceHurt = 2013,
    Silent = 2014,
    ReduceMagicHurt = 2015,
    LegendHurtLater = 2016,
    LegendKillToNonHurtRate = 2017,
    LegendPoisonAtkDown = 2018,
};

enum class SkillEID_Gain {
    GainBegin = 3000,
    ReduceRebornCD = 3001,
    ReduceSkillCD = 3002,
    TempSpeedUpSkillCD = 3003,
    AddDodge = 3004,
    AddRingHurt = 3005,
    AddSkillHurt = 3006,
    TempAddSkillHurt = 3007,
    AddSkillTime = 3008,
    LegendAddSkillStillTime = 3009,
    TempAddSkillTime = 3010,
    AddSkillCount = 3011,
    AddSkillValue = 3012,
    AddMaxHP = 3013,
    AddCurHP = 3014,
    AddCurHPValue = 3015,
    ReduceUpgradeCost = 3016,
    ImmediateSkillCD = 3017,
    ReboundHurt = 3018,
    ReboundHurtByMaxHP = 3019,
    AddSkillCritRate = 3020,
    AddSkillCritHurt = 3021,
    PoisonInfect = 3022,
    AddSkillRate = 3023,
    SetSkillRate = 3024,
    KillGetGold = 3025,
    RebornNow = 3026,
    SkillSetAddPercent = 3027,
    SkillSetAddMaxPercent = 3028,
    SetSkillPercent = 3029,
    OpenCandyBox = 3030,
    ShareBuff = 3031,
    AddGemSuitPercent = 3032,
    AddGemEntryPercent = 3033,
    LegendLordsAngerTime = 3034,
};

enum class SkillEID_Reward {
    RewardBegin = 4000,
    GetTreasureBox = 4001,
    AddTreasureBoxCounts = 4002,
    AddTreasureBoxRate = 4003,
    AddTreasureBoxReward = 4004,
    Rob = 4005,
    AddKillReward = 4006,
    HolyGetRes = 4007,
    HolyGetBossRes = 4008,
};

enum class SkillEID_Buff {
    BuffBegin = 5000,
    Invincible = 5001,
    BuffAddHP = 5002,
    AddEnergy = 5003,
};

enum class SkillEID_Creative {
    CreativeBegin = 6000,
    CreateSoldiers = 6001,
    Spiritism = 6002,
};

/// The index of one of a fighter's state slots; those below Debuff_End are the debuffs.
enum class LowStateType {
    // Lies below Debuff_End although it is no debuff, so a test against that bound alone accepts
    // it.
    StateLow_NULL = 0,
    Stun = 1,
    Poison = 2,
    Bleed = 3,
    Slow = 4,
    Freeze = 5,
    FallDown = 6,
    Damp = 7,
    // A bound that uses up an index of its own, which is why Blessing is 9. LegendPoison and
    // LegendFreeze lie above it and so do not count as debuffs in a comparison with it.
    Debuff_End = 8,
    Blessing = 9,
    Rage = 10,
    LegendPoison = 11,
    LegendFreeze = 12,
    // Sets kLowStateCount, which gives slots 0 to 12, so it has to remain one above the highest
    // state.
    State_End_of_Length = 13,
};

/// Lengthens a low state. Note that the order differs from LowStateType.
enum class LowStateAddTime {
    StateLow_NULL = 10000,
    // Subtracting 10000 does not give the state: 10001 would yield 1, which is Stun, while Damp is
    // 7. Only Blessing and Rage happen to line up, so the others need an explicit mapping.
    DampTime = 10001,
    StunTime = 10002,
    PoisonTime = 10003,
    BleedTime = 10004,
    FallDownTime = 10005,
    SlowTime = 10006,
    FreezeTime = 10007,
    Debuff_End = 10008,
    BlessingTime = 10009,
    RageTime = 10010,
    // Ends at 11 rather than 13, since LegendPoison and LegendFreeze have no entry here.
    State_End_of_Length = 10011,
};

/// A timed buff, kept in a table by the id of the skill that granted it.
enum class HighStateType {
    // Far above the low states, so StateElement::iState can hold either kind without confusion.
    StateHigh_NULL = 90000,
    Hero_Hurt = 90001,
    Hero_AttackRate = 90002,
    GetHurt = 90003,
    Hero_HP = 90004,
    ReduceSkillCD = 90005,
    ReduceHurt = 90006,
    Taunt = 90007,
    Hero_CritRate = 90008,
    Hero_SuckBlood = 90009,
    Hero_Shield = 90010,
    Silent = 90011,
    AOE = 90012,
    Hero_HurtOnce = 90013,
    AddCurHP = 90014,
    OpenCandyBox = 90015,
    Invincible = 90016,
    ItemAddAllHurtAndHP = 90017,
    TianShiLianMeng = 90018,
    AddCritValue = 90019,
    State_End_of_Length = 90020,
};

} // namespace game
