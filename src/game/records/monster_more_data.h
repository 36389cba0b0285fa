// A monster's stat block, which is both a table row and the live copy, and the bands that scale
// it from stage to stage and wave to wave.
#pragma once

#include <functional>
#include <string>

namespace game {

struct MonsterBaseData {
    int m_iID = 0;
    int m_iLv = 0;
    float m_fHP = 0;
    float m_fMaxHP = 0;
    float m_fMP = 0;
    float m_fMaxMP = 0;
    float m_fEP = 0;
    float m_fMaxEP = 0;

    bool operator==(const MonsterBaseData&) const = default;
};

struct MonsterMoreData {
    MonsterBaseData m_BaseData;
    int m_iType = 0;
    std::string m_strName;
    float m_fRebornCD = 0;
    float m_fAttackRate = 0; ///< Seconds between attacks.
    float m_fHurt = 0;       ///< Damage of one attack.
    float m_fBackup_Hurt = 0;
    float m_fAdditionHurtRate = 0;
    float m_fMaxHurt = 0;
    float m_fMinHurt = 0;
    float m_fDodgeRate = 0;
    float m_fAccuracyRate = 0;
    float m_fCritRate = 0;
    float m_fCritHurtValue = 0;
    float m_fCritHurtRate = 0;
    float m_fBeTargetRate = 0;
    float m_fCoins = 0; ///< Gold paid for the kill.
    float m_fShield = 0;
    float m_fDebuffGetHurt = 0;
    float m_fReduceRebornCD = 0;
    float m_fReduceHurt = 0;
    float m_fPhysicalDefense = 0;
    float m_fMagicResistance = 0;
    float m_fTempAtkDownPercent = 0;
    int m_iStage = 0;
    int m_iWave = 0;

    bool operator==(const MonsterMoreData&) const = default;
};

enum class MonsterLvType { Null = 0, Stage = 1, Wave = 2 };

/// What one stage or wave adds, from the minimum stage up to but not including the maximum.
struct LvUpMonster {
    int m_iID = 0;
    MonsterLvType m_iLvType = MonsterLvType::Null;
    int m_iMinStageID = 0;
    int m_iMaxStageID = 0;
    int m_iStageID = 0;
    int m_iWave = 0;
    float m_fHPRate = 0;
    float m_fHurtRate = 0;
    float m_fAttackRate = 0;
    float m_fDodgeRate = 0;
    float m_fAccuracyRate = 0;
    float m_fCritRate = 0;
    float m_fCritHurtRate = 0;
    float m_fBeTargetRate = 0;
    float m_fGoldRate = 0;
    float m_fGoldMulti = 0;
    float m_fDefenseRate = 0;
    float m_fMPRate = 0;

    bool operator==(const LvUpMonster&) const = default;
};

/// Finds the band of that type which holds a stage.
using BandLookup = std::function<LvUpMonster(int stage, MonsterLvType type)>;

} // namespace game
