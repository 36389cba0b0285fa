// The skill interpreter. Every hero, gear carrier and monster owns one and hands it one record at a time.
//
// It decides whether the record may fire (skill_parser.cpp), picks its targets (skill_targets.cpp), tests its
// conditions (skill_conditions.cpp) for each (skill_effect_stage.cpp) and posts its effect on the game bus
// (skill_posting.cpp). It never changes the fight itself: heroes and monsters apply what they hear. Run state is
// written into the caller's record in place.
#pragma once

#include "engine/scene/handle.h"
#include "game/records/skills/skill_watch.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

class GameCtrl;
class ParticleManager;

class SkillParser {
public:
    // Set-up, in this order. A gear carrier passes the hero who wears it.
    void SetGameCtrl(GameCtrl& gameCtrl);
    void SetHero(Hero& hero);
    void SetMonster(Monster& monster);
    void InitSkillParser();
    // Hero side only, and again whenever the carrier's list changes; they skip what they already hold.
    void InitSkillWatchList(const std::vector<SkillCfgData>& SkillsList);
    void InitCountsLogDict(const std::vector<SkillCfgData>& SkillsList);
    void InitPercentLogDict(const std::vector<SkillCfgData>& SkillsList);

    /// Zeroes the watch counters.
    void Reset();

    /// Runs a record that is not click-to-use: 1 when it ran, 0 when it is not for this call, else a DoSkillError.
    int DoPassiveSkill(SkillCfgData& Skill, bool bIsRealTime);
    /// Runs one doing of a click-to-use record: the doings done so far, 0 without the player's tap, else a
    /// DoSkillError.
    int DoReleaseSkill(SkillCfgData& Skill, bool bIsRealTime);
    /// The gate and the run. Event handlers call it directly with their event's condition.
    DoSkillError DoSkill(SkillCfgData& Skill, bool bIsRealTime, SkillCondition iCondition);

    bool CheckCD(SkillCfgData& Skill) const;
    /// Plays the record's clip on the carrier and takes the animation lock. The clip's length, or 0.
    float LoadAnim(const SkillCfgData& Skill);
    /// Replays a hero's animation a number of times.
    void PlayAnim(int iCounts, int iAnimID, float fAnimTime) const;
    /// Whether the animation lock would let the record run.
    bool CheckAnimEnd(const SkillCfgData& Skill) const;
    /// Counts a release in the watch list.
    void StartSkillWatch(const SkillCfgData& Skill);
    bool SkillWatchListContainsSkillID(int SkillID) const;
    void SetToCountsLogDict(int iKey, SkillCondition GetCondition, const std::shared_ptr<CountsLog>& CLog);
    /// The kind of effect that a record's property, state and for-skill id spell; SNone when they spell none.
    static SkillUseForType effectKind(const SkillCfgData& Skill);

    // Targets.
    void DetectGetTarget(const SkillCfgData& Skill, SkillTargetParam& Param);
    /// The selection that condition 1 or 2 looks at.
    void ConditionForTarget(const SkillCfgData& Skill, SkillTargetParam& Param, int iWhoIdx) const;
    int GetHeroAliveCount() const;
    /// -1 when all are dead.
    int GetAliveHeroIdx() const;
    bool AllHeroAlive() const;

    // Conditions. Some of them consume what they test.
    bool CheckConditionNew(const SkillCfgData& Skill);
    bool DetectConditionNew(const SkillCfgData& Skill, SkillCondition GetCondition, int CondPos,
                            const SkillTargetParam& TargetParam);
    static bool CheckConditionState(int IDX, LowStateType StateType, const SkillTargetParam& TargetParam);
    static bool DetectSkillRate(const SkillCfgData& Skill, float fDetectRate);

    // The effect stage, over the selection in m_TargetParam.
    void DetectDoTimesAndHurtType(SkillCfgData& Skill, SkillUseForType UseFor);
    void AddAttribute(SkillCfgData& Skill, SkillUseForType UseFor) { DetectDoTimesAndHurtType(Skill, UseFor); }
    void SkillEffectMsgNew(SkillCfgData& Skill, SkillUseForType UseFor, int iTimes, int iDoTimes);
    void DispatchWithHurtType(SkillCfgData& Skill, SkillUseForType UseFor, int iTimes, int iDoTimes, engine::Node& obj,
                              bool bIsReset, SkillMsgToWho MsgTo);
    void PostSkillMsg(SkillCfgData Skill, SkillUseForType UseFor, engine::Node& TargetObj, bool bIsReset,
                      SkillMsgToWho MsgTo);

    static constexpr float kNoAnimation = -1;

    engine::Handle<GameCtrl> m_GameCtrl;
    engine::Handle<Hero> m_CurHero;
    engine::Handle<Monster> m_CurMonster;
    SkillTargetParam m_TargetParam;
    std::vector<SkillWatch> m_SkillWatchList;
    float m_fAnimStartTime = kNoAnimation;
    float m_fWaitAnimTime = kNoAnimation;
    /// The player's tap: permission for one release of the main skill.
    bool m_bCanRelase = false;
    /// The last selection of each top-level skill that has sub-skills, which reuse it.
    std::map<int, SkillTargetParam> m_RecParentTargetParam;
    /// Turns the next success into UserSetFail, which asks the carrier to try again after m_fRetryTime.
    bool m_bUserSetFail = false;
    float m_fRetryTime = 0;

private:
    DoSkillError checkGate(SkillCfgData& skill);
    bool hasTargets(const SkillCfgData& skill) const;
    void stampRelease(SkillCfgData& skill) const;
    void runEffect(SkillCfgData& skill);
    void runSubSkills(const SkillCfgData& skill, bool isRealTime, SkillCondition condition);
    /// The carrier's effect registry.
    ParticleManager& effects() const;

    void select(SkillTargetType type, SkillTargetParam& selection) const;

    bool isMetByCarrier(const SkillCfgData& skill, SkillCondition condition, const UseCondition& terms);
    bool isMetByWatch(const SkillCfgData& skill, SkillCondition condition, const UseCondition& terms);
    /// Tests the conditions without consuming anything that the real test needs.
    bool wouldMeetConditions(const SkillCfgData& skill);

    void postHeroHit(const SkillCfgData& skill, engine::Node& target);
    void postMonsterHit(const SkillCfgData& skill, engine::Node& target);
    void postProperty(SkillCfgData skill, engine::Node& target, SkillMsgToWho side);
    void postState(SkillCfgData skill, engine::Node& target, SkillMsgToWho side);
    std::shared_ptr<const Skill_Param> payload(SkillCfgData skill) const;
};

} // namespace game
