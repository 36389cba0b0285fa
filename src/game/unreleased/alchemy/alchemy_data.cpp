/*
 * Turns a recipe id into a full record by way of two constant tables: the recipe names its
 * property ids, and each of these is looked up in turn for its value and text. The resulting
 * bonuses can then be summed by kind.
 */
#include "game/unreleased/alchemy/alchemy_data.h"

#include "game/config/language/language_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kAlchemyDamage = 100;
constexpr int kAlchemyHealth = 101;
constexpr int kAlchemyGold = 102;
constexpr int kAlchemyBossTime = 103;

struct AlchemyProperty {
    int id;
    int value;
    const char* key;
};

constexpr std::array kAlchemyProperties{
    AlchemyProperty{kAlchemyDamage, 10, "AlchemyDamage"},
    AlchemyProperty{kAlchemyHealth, 20, "AlchemyHealth"},
    AlchemyProperty{kAlchemyGold, 30, "AlchemyGold"},
    AlchemyProperty{kAlchemyBossTime, 10, "AlchemyBossTime"},
};

struct AlchemyRecipe {
    int id;
    int type;
    int level;
    std::array<int, 4> properties;
};

// The first recipe names three properties, so its fourth id is 0, which AlchemyData::SetValue
// leaves out of the bonus list.
constexpr std::array kAlchemyRecipes{
    AlchemyRecipe{AlchemyData::kRecipeIds[0], 12, 2, {kAlchemyDamage, kAlchemyBossTime, kAlchemyHealth}},
    AlchemyRecipe{AlchemyData::kRecipeIds[1], 13, 2, {kAlchemyDamage, kAlchemyBossTime, kAlchemyHealth, kAlchemyGold}},
};

} // namespace

void AlchemySinglePrpo::SetValue(int id) {
    const auto known = std::ranges::find(kAlchemyProperties, id, &AlchemyProperty::id);
    if (known != kAlchemyProperties.end()) {
        *this = {id, known->value, LanguageManager::Instance().GetText(known->key) + " "};
    }
}

void AlchemyData::SetValue(int id) {
    const auto recipe = std::ranges::find(kAlchemyRecipes, id, &AlchemyRecipe::id);
    if (recipe == kAlchemyRecipes.end()) {
        return;
    }
    // The whole record is replaced, which empties m_AlcList too, so filling a record twice does
    // not pile up bonuses.
    const auto& properties = recipe->properties;
    *this = {.m_AlchemyID = id,
             .m_AlchemyType = recipe->type,
             .m_AlchemyLv = recipe->level,
             .m_PrpoID1 = properties[0],
             .m_PrpoID2 = properties[1],
             .m_PrpoID3 = properties[2],
             .m_PrpoID4 = properties[3]};
    for (const int property : properties) {
        if (property != 0) {
            m_AlcList.emplace_back().SetValue(property);
        }
    }
}

void AllPropData::add(const AlchemySinglePrpo& property) {
    const auto value = static_cast<float>(property.m_currentPrpo);
    switch (property.m_AspID) {
    case kAlchemyDamage:
        m_GlobalDmg += value;
        break;
    case kAlchemyHealth:
        m_GlobalHP += value;
        break;
    case kAlchemyGold:
        m_GlobalGold += value;
        break;
    case kAlchemyBossTime:
        m_BossLifeTime += property.m_currentPrpo;
        break;
    }
}

// Takes off each weight that the roll has passed: with weights 10, 20, 30 a roll of 25 becomes 15,
// which is below 20, so the index is 1. A roll equal to a weight moves on to the next. Empty
// weights also give 0, so the caller must check for them before using the index.
std::size_t weightedIndex(std::span<const float> weights, float roll) {
    std::size_t index = 0;
    while (index + 1 < weights.size() && roll >= weights[index]) {
        roll -= weights[index++];
    }
    return index;
}

} // namespace game
