// A prototype that play never reaches: an alchemy is a bundle of bonuses for the whole party, made from a recipe.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace game {

struct AlchemySinglePrpo {
    /// Leaves the property as it is for an unknown id.
    void SetValue(int id);

    int m_AspID = 0;
    int m_currentPrpo = 0;
    std::string m_PrporDesc;
};

struct AlchemyData {
    static constexpr std::array kRecipeIds{77001, 77002};

    /// Leaves the record as it is for an unknown id.
    void SetValue(int id);

    int m_AlchemyID = 0;
    std::string m_AlchemyName;
    std::string m_AlchemyTips;
    int m_AlchemyType = 0;
    int m_AlchemyLv = 0;
    bool m_AlchemyIsThere = false;
    int m_PrpoID1 = 0;
    int m_PrpoID2 = 0;
    int m_PrpoID3 = 0;
    int m_PrpoID4 = 0;
    std::vector<AlchemySinglePrpo> m_AlcList;
};

/// The sums of every alchemy built. The fight does not read them.
struct AllPropData {
    void add(const AlchemySinglePrpo& property);

    float m_GlobalHP = 0;
    float m_GlobalDmg = 0;
    float m_GlobalGold = 0;
    int m_BossLifeTime = 0;
};

/// The index into whose weight a roll between 0 and the weights' sum falls; the last for the sum itself.
std::size_t weightedIndex(std::span<const float> weights, float roll);

} // namespace game
