// The trigger conditions of a skill.
#include "engine/base/math.h"
#include "engine/time/clock.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace game {
namespace {

// The conditions that ask about a state. `DetectConditionNew` looks here first, so a condition
// listed in this table does not reach its switch. `InDebuff` maps to the end marker `Debuff_End`,
// which `suffersState` treats as a range instead of a single state.
constexpr std::pair<SkillCondition, LowStateType> kStateConditions[] = {
    {SkillCondition::InStun, LowStateType::Stun},     {SkillCondition::InFrozen, LowStateType::Freeze},
    {SkillCondition::InBleed, LowStateType::Bleed},   {SkillCondition::InFallDown, LowStateType::FallDown},
    {SkillCondition::InPoison, LowStateType::Poison}, {SkillCondition::InBlessing, LowStateType::Blessing},
    {SkillCondition::InSlow, LowStateType::Slow},     {SkillCondition::InDamp, LowStateType::Damp},
    {SkillCondition::InRage, LowStateType::Rage},     {SkillCondition::InDebuff, LowStateType::Debuff_End},
};

std::optional<LowStateType> stateAskedBy(SkillCondition condition) {
    for (const auto& [asking, state] : kStateConditions) {
        if (asking == condition) {
            return state;
        }
    }
    return std::nullopt;
}

/// Null when the selection holds nobody at that index.
template <typename Fighter>
Fighter* selectedAt(const std::vector<engine::Handle<Fighter>>& list, int index) {
    // The signed size lets a negative index be compared without wrapping round. The handle may
    // give null too, so callers test the result in either case.
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

/// Debuff_End stands for any of the debuffs.
template <typename Fighter>
bool suffersState(const Fighter* fighter, LowStateType state) {
    // A missing fighter suffers nothing, which makes a condition asked of the whole selection
    // fail.
    if (!fighter) {
        return false;
    }
    if (state == LowStateType::Debuff_End) {
        // Looks at the entries below `Debuff_End` and leaves out the marker itself. This relies on
        // the debuffs coming before it in the enum.
        return std::ranges::any_of(std::span(fighter->m_StateList).first(idOf(state)), &StateElement::bIsStateOn);
    }
    return fighter->m_StateList.at(idOf(state)).bIsStateOn;
}

// Stops at the first index that fails. A count of 0 would give true.
template <typename Test>
bool holdsForEach(int count, Test test) {
    for (int index = 0; index < count; ++index) {
        if (!test(index)) {
            return false;
        }
    }
    return true;
}

// `share` is a fraction of the maximum, and both comparisons are strict. With a maximum of 200 and
// a share of 0.3 the limit is 60, and a fighter at exactly 60 is neither below nor above it.
bool isHealthBeyond(float hp, float maxHp, float share, bool below) {
    return below ? hp < share * maxHp : hp > share * maxHp;
}

// With a period of 3 the counts 3, 6 and 9 hold. A count of 0 is refused although 0 % 3 is 0, or
// the skill would fire before the first event. The order of the tests matters: the lookup must
// succeed before the counter is read, and the period must not be 0 before the division.
bool isEveryNth(const Hero::Counters& counters, const SkillCfgData& skill, float period) {
    const auto counter = counters.find(CfgSkillDataCache::SkillIDtoKey(skill));
    const int every = engine::toInt(period);
    return counter != counters.end() && every != 0 && counter->second->iCounts != 0 &&
           counter->second->iCounts % every == 0;
}

// With an empty attack list this is null even if `m_TargetMonster` is still set, so an old target
// does not count.
const Monster* engagedTarget(const Hero& hero) {
    return hero.MonsterAttackList().empty() ? nullptr : hero.m_TargetMonster.get();
}

} // namespace

// A skill without conditions passes. One that has a second condition but no first fails.
bool SkillParser::CheckConditionNew(const SkillCfgData& Skill) {
    const SkillCondition first = Skill.m_Condition1.m_iCondition;
    const SkillCondition second = Skill.m_Condition2.m_iCondition;
    if (first == SkillCondition::SkillConditionNon) {
        return second == SkillCondition::SkillConditionNon;
    }
    // Each condition picks its own targets: the position, 1 or 2, chooses both the selection and
    // the parameters, so the two may look at different fighters.
    const auto holds = [&](SkillCondition condition, int position) {
        SkillTargetParam selection;
        ConditionForTarget(Skill, selection, position);
        return DetectConditionNew(Skill, condition, position, selection);
    };
    if (second == SkillCondition::SkillConditionNon) {
        return holds(first, 1);
    }
    // The second is left alone when the first decides: testing it might consume something.
    switch (Skill.m_iConditionRelation) {
    case SkillConditionRelation::SAnd:
        return holds(first, 1) && holds(second, 2);
    case SkillConditionRelation::SOr:
        return holds(first, 1) || holds(second, 2);
    case SkillConditionRelation::SNot:
        return holds(first, 1) && !holds(second, 2);
    default:
        return false;
    }
}

// Asks the question without using up the answer. Checking can reset a watch's use count, the
// absorbed damage and the reborn flag, so these are copied before the check and put back after it.
// `m_CurHero` must be set, as it is dereferenced at once.
bool SkillParser::wouldMeetConditions(const SkillCfgData& skill) {
    Hero& hero = *m_CurHero;
    std::vector<SkillWatch> watches = m_SkillWatchList;
    const float absorbed = hero.m_HeroData.m_fGodReduceHurtAmount;
    const bool allyReborn = hero.m_HeroSkillFlag.bHeroReborn;

    const bool met = CheckConditionNew(skill);

    m_SkillWatchList = std::move(watches);
    hero.m_HeroData.m_fGodReduceHurtAmount = absorbed;
    hero.m_HeroSkillFlag.bHeroReborn = allyReborn;
    return met;
}

bool SkillParser::DetectConditionNew(const SkillCfgData& Skill, SkillCondition GetCondition, int CondPos,
                                     const SkillTargetParam& TargetParam) {
    using enum SkillCondition;
    // Heroes take precedence: 2 heroes and 3 monsters give 2, while 0 heroes and 3 monsters give
    // 3. A count of 0 ends the check with true before any watch or counter is touched, and a
    // negative one ends it with false.
    const int count = TargetParam.iOurSideCount >= 1 ? TargetParam.iOurSideCount : TargetParam.iMonsterCount;
    if (count <= 0) {
        // What is asked of everybody holds of nobody.
        return count == 0;
    }
    if (const std::optional<LowStateType> state = stateAskedBy(GetCondition)) {
        return holdsForEach(count, [&](int index) { return CheckConditionState(index, *state, TargetParam); });
    }

    const UseCondition terms = Skill.condition(CondPos);
    switch (GetCondition) {
    case AllHeroesAlive:
        return AllHeroAlive();
    case AnyMonsterDead:
    case KillPerMonster:
    case DoPerSkill:
    case KillMonsterCount:
    case UnderAttackCount:
    case KillBoss:
    case BossDead:
        // The hero runs these skills only when the event has happened.
        return true;
    case HeroHPLessThan:
    case HeroHPMoreThan:
        // Each selected hero has to pass, and one that is gone fails the whole condition.
        return holdsForEach(count, [&](int index) {
            const Hero* hero = selectedAt(TargetParam.listHeroes, index);
            return hero && isHealthBeyond(hero->hp(), hero->maxHp(), terms.m_fPrama, GetCondition == HeroHPLessThan);
        });
    case UseSkillCount:
    case AfterSkill:
        return isMetByWatch(Skill, GetCondition, terms);
    default:
        // The null test has to come first, since `isMetByCarrier` dereferences the hero.
        return m_CurHero && isMetByCarrier(Skill, GetCondition, terms);
    }
}

// The watch is found by the id of the skill being checked; `iWatchSkillID` inside it names the
// skill whose uses are counted. Without a watch the condition fails. `UseSkillCount` with a
// watched id of 0 is met as soon as the watch exists.
bool SkillParser::isMetByWatch(const SkillCfgData& skill, SkillCondition condition, const UseCondition& terms) {
    const auto watch = std::ranges::find(m_SkillWatchList, skill.m_iSkillID, &SkillWatch::iSkillID);
    if (watch == m_SkillWatchList.end()) {
        return false;
    }
    if (condition == SkillCondition::UseSkillCount && terms.m_iWatchSkillID == 0) {
        return true;
    }
    if (watch->iWatchSkillID != terms.m_iWatchSkillID) {
        return false;
    }
    if (condition == SkillCondition::UseSkillCount) {
        // With a parameter of 3, 6 uses leave 0 and hold, while 7 leave 1 and fail. A parameter of
        // 0 gives NaN, which equals nothing, so the condition fails.
        return std::fmod(static_cast<float>(watch->iWatchUseCounts), terms.m_fPrama) == 0;
    }
    // Reading the count also clears it. Three uses since the last check therefore satisfy
    // `AfterSkill` once, not three times.
    return std::exchange(watch->iWatchUseCounts, 0) >= 1;
}

// Needs `m_CurHero`. Some cases do more than test: they clear what they have read or set a flag on
// the hero, so calling this twice may give two answers.
bool SkillParser::isMetByCarrier(const SkillCfgData& skill, SkillCondition condition, const UseCondition& terms) {
    using enum SkillCondition;
    Hero& hero = *m_CurHero;
    HeroSkillFlag& flags = hero.m_HeroSkillFlag;
    switch (condition) {
    case AliveHeroCounts:
        // The fresh count is also left in the hero's record, where it can be read after the check.
        hero.m_HeroRec.iCurHeroAliveCount = GetHeroAliveCount();
        return hero.m_HeroRec.iCurHeroAliveCount > 0;
    case MonsterHPLessThan:
    case MonsterHPMoreThan: {
        const Monster* target = engagedTarget(hero);
        return target &&
               isHealthBeyond(target->m_MonsterData.m_BaseData.m_fHP, target->m_MonsterData.m_BaseData.m_fMaxHP,
                              terms.m_fPrama, condition == MonsterHPLessThan);
    }
    case AttackCount:
        return isEveryNth(hero.m_DictAttackCount, skill, terms.m_fPrama);
    case CritAttackCount:
        return isEveryNth(hero.m_DictCritAttackCount, skill, terms.m_fPrama);
    case LoseShield:
        return hero.m_HeroData.m_bIsLoseShield;
    case HeroReborn:
        // Clears the flag as it reads it, so one rebirth meets the condition once.
        return std::exchange(flags.bHeroReborn, false);
    case HeroDead:
        // Arms the hero instead of testing it: the condition is met at once and the flag stays
        // set. `NextAttack` works in the same way.
        flags.bEnableOnHeroDead = true;
        return true;
    case NextAttack:
        flags.bEnableOnNextAttack = true;
        return true;
    case InFightBossTime:
        return flags.bInFightBoss && static_cast<float>(hero.m_HeroRec.iTimeFromBoss) >= terms.m_fPrama;
    case HasShield:
        return hero.m_HeroData.m_fCurShield > 0;
    case AttackTheSame: {
        const Monster* target = engagedTarget(hero);
        // Compares identity, not kind: another monster of the same type does not count as the same
        // target.
        return target && target->instanceId() == hero.m_WatchAttack.iLastHashCode;
    }
    // These two read the first condition's parameter, wherever they stand.
    case GodArtifactReduceHurt:
        // The absorbed damage is measured against the hero's maximum health: 300 absorbed out of
        // 1000 is 0.3, which must exceed the parameter. Success empties the store so that the next
        // trigger has to be earned again; failure leaves it to grow.
        if (hero.m_HeroData.m_fGodReduceHurtAmount / hero.maxHp() > skill.m_Condition1.m_fPrama) {
            hero.m_HeroData.m_fGodReduceHurtAmount = 0;
            return true;
        }
        return false;
    case NotBeenAtkSec:
        return engine::time().now() - hero.m_fCheckedUnderAtkTime > skill.m_Condition1.m_fPrama;
    default:
        return false;
    }
}

// The target type decides which list the index belongs to. An index outside that list finds nobody
// and gives false.
bool SkillParser::CheckConditionState(int IDX, LowStateType StateType, const SkillTargetParam& TargetParam) {
    return targetsMonsters(TargetParam.iTargetType) ? suffersState(selectedAt(TargetParam.listMonster, IDX), StateType)
                                                    : suffersState(selectedAt(TargetParam.listHeroes, IDX), StateType);
}

} // namespace game
