// The interpreter's set-up, its gate and the order of one run.
#include "game/skills/skill_parser.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/time/clock.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/monsters/anim_manager.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/skills/cfg_skill_data_cache.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// A release of several doings that has begun and not yet ended.
bool isMidRun(const SkillCfgData& skill) {
    // With three doings the counter reads 0, 1 and 2 as they start, so the second and third count
    // as mid-run. They skip the cool-down and the roll, which belong to the release as a whole.
    return skill.m_iDoTimes >= 1 && skill.m_iDoTimesDid > 0;
}

/// A poll never runs an event-driven record, except the copy that undoes it.
bool waitsForEvent(const SkillCfgData& skill, bool isRealTime) {
    return !isRealTime && skill.m_CallType == SkillCallType::RealTime &&
           skill.m_iAntiInitType != SkillAntiInitType::AntiInitRealTime;
}

// Sub-skills stay outside the lock because they run straight after their parent's effect, whose
// clip may just have taken it. If they obeyed it, they would be refused with DoingAnim.
bool obeysAnimationLock(const SkillCfgData& skill) {
    return !skill.isSubSkill() && skill.m_fCoolDown > 0;
}

// Null for a condition that keeps no counter. The pointer leads into the hero, so it must not
// outlive it.
Hero::Counters* countersFor(Hero& hero, SkillCondition condition) {
    switch (condition) {
    case SkillCondition::KillMonsterCount:
        return &hero.m_DictKillMonsterCount;
    case SkillCondition::AttackCount:
        return &hero.m_DictAttackCount;
    case SkillCondition::UnderAttackCount:
        return &hero.m_DictUnderAttackCount;
    case SkillCondition::CritAttackCount:
        return &hero.m_DictCritAttackCount;
    default:
        return nullptr;
    }
}

} // namespace

// The gate and the release stamp dereference this handle without a test, so it has to be set
// before the first record runs.
void SkillParser::SetGameCtrl(GameCtrl& gameCtrl) {
    m_GameCtrl = gameCtrl;
}

void SkillParser::SetHero(Hero& hero) {
    m_CurHero = hero;
}

void SkillParser::SetMonster(Monster& monster) {
    m_CurMonster = monster;
}

// Clears the watch list, so it has to run before InitSkillWatchList fills it. The three handles
// are left as they were set.
void SkillParser::InitSkillParser() {
    m_TargetParam = {};
    m_SkillWatchList.clear();
    m_RecParentTargetParam.clear();
    m_fAnimStartTime = m_fWaitAnimTime = kNoAnimation;
}

void SkillParser::InitSkillWatchList(const std::vector<SkillCfgData>& SkillsList) {
    using enum SkillCondition;
    for (const SkillCfgData& skill : SkillsList) {
        const UseCondition& terms = skill.m_Condition1;
        const bool watches =
            terms.m_iCondition == AfterSkill || terms.m_iCondition == UseSkillCount || terms.m_iCondition == DoPerSkill;
        // The first entry for a skill id stays, with its counts, when the list is passed in again.
        if (watches && !SkillWatchListContainsSkillID(skill.m_iSkillID)) {
            m_SkillWatchList.push_back({
                .iSkillID = skill.m_iSkillID,
                .iWatchSkillID = terms.m_iWatchSkillID,
                .iCondition = terms.m_iCondition,
                .iParam = terms.m_iCondition == UseSkillCount ? engine::toInt(terms.m_fPrama) : 1,
            });
        }
    }
}

// A skill without sub-skills is filed under its own id. Otherwise only its sub-skills are filed,
// each under its own key and condition, and those filed in one call share a single CountsLog, so a
// count made through one key is seen through the others. Needs a hero, whose counters are filled.
void SkillParser::InitCountsLogDict(const std::vector<SkillCfgData>& SkillsList) {
    for (const SkillCfgData& skill : SkillsList) {
        const auto counter = std::make_shared<CountsLog>(
            CountsLog{.iSkillID = skill.m_iSkillID, .iCondition = skill.m_Condition1.m_iCondition, .bStart = true});
        if (skill.subSkills().empty()) {
            SetToCountsLogDict(skill.m_iSkillID, skill.m_Condition1.m_iCondition, counter);
        }
        for (const SkillCfgData& sub : skill.subSkills()) {
            SetToCountsLogDict(CfgSkillDataCache::SkillIDtoKey(sub), sub.m_Condition1.m_iCondition, counter);
        }
    }
}

void SkillParser::SetToCountsLogDict(int iKey, SkillCondition GetCondition, const std::shared_ptr<CountsLog>& CLog) {
    if (Hero::Counters* counters = countersFor(*m_CurHero, GetCondition)) {
        // An existing entry keeps its log, so filing again loses no counts.
        counters->try_emplace(iKey, CLog);
    }
}

// Skills and sub-skills go into one map, each under its own m_iSkillID. Entries already there are
// left untouched.
void SkillParser::InitPercentLogDict(const std::vector<SkillCfgData>& SkillsList) {
    const auto file = [this](const SkillCfgData& skill) {
        m_CurHero->m_DictPercentAddLimit.try_emplace(skill.m_iSkillID, WatchSkillPercent{.iSkillID = skill.m_iSkillID});
    };
    for (const SkillCfgData& skill : SkillsList) {
        file(skill);
        std::ranges::for_each(skill.subSkills(), file);
    }
}

void SkillParser::Reset() {
    for (SkillWatch& watch : m_SkillWatchList) {
        watch.iCurSkillUseCounts = 0;
        watch.iWatchUseCounts = 0;
    }
}

bool SkillParser::SkillWatchListContainsSkillID(int SkillID) const {
    return std::ranges::find(m_SkillWatchList, SkillID, &SkillWatch::iSkillID) != m_SkillWatchList.end();
}

void SkillParser::StartSkillWatch(const SkillCfgData& Skill) {
    const UseCondition& terms = Skill.m_Condition1;
    // A record that waits for another skill, or has no cool-down, does not count as a release
    // here.
    if (Skill.m_fCoolDown == 0 || terms.m_iCondition == SkillCondition::AfterSkill) {
        return;
    }
    // A skill that names another counts only for itself; any other release counts for every watcher.
    for (SkillWatch& watch : m_SkillWatchList) {
        // A release with a cool-down of 8 that names no skill raises the counter of each entry in
        // the list. One that names skill 7 raises only the entry whose iSkillID is its own and
        // whose iWatchSkillID is 7.
        const bool counts = terms.m_iWatchSkillID >= 1
                                ? watch.iWatchSkillID == terms.m_iWatchSkillID && watch.iSkillID == Skill.m_iSkillID
                                : !Skill.isSubSkill() && Skill.m_fCoolDown > 0;
        if (counts) {
            ++watch.iWatchUseCounts;
        }
    }
}

// Leaves click-to-use records to DoReleaseSkill and returns 0 for them without touching their
// state.
int SkillParser::DoPassiveSkill(SkillCfgData& Skill, bool bIsRealTime) {
    if (Skill.m_bIsClicktoUse || waitsForEvent(Skill, bIsRealTime)) {
        return 0;
    }
    const DoSkillError result = DoSkill(Skill, bIsRealTime, SkillCondition::SkillConditionNon);
    return result == DoSkillError::Success ? 1 : idOf(result);
}

int SkillParser::DoReleaseSkill(SkillCfgData& Skill, bool bIsRealTime) {
    if (!Skill.m_bIsClicktoUse || waitsForEvent(Skill, bIsRealTime)) {
        return 0;
    }
    // A tap is needed only to begin a release. Later doings carry on without one, and sub-skills
    // follow their parent.
    const bool needsTap = !Skill.isSubSkill() && Skill.m_iDoTimesDid == 0;
    // The tap is used up before the run, and the exchange happens only when a tap is needed, so a
    // running release does not swallow the next one.
    if (needsTap && !std::exchange(m_bCanRelase, false)) {
        return 0;
    }
    const DoSkillError result = DoSkill(Skill, bIsRealTime, SkillCondition::SkillConditionNon);
    if (result != DoSkillError::Success) {
        // Between two waves there is nobody to aim at. The button has begun its cool-down all the same, so the tap
        // waits for the next wave instead of being lost.
        if (needsTap && result == DoSkillError::NoneMonster) {
            m_bCanRelase = true;
        }
        return idOf(result);
    }
    // Raised after the run, so the effect stage sees the index of the current doing, from 0. Three
    // doings return 1, 2 and 3, after which the counter is back at 0. With m_iDoTimes 0 the first
    // doing ends the release and returns 1.
    const int doings = ++Skill.m_iDoTimesDid;
    // An improvement may have taken rounds away since the release began.
    if (doings >= Skill.m_iDoTimes) {
        Skill.m_iDoTimesDid = 0;
    }
    return doings;
}

// Runs in a fixed order: gate, targets, release stamp, roll, own effect, sub-skills. A refusal by
// the gate or for lack of targets comes before the stamp, so the cool-down does not start.
DoSkillError SkillParser::DoSkill(SkillCfgData& Skill, bool bIsRealTime, SkillCondition iCondition) {
    if (const DoSkillError refusal = checkGate(Skill); refusal != DoSkillError::Success) {
        return refusal;
    }
    DetectGetTarget(Skill, m_TargetParam);
    if (!hasTargets(Skill)) {
        return DoSkillError::NoneMonster;
    }

    // A release that then fails its roll is spent all the same.
    StartSkillWatch(Skill);
    stampRelease(Skill);
    // Rolled once per release: later doings skip it, so a release that has begun cannot fail
    // halfway.
    if (!isMidRun(Skill) && !DetectSkillRate(Skill, Skill.m_fRate)) {
        // This skill shows its failure: the clip plays and a separate effect appears although the
        // roll was lost.
        if (Skill.m_iCfgID == Skill_IDs::DiJing_01) {
            Skill.m_fRealAnimLen = LoadAnim(Skill);
            effects().DoDiJing01_Fail();
        }
        return DoSkillError::NotRate;
    }

    // Comes before the sub-skills because their own DoSkill calls select into the same
    // m_TargetParam.
    runEffect(Skill);
    runSubSkills(Skill, bIsRealTime, iCondition);
    // The flag is cleared as it is read, so one request changes one result. The effect has already
    // run by then.
    return std::exchange(m_bUserSetFail, false) ? DoSkillError::UserSetFail : DoSkillError::Success;
}

DoSkillError SkillParser::checkGate(SkillCfgData& skill) {
    if (!skill.m_bIsActive) {
        engine::logError("UNACTIVE_SKILL!!!{}", skill.m_iCfgID);
        return DoSkillError::NotActive;
    }
    // Holds back only hero-carried records that have a cool-down; gear and monster records pass.
    if (skill.m_bHasCoolDown && m_CurHero && m_CurHero->m_bDontUseSkill && skill.m_Carrier == SkillCarrier::Hero) {
        return DoSkillError::DontUseSkill;
    }
    if (!isMidRun(skill) && !CheckCD(skill)) {
        return DoSkillError::ErrorCD;
    }
    // Refuses while stage, wave and pass count all equal the last release's stamps. A change in
    // one of them is enough to open the gate again.
    if (skill.m_iInitLimit == SkillInitType::PerWave && skill.m_iLastStage == m_GameCtrl->m_iStageID &&
        skill.m_iLastWave == m_GameCtrl->m_iWave &&
        skill.m_iLastPassCount == m_GameCtrl->m_MonsterManager->m_iPassCount) {
        return DoSkillError::PerWave;
    }
    // m_iInitCount is raised by the effect stage when the conditions were met, so a release whose
    // conditions failed does not use up the single use.
    if (skill.m_iInitLimit == SkillInitType::Once && skill.m_iInitCount >= 1) {
        return DoSkillError::InitOnce;
    }
    if (skill.m_iCfgID == Skill_IDs::Death_03 && GetHeroAliveCount() == std::ssize(m_GameCtrl->m_HeroList)) {
        return DoSkillError::Death03Error;
    }
    // A release that is already under way may go on during a clip. The early return leaves the
    // lock in place.
    if (!CheckAnimEnd(skill)) {
        return skill.m_iDoTimesDid >= 1 ? DoSkillError::Success : DoSkillError::DoingAnim;
    }
    // Drops the old lock so that LoadAnim can set a new one. A click-to-use skill gets here even
    // while a clip is playing, and then ends that clip's lock early.
    if (obeysAnimationLock(skill)) {
        m_fAnimStartTime = m_fWaitAnimTime = kNoAnimation;
    }
    return DoSkillError::Success;
}

bool SkillParser::CheckCD(SkillCfgData& Skill) const {
    // The main skill's cool-down is kept by its button.
    if (Skill.m_bIsClicktoUse || Skill.m_fCoolDown <= 0) {
        return true;
    }
    // With a cool-down of 8, an elapsed time of exactly 8 is still refused. The elapsed time is
    // stored in the record on refusal only.
    const float elapsed = engine::time().now() - Skill.m_fPasstime;
    if (Skill.m_fPasstime != kNeverReleased && elapsed <= Skill.m_fCoolDown) {
        Skill.m_fRecElapse = elapsed;
        return false;
    }
    // A skill that has cooled down still waits until the monster list has entries. Records without
    // a cool-down returned above and skip this check.
    return !m_GameCtrl->m_MonsterManager->m_MonsterList.empty();
}

bool SkillParser::CheckAnimEnd(const SkillCfgData& Skill) const {
    const bool locked = m_fAnimStartTime != kNoAnimation || m_fWaitAnimTime != kNoAnimation;
    // A clip of 1.5 seconds that began at 10 holds the lock until the clock has passed 11.5.
    return !locked || !obeysAnimationLock(Skill) || Skill.m_bIsClicktoUse ||
           engine::time().now() - m_fAnimStartTime > m_fWaitAnimTime;
}

float SkillParser::LoadAnim(const SkillCfgData& Skill) {
    // Records that have no cool-down and are not event-driven play no clip and leave the lock as
    // it is.
    if (!Skill.m_bHasCoolDown && Skill.m_CallType != SkillCallType::RealTime) {
        return 0;
    }
    engine::Node& carrier = m_CurHero ? m_CurHero->node() : m_CurMonster->node();
    engine::Animator* animator = carrier.findComponent<engine::Animator>();
    // Animator states are named by the animation id in decimal, so id 12 looks for the state "12".
    // A missing state gives 0 and takes no lock.
    const std::string clip = std::to_string(Skill.m_iAnimationID);
    if (!animator || !animator->hasState(clip)) {
        return 0;
    }
    animator->play(clip);
    m_fAnimStartTime = engine::time().now();
    m_fWaitAnimTime = animator->stateLength();
    return m_fWaitAnimTime;
}

void SkillParser::PlayAnim(int iCounts, int iAnimID, float fAnimTime) const {
    if (iCounts != 0 && iAnimID != 0 && fAnimTime != 0) {
        AnimManager{.m_Hero = m_CurHero}.PlayCoroAnim(iCounts, iAnimID, fAnimTime);
    }
}

// A sub-skill needs at least one selected target on either side. A record aimed at monsters also
// needs a non-empty selection and a living monster; a top-level record aimed elsewhere passes
// without targets.
bool SkillParser::hasTargets(const SkillCfgData& skill) const {
    if (skill.isSubSkill() && m_TargetParam.iMonsterCount == 0 && m_TargetParam.iOurSideCount == 0) {
        return false;
    }
    return !targetsMonsters(skill.m_iTargetType) ||
           (!m_TargetParam.listMonster.empty() && m_GameCtrl->m_MonsterManager->GetAliveMonsterCounts() != 0);
}

// Writes what CheckCD and the per-wave limit compare against at the next attempt.
void SkillParser::stampRelease(SkillCfgData& skill) const {
    skill.m_fPasstime = engine::time().now();
    skill.m_iLastStage = m_GameCtrl->m_iStageID;
    skill.m_iLastWave = m_GameCtrl->m_iWave;
    skill.m_iLastPassCount = m_GameCtrl->m_MonsterManager->m_iPassCount;
}

bool SkillParser::DetectSkillRate(const SkillCfgData& Skill, float fDetectRate) {
    // A rate of 0 or less means that no roll is configured, so the record passes without a draw.
    if (fDetectRate <= 0) {
        return true;
    }
    const int draw = engine::random().integer(0, 101);
    // At a rate of 0.25 a draw of 25 passes and 26 fails.
    if (static_cast<float>(draw) > fDetectRate * 100) {
        engine::logDebug("---{},Rate:{}几率不到，因子:{}，直接返回失败。", Skill.m_iCfgID, fDetectRate, draw);
        return false;
    }
    return true;
}

// Property and state exclude each other. A property with state 0 is an effect, and a for-skill id
// takes precedence over the property's own kind. A state counts only with a still time above 0, so
// a state of 3 lasting 0 seconds gives SNone.
SkillUseForType SkillParser::effectKind(const SkillCfgData& Skill) {
    if (Skill.m_iProperty >= 1 && Skill.m_iState == 0) {
        if (Skill.m_iForSkillID != 0) {
            return SkillUseForType::SSkillID;
        }
        return Skill.m_iProperty == HeroPropertyType::Hero_HurtOnce ? SkillUseForType::SDirectHurt
                                                                    : SkillUseForType::SProperty;
    }
    const bool isState = Skill.m_iProperty == 0 && Skill.m_iState >= 1 && Skill.m_fStillTime > 0;
    return isState ? SkillUseForType::SState : SkillUseForType::SNone;
}

// SNone is an error when a property or state is set, since the combination spells no effect. With
// neither set, a top-level record passes silently, as it may exist just to hold sub-skills, while
// an empty sub-skill is reported.
void SkillParser::runEffect(SkillCfgData& skill) {
    if (const SkillUseForType kind = effectKind(skill); kind != SkillUseForType::SNone) {
        DetectDoTimesAndHurtType(skill, kind);
    } else if (skill.m_iProperty != 0 || skill.m_iState != 0) {
        engine::logInfo("!{}!错误的SProperty配置，请检查技能相关XML文件", skill.m_iCfgID);
    } else if (skill.isSubSkill()) {
        engine::logError("[{}]!错误的 子技能 配置，请检查技能XML", skill.m_iCfgID);
    }
}

void SkillParser::runSubSkills(const SkillCfgData& skill, bool isRealTime, SkillCondition condition) {
    for (SkillCfgData& sub : skill.subSkills()) {
        // An event runs just the sub-skills that wait for its condition. A poll offers them all,
        // and the entry points below turn away the event-driven ones.
        if (isRealTime && sub.m_Condition1.m_iCondition != condition) {
            continue;
        }
        // Results are dropped, so a refused sub-skill neither stops its siblings nor fails the
        // parent. Run state goes into the sub-records themselves.
        if (sub.m_bIsClicktoUse) {
            DoReleaseSkill(sub, isRealTime);
        } else {
            DoPassiveSkill(sub, isRealTime);
        }
    }
}

// The monster's registry is used whenever a monster is set; otherwise a hero has to be.
ParticleManager& SkillParser::effects() const {
    return m_CurMonster ? *m_CurMonster->m_ParticleManager : *m_CurHero->m_ParticleManager;
}

} // namespace game
