// Rules for a hero's own skill list, which holds an entry for every level of every skill, with at most one level of
// a skill switched on.
#pragma once

#include "game/records/skills/skill_cfg_data.h"

#include <vector>

namespace game {

/// Null, and logged, when the list has no such level.
SkillCfgData* GetSkillDataByIDandLV(std::vector<SkillCfgData>& SkillList, int iID, int iLv);

/// Switches one level of a skill on and its other levels off. A running cool-down and an unfinished release carry
/// over. Gives the entry, or null when it does not exist or was on already.
SkillCfgData* switchToLevel(std::vector<SkillCfgData>& skills, int skillId, int level);

/// Stores what the interpreter wrote into a copy of an entry, and keeps what improvements did to the entry meanwhile.
void storeRunState(SkillCfgData& entry, const SkillCfgData& ran);

/// Whether the first condition of the skill, or of one of its sub-skills, is this event.
bool CheckConditionInSkill(SkillCondition iCondition, const SkillCfgData& Skill);
/// Whether the skill or one of its sub-skills has a cool-down.
bool IsCDInSkill(const SkillCfgData& Skill);

/// Divides every cool-down, and adds to `secondsTaken` what each entry lost.
void blessCooldowns(std::vector<SkillCfgData>& skills, float divisor, std::vector<float>& secondsTaken);
/// Gives those seconds back, up to the configured cool-down, and touches nothing else.
void endBlessing(std::vector<SkillCfgData>& skills, const std::vector<SkillCfgData>& configured,
                 std::vector<float>& secondsTaken);

} // namespace game
