// Rows of the tables that say how heroes grow: by level, by stat point and by star.
#pragma once

namespace game {

enum class HeroLvType {
    Null = 0,
    High = 1, ///< The step that raises the level.
    Low = 2,  ///< A small step within a level.
};

/// What one step adds and costs for a hero between two levels, both included.
struct LvUpHero {
    int m_iID = 0;
    HeroLvType m_iLvType = HeroLvType::Null;
    int m_iLvStart = 0;
    int m_iLvEnd = 0;
    float m_fHurtRate = 0;
    float m_fCostCoins = 0;
    float m_fCostCoinMulti = 0;
    float m_fHPRate = 0;
    float m_fRebornCDRate = 0;
    float m_fAttackRate = 0;
    float m_fDodgeRate = 0;
    float m_fAccuracyRate = 0;
    float m_fCritRate = 0;
    float m_fCritHurtRate = 0;
    float m_fBeTargetRate = 0;
    float m_fGetGoldRate = 0;
    float m_fDefenseRate = 0;
    float m_fMPRate = 0;

    bool operator==(const LvUpHero&) const = default;
};

/// The worth of one stat point.
struct HeroAddSPRatio {
    float m_fAddHPRatio = 0;
    float m_fAddAtkRatio = 0;
    float m_fAddDodgeValue = 0;
    float m_fAddSuckBloodRatio = 0;
    float m_fAddCritValue = 0;
    float m_fAddCritHurtRatio = 0;
    float m_fAddAtkRateRatio = 0;
    float m_fAddShieldRatio = 0;
    float m_fAddReduceHurtRatio = 0;
    float m_fAddGoldRatio = 0;
};

/// The price of a hero's star-up.
struct StartUpData {
    int m_iLv = 0;
    float m_iCost = 0;

    bool operator==(const StartUpData&) const = default;
};

} // namespace game
