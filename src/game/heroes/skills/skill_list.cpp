/*
 * Finds, switches and updates entries inside a caller's list. switchToLevel takes the progress of
 * the level that was on and clears that level through retireLevel, while storeRunState brings
 * progress back from a copy that ran. The blessing functions work as a pair and share the list of
 * seconds taken. Returned pointers lead into the caller's vector, so they hold only until it is
 * resized or rebuilt.
 */
#include "game/heroes/skills/skill_list.h"

#include "engine/base/log.h"

#include <algorithm>

namespace game {
namespace {

/// The level may come back after a reset of the skill points, and must then fire its once-only effects again.
void retireLevel(SkillCfgData& entry) {
    entry.m_bIsActive = false;
    entry.m_fPasstime = kNeverReleased;
    entry.m_iDoTimesDid = 0;
    entry.m_iInitCount = 0;
    for (SkillCfgData& sub : entry.subSkills()) {
        sub.m_iDoTimesDid = 0;
        sub.m_iInitCount = 0;
    }
}

} // namespace

SkillCfgData* GetSkillDataByIDandLV(std::vector<SkillCfgData>& SkillList, int iID, int iLv) {
    for (SkillCfgData& entry : SkillList) {
        if (entry.m_iCfgID == iID && entry.m_iLv == iLv) {
            return &entry;
        }
    }
    engine::logError("GetSkillDataByIDandLV() 没有找到指定的技能！！！");
    return nullptr;
}

SkillCfgData* switchToLevel(std::vector<SkillCfgData>& skills, int skillId, int level) {
    SkillCfgData* wanted = GetSkillDataByIDandLV(skills, skillId, level);
    if (!wanted || wanted->m_bIsActive) {
        return nullptr;
    }
    for (SkillCfgData& other : skills) {
        if (other.m_iCfgID == skillId && other.m_bIsActive) {
            // Progress has to be copied before retireLevel, which wipes the old entry's release
            // time and round count.
            wanted->m_fPasstime = other.m_fPasstime;
            // Three rounds done carry over to a level with five rounds. A level with three or
            // fewer starts again from zero, as the release would already be complete.
            wanted->m_iDoTimesDid = other.m_iDoTimesDid < wanted->m_iDoTimes ? other.m_iDoTimesDid : 0;
            wanted->m_fRoundSpaceTime = other.m_fRoundSpaceTime;
            retireLevel(other);
        }
    }
    wanted->m_bIsActive = true;
    return wanted;
}

// The active flag and the cool-down are left out on purpose of this list of fields: a level
// switched off or a cool-down divided while the copy ran stays that way.
void storeRunState(SkillCfgData& entry, const SkillCfgData& ran) {
    entry.m_fPasstime = ran.m_fPasstime;
    entry.m_fTickPassTime = ran.m_fTickPassTime;
    entry.m_fRecElapse = ran.m_fRecElapse;
    entry.m_iInitCount = ran.m_iInitCount;
    entry.m_bLimitOnceResetFlag = ran.m_bLimitOnceResetFlag;
    entry.m_iDoTimesDid = ran.m_iDoTimesDid;
    entry.m_fRealAnimLen = ran.m_fRealAnimLen;
    entry.m_fRoundSpaceTime = ran.m_fRoundSpaceTime;
    entry.m_iLastStage = ran.m_iLastStage;
    entry.m_iLastWave = ran.m_iLastWave;
    entry.m_iLastPassCount = ran.m_iLastPassCount;
}

bool CheckConditionInSkill(SkillCondition iCondition, const SkillCfgData& Skill) {
    const auto waitsForIt = [&](const SkillCfgData& skill) { return skill.m_Condition1.m_iCondition == iCondition; };
    return waitsForIt(Skill) || std::ranges::any_of(Skill.subSkills(), waitsForIt);
}

bool IsCDInSkill(const SkillCfgData& Skill) {
    const auto cools = [](const SkillCfgData& skill) { return skill.m_fCoolDown > 0; };
    return cools(Skill) || std::ranges::any_of(Skill.subSkills(), cools);
}

void blessCooldowns(std::vector<SkillCfgData>& skills, float divisor, std::vector<float>& secondsTaken) {
    if (divisor <= 0) {
        return;
    }
    // New places start at zero and old ones keep their seconds, so blessings add up: 10 halved
    // twice leaves 2.5 and records 7.5.
    secondsTaken.resize(skills.size());
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (float& cooldown = skills[i].m_fCoolDown; cooldown > 0) {
            secondsTaken[i] += cooldown - cooldown / divisor;
            cooldown /= divisor;
        }
    }
}

void endBlessing(std::vector<SkillCfgData>& skills, const std::vector<SkillCfgData>& configured,
                 std::vector<float>& secondsTaken) {
    for (std::size_t i = 0; i < secondsTaken.size(); ++i) {
        float& cooldown = skills.at(i).m_fCoolDown;
        // With 2.5 left and 7.5 recorded, the entry returns to 10. The cap stops it from passing
        // the configured value. Both lists must be at least as long as the seconds, or at()
        // throws.
        cooldown = std::min(cooldown + secondsTaken[i], configured.at(i).m_fCoolDown);
    }
    secondsTaken.clear();
}

} // namespace game
