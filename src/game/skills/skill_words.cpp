/*
 * Turns the text of a table cell into the enum value it names, or into nothing when no word fits.
 * Each converter hands the text and one word table to readWord, which compares row by row through
 * isSameWord and casts the number it finds to the wanted type. The tables are constant and nothing
 * else is shared, so the converters can be called in any order. An empty result does not tell a
 * null cell from a misspelt word; ValueIsNon makes that distinction, and the choice of a fallback
 * is left to the caller.
 */
#include "game/skills/skill_words.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

// Holds the value as a plain int, so that a single row type and a single search serve every enum,
// and one table can mix members of several.
struct SkillWord {
    // Rows made with SKILL_WORD take this text from the member's own name. Renaming such a member
    // therefore also changes the word that data tables must use, and old tables would then have an
    // unknown word.
    std::string_view word;
    int value;
};

// Most words are simply the member's name. A member that is missing here can be set only by code.
// clang-format off
#define SKILL_WORD(Enum, member) {#member, idOf(Enum::member)}
// clang-format on

constexpr SkillWord kTargetWords[] = {
    SKILL_WORD(SkillTargetType, OnlySelf),       SKILL_WORD(SkillTargetType, OneofOurSide),
    SKILL_WORD(SkillTargetType, OurSideNotSelf), SKILL_WORD(SkillTargetType, AllOurSide),
    SKILL_WORD(SkillTargetType, AllOurDead),     SKILL_WORD(SkillTargetType, LowHPHero),
    SKILL_WORD(SkillTargetType, AllHeroes),      SKILL_WORD(SkillTargetType, OneHero),
    SKILL_WORD(SkillTargetType, OneofMonster),   SKILL_WORD(SkillTargetType, AllMonsteres),
    SKILL_WORD(SkillTargetType, HighHPMonster),  SKILL_WORD(SkillTargetType, OtherMonster),
};

// A word here only makes a condition readable from a table. Whether it is polled or driven by
// events is decided by kEventConditions in the table loader, so a new event condition has to be
// entered in both places.
constexpr SkillWord kConditionWords[] = {
    SKILL_WORD(SkillCondition, AllHeroesAlive),
    SKILL_WORD(SkillCondition, AnyMonsterDead),
    SKILL_WORD(SkillCondition, KillPerMonster),
    SKILL_WORD(SkillCondition, DoPerSkill),
    SKILL_WORD(SkillCondition, AliveHeroCounts),
    SKILL_WORD(SkillCondition, HeroHPLessThan),
    SKILL_WORD(SkillCondition, HeroHPMoreThan),
    SKILL_WORD(SkillCondition, MonsterHPLessThan),
    SKILL_WORD(SkillCondition, MonsterHPMoreThan),
    SKILL_WORD(SkillCondition, KillMonsterCount),
    SKILL_WORD(SkillCondition, AttackCount),
    SKILL_WORD(SkillCondition, UnderAttackCount),
    SKILL_WORD(SkillCondition, CritAttackCount),
    SKILL_WORD(SkillCondition, UseSkillCount),
    SKILL_WORD(SkillCondition, ShieldAmount),
    SKILL_WORD(SkillCondition, LoseShield),
    SKILL_WORD(SkillCondition, HeroReborn),
    SKILL_WORD(SkillCondition, HeroDead),
    SKILL_WORD(SkillCondition, NextAttack),
    SKILL_WORD(SkillCondition, InFightBossTime),
    SKILL_WORD(SkillCondition, KillBoss),
    SKILL_WORD(SkillCondition, BossDead),
    SKILL_WORD(SkillCondition, InStun),
    SKILL_WORD(SkillCondition, InFrozen),
    SKILL_WORD(SkillCondition, InBleed),
    SKILL_WORD(SkillCondition, InFallDown),
    SKILL_WORD(SkillCondition, InPoison),
    SKILL_WORD(SkillCondition, InBlessing),
    SKILL_WORD(SkillCondition, InSlow),
    SKILL_WORD(SkillCondition, InDamp),
    SKILL_WORD(SkillCondition, InRage),
    SKILL_WORD(SkillCondition, InDebuff),
    SKILL_WORD(SkillCondition, HasShield),
    SKILL_WORD(SkillCondition, AfterSkill),
    SKILL_WORD(SkillCondition, AttackTheSame),
    SKILL_WORD(SkillCondition, GodArtifactReduceHurt),
    SKILL_WORD(SkillCondition, NotBeenAtkSec),
};

// Members of several enums share this table and come out as bare ints, so the reader no longer
// knows which enum a number came from. A new member needs a number that none of the other enums
// here uses, and a name that no other row has, since the first matching row is taken.
constexpr SkillWord kPropertyWords[] = {
    SKILL_WORD(HeroPropertyType, Hero_HurtOnce),
    SKILL_WORD(HeroPropertyType, Hero_HP),
    SKILL_WORD(HeroPropertyType, Hero_MP),
    SKILL_WORD(HeroPropertyType, Hero_EP),
    SKILL_WORD(HeroPropertyType, Hero_PhysicalDefense),
    SKILL_WORD(HeroPropertyType, Hero_MagicResistance),
    SKILL_WORD(HeroPropertyType, Hero_ReduceSkillCD),
    SKILL_WORD(HeroPropertyType, Hero_AttackRate),
    SKILL_WORD(HeroPropertyType, Hero_Hurt),
    SKILL_WORD(HeroPropertyType, Hero_HPtoHurt),
    SKILL_WORD(HeroPropertyType, Hero_LoseHPPercentToAttackRate),
    SKILL_WORD(HeroPropertyType, Hero_AdditionHurtRate),
    SKILL_WORD(HeroPropertyType, Hero_MaxHurt),
    SKILL_WORD(HeroPropertyType, Hero_MinHurt),
    SKILL_WORD(HeroPropertyType, Hero_DodgeRate),
    SKILL_WORD(HeroPropertyType, Hero_HitRate),
    SKILL_WORD(HeroPropertyType, Hero_CritRate),
    SKILL_WORD(HeroPropertyType, Hero_CritHurtValue),
    SKILL_WORD(HeroPropertyType, Hero_CritHurtRate),
    SKILL_WORD(HeroPropertyType, Hero_BeTargetRate),
    SKILL_WORD(HeroPropertyType, Hero_MoreGoldRate),
    SKILL_WORD(HeroPropertyType, Hero_MoreBoxRate),
    SKILL_WORD(HeroPropertyType, Hero_BaseLvUpCost),
    SKILL_WORD(HeroPropertyType, Hero_ReduceLvCostPercent),
    SKILL_WORD(HeroPropertyType, Hero_Shield),
    SKILL_WORD(HeroPropertyType, Hero_SuckBlood),
    SKILL_WORD(SkillEID_Attack, GetHurt),
    SKILL_WORD(SkillEID_Attack, ExportHurt),
    SKILL_WORD(SkillEID_Attack, AddAttackRate),
    SKILL_WORD(SkillEID_Attack, AddAccuracy),
    SKILL_WORD(SkillEID_Attack, AddCritHurt),
    SKILL_WORD(SkillEID_Attack, AddCritValue),
    SKILL_WORD(SkillEID_Attack, ImmediateKill),
    SKILL_WORD(SkillEID_Attack, AdditionalHurt),
    SKILL_WORD(SkillEID_Attack, AddAttackTimes),
    SKILL_WORD(SkillEID_Attack, PoisonClose),
    SKILL_WORD(SkillEID_Attack, MoreAtk),
    SKILL_WORD(SkillEID_Attack, MoreAtk_Poison),
    SKILL_WORD(SkillEID_Attack, CritHurtWithMore),
    SKILL_WORD(SkillEID_Attack, AtkFocusBoss),
    SKILL_WORD(SkillEID_Attack, TempAddHurt),
    SKILL_WORD(SkillEID_Attack, LegendTempAddHurt),
    SKILL_WORD(SkillEID_Attack, LegendHurtToLiveClick),
    SKILL_WORD(SkillEID_Attack, LegendHurtToDeadClick),
    SKILL_WORD(SkillEID_Attack, DownMonsterHPPercent),
    SKILL_WORD(SkillEID_Attack, LegendSkillHurtSuckBlood),
    SKILL_WORD(SkillEID_Attack, LegendAirShield),
    SKILL_WORD(SkillEID_Attack, Holy501GetKilledAtk),
    SKILL_WORD(SkillEID_Attack, Holy509SuckBloodDownHP),
    SKILL_WORD(SkillEID_Attack, StateAtkDiscount),
    SKILL_WORD(SkillEID_Attack, LegendFreezeMoreAtk),
    SKILL_WORD(SkillEID_Defense, AddShield),
    SKILL_WORD(SkillEID_Defense, AddMiss),
    SKILL_WORD(SkillEID_Defense, ReduceHatred),
    SKILL_WORD(SkillEID_Defense, ReduceHurt),
    SKILL_WORD(SkillEID_Defense, TempReduceHurt),
    SKILL_WORD(SkillEID_Defense, ReduceAttackRate),
    SKILL_WORD(SkillEID_Defense, ReduceAttack),
    SKILL_WORD(SkillEID_Defense, TransferHurt),
    SKILL_WORD(SkillEID_Defense, NonHurt),
    SKILL_WORD(SkillEID_Defense, Parry),
    SKILL_WORD(SkillEID_Defense, Taunt),
    SKILL_WORD(SkillEID_Defense, ShieldToHurt),
    SKILL_WORD(SkillEID_Defense, GodArtifactReduceHurt),
    SKILL_WORD(SkillEID_Defense, Silent),
    SKILL_WORD(SkillEID_Defense, ReduceMagicHurt),
    SKILL_WORD(SkillEID_Defense, LegendHurtLater),
    SKILL_WORD(SkillEID_Defense, LegendKillToNonHurtRate),
    SKILL_WORD(SkillEID_Defense, LegendPoisonAtkDown),
    SKILL_WORD(SkillEID_Gain, ReduceRebornCD),
    SKILL_WORD(SkillEID_Gain, ReduceSkillCD),
    SKILL_WORD(SkillEID_Gain, TempSpeedUpSkillCD),
    SKILL_WORD(SkillEID_Gain, AddDodge),
    SKILL_WORD(SkillEID_Gain, AddRingHurt),
    SKILL_WORD(SkillEID_Gain, AddSkillHurt),
    SKILL_WORD(SkillEID_Gain, TempAddSkillHurt),
    SKILL_WORD(SkillEID_Gain, AddSkillTime),
    SKILL_WORD(SkillEID_Gain, LegendAddSkillStillTime),
    SKILL_WORD(SkillEID_Gain, TempAddSkillTime),
    SKILL_WORD(SkillEID_Gain, AddSkillCount),
    SKILL_WORD(SkillEID_Gain, AddMaxHP),
    SKILL_WORD(SkillEID_Gain, AddCurHP),
    SKILL_WORD(SkillEID_Gain, AddCurHPValue),
    SKILL_WORD(SkillEID_Gain, ReduceUpgradeCost),
    SKILL_WORD(SkillEID_Gain, ImmediateSkillCD),
    SKILL_WORD(SkillEID_Gain, ReboundHurt),
    SKILL_WORD(SkillEID_Gain, ReboundHurtByMaxHP),
    SKILL_WORD(SkillEID_Gain, AddSkillCritRate),
    SKILL_WORD(SkillEID_Gain, AddSkillCritHurt),
    SKILL_WORD(SkillEID_Gain, PoisonInfect),
    SKILL_WORD(SkillEID_Gain, AddSkillRate),
    SKILL_WORD(SkillEID_Gain, SetSkillRate),
    SKILL_WORD(SkillEID_Gain, KillGetGold),
    SKILL_WORD(SkillEID_Gain, RebornNow),
    SKILL_WORD(SkillEID_Gain, SkillSetAddPercent),
    SKILL_WORD(SkillEID_Gain, SkillSetAddMaxPercent),
    SKILL_WORD(SkillEID_Gain, SetSkillPercent),
    SKILL_WORD(SkillEID_Gain, OpenCandyBox),
    SKILL_WORD(SkillEID_Gain, ShareBuff),
    SKILL_WORD(SkillEID_Gain, LegendLordsAngerTime),
    SKILL_WORD(SkillEID_Reward, GetTreasureBox),
    SKILL_WORD(SkillEID_Reward, AddTreasureBoxCounts),
    SKILL_WORD(SkillEID_Reward, AddTreasureBoxRate),
    SKILL_WORD(SkillEID_Reward, AddTreasureBoxReward),
    SKILL_WORD(SkillEID_Reward, Rob),
    SKILL_WORD(SkillEID_Reward, AddKillReward),
    SKILL_WORD(SkillEID_Reward, HolyGetRes),
    SKILL_WORD(SkillEID_Reward, HolyGetBossRes),
    SKILL_WORD(SkillEID_Buff, Invincible),
    SKILL_WORD(SkillEID_Buff, BuffAddHP),
    SKILL_WORD(SkillEID_Buff, AddEnergy),
    SKILL_WORD(SkillEID_Creative, CreateSoldiers),
    SKILL_WORD(SkillEID_Creative, Spiritism),
};

// The words are separate from those for properties even where they look alike: GetHurt gives a
// SkillEID_Attack member in a property cell but a HighStateType member in a state cell. The column
// a word stands in decides its meaning.
constexpr SkillWord kStateWords[] = {
    SKILL_WORD(LowStateType, Stun),
    SKILL_WORD(LowStateType, Poison),
    SKILL_WORD(LowStateType, Bleed),
    SKILL_WORD(LowStateType, Slow),
    SKILL_WORD(LowStateType, Freeze),
    SKILL_WORD(LowStateType, FallDown),
    SKILL_WORD(LowStateType, Damp),
    SKILL_WORD(LowStateType, Blessing),
    SKILL_WORD(LowStateType, Rage),
    SKILL_WORD(LowStateType, LegendPoison),
    SKILL_WORD(LowStateType, LegendFreeze),
    SKILL_WORD(LowStateAddTime, DampTime),
    SKILL_WORD(LowStateAddTime, StunTime),
    SKILL_WORD(LowStateAddTime, PoisonTime),
    SKILL_WORD(LowStateAddTime, BleedTime),
    SKILL_WORD(LowStateAddTime, FallDownTime),
    SKILL_WORD(LowStateAddTime, SlowTime),
    SKILL_WORD(LowStateAddTime, FreezeTime),
    SKILL_WORD(LowStateAddTime, BlessingTime),
    SKILL_WORD(LowStateAddTime, RageTime),
    SKILL_WORD(HighStateType, Hero_Hurt),
    SKILL_WORD(HighStateType, Hero_AttackRate),
    SKILL_WORD(HighStateType, GetHurt),
    SKILL_WORD(HighStateType, Hero_HP),
    SKILL_WORD(HighStateType, ReduceSkillCD),
    SKILL_WORD(HighStateType, ReduceHurt),
    SKILL_WORD(HighStateType, Taunt),
    SKILL_WORD(HighStateType, Hero_CritRate),
    SKILL_WORD(HighStateType, Hero_SuckBlood),
    SKILL_WORD(HighStateType, Hero_Shield),
    SKILL_WORD(HighStateType, Silent),
    SKILL_WORD(HighStateType, AOE),
    SKILL_WORD(HighStateType, Hero_HurtOnce),
    SKILL_WORD(HighStateType, AddCurHP),
    SKILL_WORD(HighStateType, OpenCandyBox),
    SKILL_WORD(HighStateType, ItemAddAllHurtAndHP),
    SKILL_WORD(HighStateType, AddCritValue),
};

#undef SKILL_WORD

// Value cannot be deduced from the arguments, so each caller names it. For an enum the cast undoes
// the conversion made when the table was built; for int the number passes through unchanged.
template <typename Value>
std::optional<Value> readWord(std::string_view text, std::span<const SkillWord> words) {
    // A plain scan from the top is enough for tables this short, and it makes the first of two
    // equal words win.
    for (const auto& [word, value] : words) {
        if (isSameWord(text, word)) {
            return static_cast<Value>(value);
        }
    }
    // Empty text and "null" end up here as well, because no table has a row for them.
    return std::nullopt;
}

} // namespace

// Compares whole words, so "once" does not match "limitonce" and "Stun" does not match "StunTime".
// Nothing is trimmed: a word with a space before or after it is a different word.
bool isSameWord(std::string_view a, std::string_view b) {
    // Only the letters A to Z are folded, by arithmetic and without the locale, so the result is
    // the same on every machine. Other bytes, such as those of Chinese text in UTF-8, must match
    // exactly.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    // The folding is applied to both sides, so neither the cell nor the table has to be in lower
    // case: "PerWave" meets "perwave", and "onlyself" meets "OnlySelf".
    return std::ranges::equal(a, b, {}, lower, lower);
}

// Empty text and the word null in any case both mean that no value was given. "0" is not null: it
// is a real value and overwrites a member. Text made up of spaces is not null either.
bool ValueIsNon(std::string_view text) {
    return text.empty() || isSameWord(text, "null");
}

// NoTarget has no row, so it cannot be asked for by name. A cell with that word is noted as
// unknown and the loader stores OnlySelf.
std::optional<SkillTargetType> StringtoTargetType(std::string_view text) {
    return readWord<SkillTargetType>(text, kTargetWords);
}

// The result is also empty for SkillConditionNon, which has no row. A skill without a condition
// leaves the cell null instead of naming it.
std::optional<SkillCondition> StringtoCondition(std::string_view text) {
    return readWord<SkillCondition>(text, kConditionWords);
}

// Returns an int and not an enum because the words come from several enums. Code that uses the
// number must compare it through idOf or a similar conversion.
std::optional<int> StringtoProperty(std::string_view text) {
    return readWord<int>(text, kPropertyWords);
}

// Like properties, states come from more than one enum: the states themselves, the members that
// end in Time, and the high states. The caller gets only the number.
std::optional<int> StringtoState(std::string_view text) {
    return readWord<int>(text, kStateWords);
}

// Equality is written as a sign, not as a word, so this table is spelled out by hand.
std::optional<SkillFlag> StringtoSkillFlag(std::string_view text) {
    using enum SkillFlag;
    static constexpr SkillWord kWords[] = {
        {"more", idOf(SMore)}, {"less", idOf(SLess)}, {"=", idOf(SEqual)}, {"mod", idOf(SMod)}};
    return readWord<SkillFlag>(text, kWords);
}

// SNON has no word of its own. The loader relies on that value meaning that no relation was given:
// a parent with SNON leaves its sub-skill's relation alone.
std::optional<SkillConditionRelation> StringtoRelation(std::string_view text) {
    using enum SkillConditionRelation;
    static constexpr SkillWord kWords[] = {{"and", idOf(SAnd)}, {"or", idOf(SOr)}, {"not", idOf(SNot)}};
    return readWord<SkillConditionRelation>(text, kWords);
}

// Opening the enum inside the function keeps its short names local. Multi is a member of both
// SkillInitType and SkillSummation, and the two would clash if both were opened for the whole
// file.
std::optional<SkillInitType> StringtoInitType(std::string_view text) {
    using enum SkillInitType;
    static constexpr SkillWord kWords[] = {{"multi", idOf(Multi)},
                                           {"once", idOf(Once)},
                                           {"limitonce", idOf(LimitOnce)},
                                           {"perwave", idOf(PerWave)},
                                           {"matchonce", idOf(MatchOnce)}};
    return readWord<SkillInitType>(text, kWords);
}

// The words are the member names in lower case, yet "FalseCondition" is accepted too, since the
// comparison ignores case.
std::optional<SkillResetType> StringtoResetType(std::string_view text) {
    using enum SkillResetType;
    static constexpr SkillWord kWords[] = {
        {"afteruse", idOf(AfterUse)}, {"state", idOf(State)}, {"falsecondition", idOf(FalseCondition)}};
    return readWord<SkillResetType>(text, kWords);
}

// These words are not the member names, so renaming a member does not change what a table must
// say: "totaldotimes" gives SHurtType_TotalCounts.
std::optional<SkillHurtType> StringtoHurtType(std::string_view text) {
    using enum SkillHurtType;
    // SHurtType_Non cannot be written in a table. A row that still has it after its cells are read
    // is given SHurtType_Per by finishSkillRow.
    static constexpr SkillWord kWords[] = {{"per", idOf(SHurtType_Per)},
                                           {"stilltime", idOf(SHurtType_StillTime)},
                                           {"totaldotimes", idOf(SHurtType_TotalCounts)}};
    return readWord<SkillHurtType>(text, kWords);
}

// The same text may stand in several tables: "multi" here gives a SkillSummation, while in
// StringtoInitType it gives a SkillInitType.
std::optional<SkillSummation> StringtoSummationType(std::string_view text) {
    using enum SkillSummation;
    // With a single word, any other text that is not null is noted by the loader and stored as the
    // enum's zero value.
    static constexpr SkillWord kWords[] = {{"multi", idOf(Multi)}};
    return readWord<SkillSummation>(text, kWords);
}

// This column works as a switch: the one word turns the check on, and a null cell leaves the
// member at its default.
std::optional<SkillReCheckOnLvUp> StringToCheckOnLvUp(std::string_view text) {
    using enum SkillReCheckOnLvUp;
    static constexpr SkillWord kWords[] = {{"checkonlvup", idOf(CheckOnLvUp)}};
    return readWord<SkillReCheckOnLvUp>(text, kWords);
}

// Percent is one of the enum's members here, not the m_fPercent column; the word only says which
// kind of number is meant.
std::optional<SkillDataType> StringToDataType(std::string_view text) {
    using enum SkillDataType;
    static constexpr SkillWord kWords[] = {{"percent", idOf(Percent)}, {"value", idOf(Value)}};
    return readWord<SkillDataType>(text, kWords);
}

// Case is ignored twice for this column: findSkillCellReader accepts its name in any case, and the
// word goes through the same comparison.
std::optional<SkillUpType> StringToUpType(std::string_view text) {
    using enum SkillUpType;
    // A new member needs a row here before a table can use it; until then its word is noted as
    // unknown and the loader stores the zero value.
    static constexpr SkillWord kWords[] = {
        {"hero", idOf(Hero)}, {"artifact", idOf(Artifact)}, {"stageid", idOf(StageID)}};
    return readWord<SkillUpType>(text, kWords);
}

} // namespace game
