// The numbers of a skill row that a description may quote.
#pragma once

#include <map>

namespace game {

enum class UISkillDescKey {
    NON_KEY,
    Hurt,
    Crit,
    CritHurt,
    CD,
    StillTime,
    State,
    Rate,
    Percent,
    Value,
    P1Percent,
    P2Percent
};

struct SkillDescData {
    UISkillDescKey iUIKey{};
    int iIndexID = 0;
    int iLv = 0;
    int iMaxLv = 0;
    int iProperty = 0;
    int iState = 0;
    int iForSkillID = 0;
    int iDoTimes = 0;
    float fRate = 0;
    float fAtrRate = 0;
    float fCoolDown = 0;
    float fStillTime = 0;
    float fMaxPercent = 0;
    float fPercent = 0;
    float fValue = 0;
    float fPrama1 = 0;
    float fPrama2 = 0;
    float fRateUnderCondition1 = 0;
    float fRateUnderCondition2 = 0;
    float fSetRate = 0;
};

/// One entry for a skill, under its id, and one for each of its sub-skills, under the sub-skill's base id.
using SkillDescTable = std::map<int, SkillDescData>;

} // namespace game
