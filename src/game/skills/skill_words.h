// The words that the skill tables use for the enumerations of a skill row.
// Each reader ignores letter case and gives nothing for a text that is not one of its words; the loader then takes the
// reader's default.
#pragma once

#include "game/records/skills/skill_effects.h"
#include "game/records/skills/skill_enums.h"

#include <optional>
#include <string_view>

namespace game {

/// True for the empty text and for "null" in any letter case.
bool ValueIsNon(std::string_view text);

std::optional<SkillTargetType> StringtoTargetType(std::string_view text);
std::optional<SkillCondition> StringtoCondition(std::string_view text);
std::optional<SkillFlag> StringtoSkillFlag(std::string_view text);
std::optional<SkillConditionRelation> StringtoRelation(std::string_view text);
std::optional<SkillInitType> StringtoInitType(std::string_view text);
std::optional<SkillResetType> StringtoResetType(std::string_view text);
std::optional<SkillHurtType> StringtoHurtType(std::string_view text);
std::optional<int> StringtoProperty(std::string_view text);
std::optional<int> StringtoState(std::string_view text);
std::optional<SkillSummation> StringtoSummationType(std::string_view text);
std::optional<SkillReCheckOnLvUp> StringToCheckOnLvUp(std::string_view text);
std::optional<SkillDataType> StringToDataType(std::string_view text);
std::optional<SkillUpType> StringToUpType(std::string_view text);

/// Compares ASCII letters without regard to case.
bool isSameWord(std::string_view a, std::string_view b);

} // namespace game
