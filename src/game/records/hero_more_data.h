// A hero's whole stat block. The same record is a row of the hero table, the grown stats that
// the player owns, and the live copy that a fighting hero's skills modify.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class HeroType { Null = 0, Attack = 1, Defence = 2, Buff = 3 };

/// Heroes on the field at once.
inline constexpr int kPartySize = 5;
/// Small steps within a level; the purchase after the last one raises the level.
inline constexpr int kSubStepsPerLevel = 6;

struct HeroBaseData {
    int m_iID = 0;
    int m_iHighLv = 0;     ///< The level.
    int m_iLowLv = 0;      ///< The small step within the level.
    int m_iSkillCount = 0; ///< Unspent skill points.
    float m_fHP = 0;
    float m_fMaxHP = 0;
    float m_fMP = 0;
    float m_fMaxMP = 0;
    float m_fEP = 0;
    float m_fMaxEP = 0;
    float m_fPhysicalDefense = 0; ///< Flat damage absorbed per hit.
    float m_fMagicResistance = 0;
    float m_fHeroEXP = 0;

    bool operator==(const HeroBaseData&) const = default;
};

/// An extra attack that a skill grants.
struct MoreAtk {
    float fRate = 0;
    float fMoreHurt = 0;
    int iState = 0;
    float fStillTime = 0;

    bool operator==(const MoreAtk&) const = default;
};

/// What one source (gems, equipment, adverts) adds to the numbers on a hero's panel.
struct UIAdd {
    float m_fUI_AttackRate = 0;
    float m_fUI_CritRate = 0;
    float m_fUI_DodgeRate = 0;
    float m_fUI_ReduceHurt = 0;
    float m_fUI_SuckBlood = 0;
    float m_fUI_CritHurt = 0;
    float m_fUI_Sheild = 0;
    float m_fUI_MoreGoldRate = 0;
    float m_fUI_AddMaxHPRate = 0;
    float m_fUI_AddHurtRate = 0;
    float m_fHurt = 0;
    float m_fMaxHP = 0;
    float m_fCurHP = 0;

    bool operator==(const UIAdd&) const = default;
};

struct HeroMoreData {
    HeroBaseData m_BaseData;
    HeroType m_iType = HeroType::Null;
    std::string m_strName;   ///< For designers; players see the language files' name.
    float m_fRebornCD = 0;   ///< Seconds from death to rebirth.
    float m_fAttackRate = 0; ///< Seconds between attacks.
    float m_fHurt = 0;       ///< Damage of one attack.
    float m_fMaxHurt = 0;
    float m_fMinHurt = 0;
    float m_fDodgeRate = 0;
    float m_fAccuracyRate = 0;
    float m_fCritRate = 0; ///< In percent points.
    float m_fCritHurtValue = 0;
    float m_fCritHurtRate = 0; ///< Extra damage of a critical hit, as a fraction.
    float m_fBeTargetRate = 0;
    float m_fMoreGoldRate = 0;
    float m_fMoreBoxRate = 0;

    // Growth and place in the party.
    float m_fLvUpCost = 0; ///< Gold for the next step, before reductions.
    int m_iStarLv = 0;
    int m_iMaxStarLv = 0;
    float m_fCurStarMulti = 0;
    int m_iHeroUnLock = 0;
    int m_iHeroFight = 0; ///< 1 while in the party.
    int m_iUnlockStageID = 0;
    float m_fRealUpCost = 0; ///< Gold actually charged for the next step.
    float m_fNextLvHurt = 0; ///< Damage that the next step would add.
    std::string m_strDesc;
    float m_fCurHeroHP = 0;  ///< Grown by level steps, before gear, buffs and stars.
    float m_fCurHeroDMG = 0; ///< Likewise.

    // Written by skills and states during a fight.
    float m_fDebuffGetHurt = 0;
    float m_fReduceRebornCD = 0;
    float m_fReduceHurt = 0;
    float m_fReduceMagicHurt = 0;
    float m_fTempReduceHurtResetOnReborn = 0;
    float m_fAttackFeedback = 0;
    float m_fAtkFeedbackByMaxHP = 0;
    float m_fSuckBlood = 0;
    int m_iAttackCounts = 0; ///< Hits per attack; 0 counts as 1.
    int m_iPosIDX = 0;
    float m_fOnceHurtRate = 0;
    float m_fPropertyHurtRate = 0;
    float m_fLegendAddHurt = 0;
    float m_fStateHurtRate = 0;
    float m_fStateTotalDamageDiscount = 0;
    float m_fSaveSkill01AddAtkRate = 0;
    float m_fDeathCollectHurtValue = 0;
    float m_fWarItemAddHurtAndHP = 0;
    float m_fAdditionCritPercent = 0;
    float m_fAdditionCritValue = 0;
    float m_fAdditionSuckBlood = 0;
    float m_fLegendSkillHurtSuckBlood = 0;
    float m_fItemAddHurtRate = 0;
    float m_fReduceLvCostPercent = 0;
    float m_fShield = 0;
    float m_fUIShieldRec = 0;
    float m_fSkillShieldMax = 0;
    float m_fSkillShieldRec = 0;
    float m_fCurShield = 0; ///< As a share of maximum HP.
    bool m_bIsLoseShield = false;
    float m_fShieldToBoom = 0;
    int m_iDoShieldBoom = 0;
    std::vector<MoreAtk> m_MoreAtk;
    MoreAtk m_NormalMoreAtk;
    float m_fGodReduceHurtAmount = 0;

    // Multipliers of HP and damage at each star.
    float m_fStar1 = 0;
    float m_fStar2 = 0;
    float m_fStar3 = 0;
    float m_fStar4 = 0;
    float m_fStar5 = 0;
    float m_fStar6 = 0;

    int m_UnLockLv = 0;    ///< The stage shown on a locked hero.
    int m_iIndexCount = 0; ///< Party slot, from 1.
    UIAdd m_UIAddGem;
    UIAdd m_UIAddEquip;
    UIAdd m_UIAddADSBuff;
    float m_fKillGetGoldRate = 0;
    float m_fKillGetGoldPercent = 0;
    float m_fCritWithMoreRate = 0;
    float m_fCritWithMorePercent = 0;

    // Written by rune legends.
    float m_fLegendKillRewardRate = 0;
    float m_fAddKillReward = 0;
    float m_fLegendHurtLaterRate = 0;
    float m_fLegendHurtLaterTime = 0;
    float m_fLegendKillToNonHurtRate = 0;
    float m_fLegendLordsAngerTime = 0;
    float m_fLegendLordsAngerAtkAdd = 0;
    float m_fLegendAirShield = 0;
    float m_fLegendAirShieldMaxLimit = 0;
    float m_fLegendAirShieldAddAtk = 0;
    float m_fLegendHurtToLiveClick = 0;
    float m_fLegendHurtToDeadClick = 0;

    /// The multiplier of a star level from 1 to 6; 1 for any other level.
    float starMultiplier(int star) const {
        const float byStar[] = {m_fStar1, m_fStar2, m_fStar3, m_fStar4, m_fStar5, m_fStar6};
        return star >= 1 && star <= 6 ? byStar[star - 1] : 1.0f;
    }

    bool operator==(const HeroMoreData&) const = default;
};

} // namespace game
