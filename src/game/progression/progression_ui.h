// What all the screens of hero progression share: paying, and a few kinds of label.
#pragma once

#include "game/records/add_prop_sum.h"
#include "game/records/language_explain.h"
#include "game/records/skills/skill_cfg_data.h"

#include <initializer_list>
#include <span>
#include <string>

namespace engine {
class Node;
}

namespace game::progression {

enum class Gemstone { Diamond, Yellow, Purple };

/// Whether the balance reaches the price. If not, the player is told which currency is missing.
bool affordOrTell(Gemstone currency, float price);
void tellShortage(Gemstone currency);

/// The name and description of a hero, skill or piece of gear in the player's language.
LanguageExplain textsOf(int id);
SkillCfgData skillRow(SkillCarrier carrier, int id, int level);
/// The description of a rune, halidom or artifact with the numbers of that level.
std::string describe(SkillCarrier carrier, int id, int level);

/// "Lv 3".
std::string levelText(int level);

/// Shows the first child of the first `count` children of `row`, and hides that of the others; or the reverse.
void markFirstChildren(const engine::Node& row, int count, bool shown);
/// A tab's first child is its look when off, its second the look when on.
void showTabLook(const engine::Node& tab, bool on);

/// A label that shows one of a hero's bonus totals.
struct BonusLabel {
    const char* path;
    float AddPropSum::*sum;
};
/// Writes into each label under `root` its total summed over `sources`, such as the gems' and the equipment's.
void showBonuses(const engine::Node& root, std::span<const BonusLabel> labels,
                 std::initializer_list<const AddPropSum*> sources);

/// Opens the store where it sells runes and halidom debris.
void openHolyStore();

} // namespace game::progression
