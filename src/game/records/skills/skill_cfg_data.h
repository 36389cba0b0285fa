// Skills are data. One SkillCfgData is one level of one skill: its row in the table, plus the run state that the
// interpreter keeps in it while the skill lives on a carrier.
//
// It is a value: users copy it out of a list, change the copy and write it back. Copies share their sub-skill array,
// so that a sub-skill's run state survives that round trip; ownCopy() gives one that shares nothing.
#pragma once

#include "game/records/skills/skill_effects.h"
#include "game/records/skills/skill_enums.h"
#include "game/records/skills/skill_ids.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace game {

struct SkillCfgData;

/// Ids from here on belong to sub-skills: parent * 10000 + group * 100 + variant.
constexpr int kFirstSubSkillId = 1'000'000;

/// m_fPasstime of a skill that has not been released yet.
constexpr float kNeverReleased = -1.0f;

/// The id shared by the variants of one sub-skill.
constexpr int baseSkillId(int subSkillId) {
    return subSkillId / 100 * 100;
}

/// One trigger condition of a skill.
struct UseCondition {
    int m_iWatchSkillID = 0;  ///< The skill whose releases the condition counts.
    SkillTargetType m_iWho{}; ///< Whose state the condition looks at.
    SkillCondition m_iCondition{};
    SkillFlag m_iFlag{};
    float m_fPrama = 0;
    float m_fRateUnderCondition = 0;

    bool operator==(const UseCondition&) const = default;
};

/// The sub-skills that run after a skill. Both arrays are null when there are none, and compare by identity.
struct Skill_Combine {
    int iSkillCounts = 0;
    std::shared_ptr<const std::vector<int>> iSkillIDs;
    std::shared_ptr<std::vector<SkillCfgData>> CombineSkillDatas;

    bool operator==(const Skill_Combine&) const = default;
};

struct SkillCfgData {
    // Identity.
    int m_iHeroID = 0;
    int m_iItemID = 0;
    int m_iSkillID = 0;
    int m_iCfgID = 0;
    int m_iBaseID = 0;
    int m_iLv = 0;
    int m_iLimitLV = 0;
    int m_iParentID = 0; ///< 0 for a top-level skill.

    // When it fires.
    UseCondition m_Condition1;
    SkillConditionRelation m_iConditionRelation{};
    UseCondition m_Condition2;
    float m_fRate = 0; ///< Chance as a fraction; 0 means no roll.
    SkillInitType m_iInitLimit{};
    SkillResetType m_iResetType{};
    int m_iAnimationID = 0;
    bool m_bIsClicktoUse = false;
    float m_fCoolDown = 0;
    bool m_bHasCoolDown = false;
    float m_fStillTime = 0; ///< Duration of the state or effect that it grants.
    float m_fCostMP = 0;
    int m_iDoTimes = 0; ///< Doings (rounds) per release.
    int m_iAnimCount = 0;
    float m_fAnimTime = 0;
    float m_fParticleSpaceTime = 0; ///< Seconds between two doings.
    int m_iAttackCounts = 0;

    // What it does.
    SkillTargetType m_iTargetType{};
    SkillHurtType m_iHurtType{};
    int m_iProperty = 0;   ///< A HeroPropertyType or a member of a SkillEID family.
    int m_iState = 0;      ///< A LowStateType, LowStateAddTime or HighStateType.
    float m_fTickTime = 0; ///< Least time between two dispatches.
    int m_iForSkillID = 0; ///< The skill that it improves.
    SkillSummation m_iSummation{};
    float m_fPercent = 0;
    float m_fMaxPercent = 0;
    float m_fValue = 0;
    float m_fMaxValue = 0;
    float m_fAtrRate = 0;
    Skill_Combine m_SkillCombine;

    std::string m_strSkillName;
    std::string m_strDesc;
    std::string m_strIcon;
    int m_iMaxLv = 0;
    float m_fNextLvCost = 0;

    // Run state.
    float m_fPasstime = 0; ///< Game time of the last release, or kNeverReleased.
    float m_fTickPassTime = 0;
    bool m_bIsClicked = false;
    SkillCallType m_CallType{};
    bool m_bIsActive = false;
    int m_iSkillIsUnlock = 0;
    int m_iSortOrder = 0; ///< A SkillSortOrder.
    int m_iInitCount = 0; ///< Uses counted by the use limit.

    // Bonuses from skill improvements.
    float m_fAddStillTime = 0;
    float m_fAddRate = 0;
    float m_fAddHurt = 0;
    int m_iAddDoTimes = 0;
    int m_iAddAttackCounts = 0;
    float m_fAddPercent = 0;
    float m_fAddMaxPercent = 0;
    float m_fAddValue = 0;

    bool m_bLimitOnceResetFlag = false; ///< Set on a dispatched copy that undoes the effect.
    int m_iDoTimesDid = 0;
    float m_fRealAnimLen = 0;
    SkillDataType m_DataType{};
    float m_fRoundSpaceTime = 0;
    float m_fCritRate = 0;
    float m_fCritHurtRate = 0;
    float m_fStartDelay = 0; ///< Delay of a posted effect.
    int m_iSkillIsUpgrade = 0;
    int m_iAddLv = 0;
    int m_CurLv = 0;
    float m_fInfect = 0;
    SkillCarrier m_Carrier{};
    float m_fRecElapse = 0;
    float m_fScaling = 0;
    SkillReCheckOnLvUp m_iChkOnLvUp{};
    StateCandyBoxType m_iCandyBoxType{};
    float m_fConvertRatio = 0;
    int m_iRealTimeTakerID = 0;

    // Where the last release happened, for the per-wave limit.
    int m_iLastStage = 0;
    int m_iLastWave = 0;
    int m_iLastPassCount = 0;
    SkillAntiInitType m_iAntiInitType{};

    // What the next level of the owning halidom requires.
    SkillUpType m_iUpType{};
    int m_iUpID = 0;
    int m_iUpLimit = 0;
    float m_fSetRate = 0;

    bool operator==(const SkillCfgData&) const = default;

    bool isSubSkill() const { return m_iParentID > 0; }

    /// Condition 1 or 2; an empty one for any other position.
    UseCondition condition(int position) const {
        return position == 1 ? m_Condition1 : position == 2 ? m_Condition2 : UseCondition();
    }

    /// The sub-skill array, empty when there is none. Writing an element is seen by every copy that shares it.
    std::span<SkillCfgData> subSkills() const {
        const auto& records = m_SkillCombine.CombineSkillDatas;
        return records ? std::span<SkillCfgData>(*records) : std::span<SkillCfgData>();
    }

    /// A copy with a sub-skill array of its own.
    SkillCfgData ownCopy() const {
        SkillCfgData copy = *this;
        if (auto& records = copy.m_SkillCombine.CombineSkillDatas) {
            records = std::make_shared<std::vector<SkillCfgData>>(*records);
        }
        return copy;
    }
};

struct Receiver {
    int iCounts = 0;
    std::vector<int> ReceiverIDs;

    /// In bytes, when the count and the ids are written one after another.
    int GetSize() const { return static_cast<int>(sizeof(int)) * (1 + iCounts); }
};

/// The payload of the property, state and improve-skill messages.
struct Skill_Param {
    SkillCfgData Skill;
    int iSenderID = 0;
    Receiver rReceiver;
};

} // namespace game
