// The run-time state that skills leave on heroes and monsters: states, counters, bonuses and chosen targets.
// The fighters own these records and apply their rules; the interpreter creates and reads some of them.
#pragma once

#include "engine/scene/handle.h"
#include "game/records/skills/skill_cfg_data.h"

#include <vector>

namespace engine {
class Node;
}

namespace game {

class Hero;
class Monster;

/// Every fighter has one slot per LowStateType.
constexpr int kLowStateCount = idOf(LowStateType::State_End_of_Length);

/// One buff or debuff. It ends once more than fStillTime has passed since fStartTime.
struct StateElement {
    int iSkillID = 0;
    int iParentID = 0;
    int iSkillLV = 0;
    float fPercent = 0; ///< The strength of the state.
    float fValue = 0;
    float fPercentToValue = 0;
    int iState = 0; ///< A LowStateType or a HighStateType.
    float fStartTime = 0;
    float fStillTime = 0;
    bool bIsStateOn = false;
    float fTickTime = 0;
    float fTickPercent = 0;
    float fPoisonInfect = 0;
    StateCandyBoxType iCandyBoxType{};
    engine::Handle<engine::Node> obj;
    engine::Handle<Hero> getHero; ///< Who set it, and is credited with its damage.
    float fDoingRecTime = 0;      ///< Game time of its last once-a-second action.
    float fTotalDmg = 0;
    SkillCfgData getSkill;
    std::vector<SkillCfgData> chgSkills; ///< The skills that a high state changed.
    int iCount = 0;                      ///< How often a hero's high state was applied.
    float fLegendAddStillTimeRec = 0;
};

/// Counts one kind of event for one skill. The sub-skills of a skill share theirs.
struct CountsLog {
    int iSkillID = 0;
    SkillCondition iCondition{};
    bool bStart = false;
    int iCounts = 0;
};

/// What one source contributes to one property.
struct WatchSkillPercent {
    int iSkillID = 0;
    int iForSkillID = 0; ///< The skill that the bonus is for; 0 or less for all.
    float fStillTime = 0;
    float fRate = 0;
    float fTotalAddPercent = 0;
    float fMaxPercent = 0;
    float fTotalAddValue = 0;
    float fMaxValue = 0;
};

struct WatchAttack {
    int iLastHashCode = 0; ///< The instance id of the monster attacked last; 0 before the first attack.
};

struct WatchHeroReborn {
    int iHeroID = 0;
    bool bReborn = false;
    float fRebornTime = 0;
};

/// The part of a hit that a hero pays off over time.
struct HurtLater {
    engine::Handle<Monster> objMonster;
    float fDmg = 0;
    float fRecTime = 0; ///< Game time of the last payment.
    bool bNonHurt = false;
    float fCurRemain = 0;
};

/// One selection of targets. The counts come from the selection rule and need not equal the lengths of the lists.
struct SkillTargetParam {
    SkillTargetType iTargetType{};
    int iOurSideCount = 0;
    std::vector<engine::Handle<Hero>> listHeroes;
    int iMonsterCount = 0;
    std::vector<engine::Handle<Monster>> listMonster;
};

/// Counts releases for a skill whose first condition is DoPerSkill, UseSkillCount or AfterSkill.
struct SkillWatch {
    int iSkillID = 0;
    int iCurSkillUseCounts = 0;
    int iWatchSkillID = 0;
    SkillCondition iCondition{};
    int iParam = 0;
    int iWatchUseCounts = 0;
};

} // namespace game
