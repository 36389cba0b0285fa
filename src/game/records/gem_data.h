// Gems, their suit bonuses and the rows of the gem level table.
// A gem is in exactly one place: the bag or one hero's holes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

inline constexpr int kSecondaryGemProperties = 2;

/// One property bonus.
struct HeroGeneraProp {
    int m_HeroPropID = 0;      ///< A `HeroPropertyType` value.
    float m_HeroGeneraPer = 0; ///< In percent.

    bool operator==(const HeroGeneraProp&) const = default;
};

/// The bonus for wearing 2, 4 or 6 gems of one kind.
struct GemSuitpProp {
    std::string m_SuitDesc; ///< Language key of the description.
    int m_iGemID = 0;
    int m_iGemNum = 0; ///< Gems needed.
    int m_iSuitActive = 0;
    int m_iSkillID = 0; ///< In the suit skill table; 0 for none.
    HeroGeneraProp m_HeroProp;
};

struct GemData {
    int m_iGemID = 0;
    std::string m_GemName;
    int m_iGemType = 0; ///< 1 to 6: the bag tab and the suit that it counts towards.
    int m_iGemNum = 0;  ///< The hole that it sits in; 0 in the bag.
    int m_iIsInlay = 0;
    int m_iHeroID = 0; ///< A wearer, for the bag's worn mark. Worn gems leave the bag, so play never sets it.
    int m_iLevel = 0;
    int m_iMaxLevel = 0;
    HeroGeneraProp m_GemMainProp;
    std::vector<HeroGeneraProp> m_HeroPropList; ///< The two secondary properties.
    /// Held by value, so that the active flags belong to this gem alone.
    std::vector<GemSuitpProp> m_GemSuitPropList;

    std::shared_ptr<GemData> Clone() const { return std::make_shared<GemData>(*this); }
};

/// One gem level: the price of leaving it and each property's value at it.
struct GemUpEntry {
    float m_iCostOf = 0;
    int m_iLevel = 0;
    float m_GemDmgPer = 0;
    float m_GemHpPer = 0;
    float m_DefPer = 0;
    float m_AtkSpeedPer = 0;
    float m_CriPer = 0;
    float m_DodgePer = 0;
    float m_ShieldPer = 0;
    float m_GoldPer = 0;
    float m_CriDmgPer = 0;
    float m_AbsorbHpPer = 0;

    bool operator==(const GemUpEntry&) const = default;
};

enum class GemType {
    Null = 0,
    Red = 1,
    Orange = 2,
    PaleGreen = 3,
    DarkBlue = 4,
    Yellow = 5,
    Purple = 6,
    Black = 7,
    End_GemType = 8,
    Diamond = 9,
    LightBlue = 10,
    DarkGreen = 11,
    Pink = 12,
    Gray = 13,
    Opal = 14,
};

} // namespace game
