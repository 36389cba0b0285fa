/*
 * Answers queries by walking a carrier's list in order and copying the rows that match.
 * `skillsWhere` does the filtering, and the table queries pass its result through
 * `withOwnSubSkills`, so that a caller may change sub-skills without changing the table. The
 * static operations work on the list they are given, either editing it in place or returning a
 * filtered copy. Cool-downs are kept as the time of the last release and compared with the clock,
 * so nothing has to count them down.
 */
#include "game/skills/cfg_skill_data_cache.h"

#include "engine/base/log.h"
#include "engine/scene/scene_local.h"
#include "engine/time/clock.h"

#include <algorithm>

namespace game {
namespace {

using SkillList = CfgSkillDataCache::SkillList;

// A template so that the const and the plain `SkillPrtTo` share one switch: `auto&` takes its
// constness from `cache`. `Hero` has no case of its own and arrives at the default.
template <typename Cache>
auto& skillListOf(Cache& cache, SkillCarrier carrier) {
    switch (carrier) {
    case SkillCarrier::Gem:
        return cache.m_GemSkills;
    case SkillCarrier::Suit:
        return cache.m_SuitSkills;
    case SkillCarrier::Artifact:
        return cache.m_ArtifactSkills;
    case SkillCarrier::Holy:
        return cache.m_HolySkills;
    case SkillCarrier::Monster:
        return cache.m_MonsterSkills;
    case SkillCarrier::Legend:
        return cache.m_LegendSkills;
    case SkillCarrier::Equip:
        return cache.m_EquipSkills;
    default:
        return cache.m_HeroSkillDataList;
    }
}

// Keeps the order of the source and copies records plainly. Callers that need independent
// sub-skills wrap the result in `withOwnSubSkills`.
template <typename Test>
SkillList skillsWhere(const SkillList& skills, Test test) {
    SkillList found;
    for (const SkillCfgData& skill : skills) {
        if (test(skill)) {
            found.push_back(skill);
        }
    }
    return found;
}

SkillList withOwnSubSkills(SkillList skills) {
    for (SkillCfgData& skill : skills) {
        skill = skill.ownCopy();
    }
    return skills;
}

// `m_fPasstime` is the moment of release, and `kNeverReleased` must be ruled out before it is used
// as a time. The end is inclusive: with a cool-down of 5 released at 100, the skill still cools at
// 105 and is ready just after. A cool-down of 0 is not running at any time.
bool isCoolingDown(const SkillCfgData& skill, float now) {
    return skill.m_fCoolDown > 0 && skill.m_fPasstime != kNeverReleased && now - skill.m_fPasstime <= skill.m_fCoolDown;
}

} // namespace

CfgSkillDataCache& CfgSkillDataCache::Instance() {
    static engine::SceneLocal<CfgSkillDataCache> _instance;
    return *_instance;
}

SkillList& CfgSkillDataCache::SkillPrtTo(SkillCarrier iLoadType) {
    return skillListOf(*this, iLoadType);
}

const SkillList& CfgSkillDataCache::SkillPrtTo(SkillCarrier iLoadType) const {
    return skillListOf(*this, iLoadType);
}

// The first row with both the id and the level wins. A negative level is logged and gives the same
// empty record as a miss, so callers have to look at the record itself. The id here is
// `m_iSkillID`, while `GetSkillListByType` compares `m_iCfgID`.
SkillCfgData CfgSkillDataCache::GetSkillDataBySkillIDandLV(SkillCarrier iLoadType, int ID, int Lv) const {
    if (Lv < 0) {
        engine::logError("GetSkillDataBySkillIDandLV Lv Error!");
        return {};
    }
    for (const SkillCfgData& row : SkillPrtTo(iLoadType)) {
        if (row.m_iSkillID == ID && row.m_iLv == Lv) {
            return row.ownCopy();
        }
    }
    return {};
}

// `OnlyParent` keeps the rows whose parent id is 0. A load type other than these two matches
// nothing.
SkillList CfgSkillDataCache::GetSkillArrayByHeroID(int ID, SkillLoadType LoadType) const {
    return withOwnSubSkills(skillsWhere(m_HeroSkillDataList, [&](const SkillCfgData& row) {
        return row.m_iHeroID == ID && (LoadType == SkillLoadType::AllSkills ||
                                       (LoadType == SkillLoadType::OnlyParent && row.m_iParentID == 0));
    }));
}

SkillList CfgSkillDataCache::GetAllLVDataBySkillID(int ID) const {
    return withOwnSubSkills(skillsWhere(m_HeroSkillDataList, [&](const auto& row) { return row.m_iSkillID == ID; }));
}

SkillList CfgSkillDataCache::GetSkillListByType(SkillCarrier iLoadType, int iSkillID) const {
    return withOwnSubSkills(
        skillsWhere(SkillPrtTo(iLoadType), [&](const auto& row) { return iSkillID < 1 || row.m_iCfgID == iSkillID; }));
}

SkillList CfgSkillDataCache::GetDataListByConditionA(SkillCondition iCondition, SkillCarrier iLoadType,
                                                     bool bNeedActive) const {
    return withOwnSubSkills(GetConditionAInSkills(SkillPrtTo(iLoadType), iCondition, bNeedActive));
}

SkillList CfgSkillDataCache::FindSkillsByConditionAInAllCfgSkils(int iHeroID, SkillCondition iCondition) const {
    return skillsWhere(GetDataListByConditionA(iCondition, SkillCarrier::Hero, true),
                       [&](const auto& row) { return row.m_iParentID == 0 && row.m_iHeroID == iHeroID; });
}

SkillList CfgSkillDataCache::HeroGetActiveSkillsByConditionA(int /*iHeroID*/, SkillCondition /*iCondition*/) {
    return {};
}

// Adds nothing when no entry matches, and goes on after a match because the pair may occur more
// than once.
void CfgSkillDataCache::SetDataToSkill(SkillList& ListSkills, const SkillCfgData& newSkill) {
    for (SkillCfgData& skill : ListSkills) {
        if (skill.m_iCfgID == newSkill.m_iCfgID && skill.m_iLv == newSkill.m_iLv) {
            skill = newSkill;
        }
    }
}

// Moving the release time forward lengthens what is left. Released at 100 with a cool-down of 10,
// a skill has 6 left at 104; adding 3 makes the release 103 and leaves 9. Skills that are ready
// stay untouched, and sub-skills are visited under a parent that is itself cooling down.
void CfgSkillDataCache::SetSkillPassTimeOnDead(SkillList& Skills, float fTimeAdd) {
    const float now = engine::time().now();
    for (SkillCfgData& skill : Skills) {
        if (!isCoolingDown(skill, now)) {
            continue;
        }
        for (SkillCfgData& sub : skill.subSkills()) {
            if (isCoolingDown(sub, now)) {
                sub.m_fPasstime += fTimeAdd;
            }
        }
        skill.m_fPasstime += fTimeAdd;
    }
}

SkillList CfgSkillDataCache::GetDataByConditionPropertyInHeroSkills(const SkillList& CurHeroSkillsList, int iProperty) {
    return skillsWhere(CurHeroSkillsList, [&](const SkillCfgData& skill) {
        return skill.m_bIsActive && skill.m_iProperty == iProperty &&
               skill.m_Condition1.m_iCondition > SkillCondition::SkillConditionNon && skill.m_fStillTime == 0;
    });
}

SkillList CfgSkillDataCache::GetConditionAInSkills(const SkillList& tmpSkills, SkillCondition iCondition,
                                                   bool bNeedActive) {
    return skillsWhere(tmpSkills, [&](const SkillCfgData& skill) {
        return skill.m_Condition1.m_iCondition == iCondition && (!bNeedActive || skill.m_bIsActive);
    });
}

// Gives the first match. The index holds until entries are inserted, removed or reordered.
int CfgSkillDataCache::GetActiveSkillIndexByID(const SkillList& ptrListSkill, int iSkillID) {
    const auto found = std::ranges::find_if(
        ptrListSkill, [&](const SkillCfgData& skill) { return skill.m_iCfgID == iSkillID && skill.m_bIsActive; });
    return found == ptrListSkill.end() ? -1 : static_cast<int>(found - ptrListSkill.begin());
}

int CfgSkillDataCache::SkillIDtoKey(const SkillCfgData& Skill) {
    return Skill.isSubSkill() ? baseSkillId(Skill.m_iCfgID) : Skill.m_iCfgID;
}

// Zeroes the contribution but keeps the ids, so the record still finds its place. The count is
// cleared just for limits above `Multi`, and `min` lowers a summation above `Single` to `Single`
// while leaving smaller ones alone.
void CfgSkillDataCache::ConstructAntiInitSkillData(SkillCfgData& tmpData) {
    tmpData.m_fPercent = 0;
    tmpData.m_fValue = 0;
    if (tmpData.m_iInitLimit > SkillInitType::Multi) {
        tmpData.m_iInitCount = 0;
    }
    tmpData.m_iSummation = std::min(tmpData.m_iSummation, SkillSummation::Single);
}

// The last two digits give the place in the tree: 10102 leaves 2, which is `Left1`, and 10103
// leaves 3, which is `Right1`. Places 1 to 3 are translated by hand; later ones are enum values
// already, so they are cast once the range check has passed. `Right1` is refused there because
// place 3 stands for it.
SkillSortOrder CfgSkillDataCache::GetSkillSortOrderByParentID(int iParentID) {
    switch (const int place = iParentID % 100) {
    case 1:
        return SkillSortOrder::BIG1;
    case 2:
        return SkillSortOrder::Left1;
    case 3:
        return SkillSortOrder::Right1;
    default:
        const bool onBranch = place > idOf(SkillSortOrder::Left1) && place <= idOf(SkillSortOrder::Right10) &&
                              place != SkillSortOrder::Right1;
        return onBranch ? static_cast<SkillSortOrder>(place) : SkillSortOrder::Null;
    }
}

} // namespace game
