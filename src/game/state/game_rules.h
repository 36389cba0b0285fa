// Rules about gems, equipment and hero levels that several screens share.
#pragma once

#include "game/records/add_prop_sum.h"
#include "game/records/equ_data.h"
#include "game/records/gem_data.h"
#include "game/records/skills/skill_effects.h"

#include <memory>
#include <string>

namespace game {

class HeroData;

/// Rounds to a whole number, halves to the even neighbour, as all hero stats and prices are.
float roundHalfEven(float value);

namespace Util {

/// True with a chance of `percent` in 100.
bool RandomProbability(float percent);

/// A property's icon name, Chinese label and English label, joined by '/'; empty if it has none.
std::string GetPropDesc(HeroPropertyType property);

/// Adds a bonus to its field of `sum`. A property that gems cannot carry adds nothing.
void GetGemPropPer(int propertyId, float percent, AddPropSum& sum);
/// Adds a gem's main and secondary properties to `sum`.
void addGemTo(const GemData& gem, AddPropSum& sum);

/// Rolls the secondary properties anew, at the gem's level.
GemData& GetRandGemData(GemData& gem);
/// Sets a gem's level, and gives all its properties their values at that level.
void setGemLevel(GemData& gem, int level);
/// The purple diamonds that recycling a gem returns.
float gemRefund(const GemData& gem);

/// A new item of this id at this star; all zero for an unknown id.
std::shared_ptr<EquData> GetEquLvData(int id, int star);

/// Grows a level-1 hero to a level, and heals it fully.
void GetCurLvProp(HeroData& hero, int level);
/// Puts the party back to its first level, and returns the gold that its levels are reckoned at.
float ResetHero();

/// A copy that shares nothing with the record.
template <class Record>
std::shared_ptr<Record> Copy(const std::shared_ptr<Record>& record) {
    return record ? record->Clone() : nullptr;
}

} // namespace Util
} // namespace game
