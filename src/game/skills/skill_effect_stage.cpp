// The effect stage: shows the skill, then decides for each target whether its effect is posted.
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/monster.h"
#include "game/skills/skill_parser.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {
namespace {

enum class Verdict { Skip, Apply, Undo };

/// What the use limit makes of one target. `undoing` remembers across the targets of one stage that the effect is
/// being taken back, so that all of them get the undo.
Verdict judgeTarget(SkillCfgData& skill, bool met, bool& undoing) {
    const bool inForce = skill.m_iInitCount > 0;
    const bool resets = skill.m_iResetType == SkillResetType::FalseCondition;
    switch (skill.m_iInitLimit) {
    case SkillInitType::MatchOnce:
        if (met) {
            const bool fires =
                !inForce && SkillParser::DetectSkillRate(skill, skill.m_Condition1.m_fRateUnderCondition);
            return fires ? Verdict::Apply : Verdict::Skip;
        }
        skill.m_iInitCount = 0;
        return resets && inForce ? Verdict::Apply : Verdict::Skip;
    case SkillInitType::LimitOnce:
        if (met) {
            return inForce ? Verdict::Skip : Verdict::Apply;
        }
        if (resets && (inForce || undoing)) {
            skill.m_iInitCount = 0;
            undoing = true;
            return Verdict::Undo;
        }
        return Verdict::Skip;
    default:
        return met || resets ? Verdict::Apply : Verdict::Skip;
    }
}

/// The nodes of the first `count` fighters; an absent one gives an empty handle.
template <typename Fighter>
std::vector<engine::Handle<engine::Node>> nodesOfFirst(const std::vector<engine::Handle<Fighter>>& fighters,
                                                       int count) {
    std::vector<engine::Handle<engine::Node>> nodes(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < std::min(nodes.size(), fighters.size()); ++i) {
        nodes[i] = fighters[i] ? &fighters[i]->node() : nullptr;
    }
    return nodes;
}

bool postsOnDoing(SkillHurtType type, int doing, int doings) {
    switch (type) {
    case SkillHurtType::SHurtType_Per:
        return true;
    case SkillHurtType::SHurtType_StillTime:
        return doing == 0;
    case SkillHurtType::SHurtType_TotalCounts:
        return doing == doings - 1;
    default:
        return false;
    }
}

} // namespace

void SkillParser::DetectDoTimesAndHurtType(SkillCfgData& Skill, SkillUseForType UseFor) {
    const int doing = Skill.m_iDoTimesDid;
    if (doing <= 0) {
        const float length = LoadAnim(Skill);
        if (length > 0 && Skill.m_iDoTimes >= 1 && doing == 0) {
            Skill.m_fRealAnimLen = length;
        }
        Skill.m_fRoundSpaceTime = Skill.m_fParticleSpaceTime;
    }
    if (!m_CurHero || wouldMeetConditions(Skill)) {
        effects().GameParticle(Skill, m_TargetParam);
    }
    SkillEffectMsgNew(Skill, UseFor, doing, Skill.m_iDoTimes == 0 ? 1 : Skill.m_iDoTimes);
}

void SkillParser::SkillEffectMsgNew(SkillCfgData& Skill, SkillUseForType UseFor, int iTimes, int iDoTimes) {
    // Taken beforehand: a hit can kill, and the kill can run another skill, which selects anew.
    const bool onMonsters = targetsMonsters(m_TargetParam.iTargetType);
    const std::size_t listedMonsters = m_TargetParam.listMonster.size();
    const auto targets = onMonsters ? nodesOfFirst(m_TargetParam.listMonster, m_TargetParam.iMonsterCount)
                                    : nodesOfFirst(m_TargetParam.listHeroes, m_TargetParam.iOurSideCount);
    bool met = false;
    bool undoing = false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        met = CheckConditionNew(Skill);
        const Verdict verdict = judgeTarget(Skill, met, undoing);
        if (verdict == Verdict::Skip) {
            continue;
        }
        if (onMonsters && listedMonsters == 0) {
            engine::logError("m_TargetParam.listMonster.Count==0");
            return;
        }
        if (targets[i]) {
            DispatchWithHurtType(Skill, UseFor, iTimes, iDoTimes, *targets[i], verdict == Verdict::Undo,
                                 onMonsters ? SkillMsgToWho::Monster : SkillMsgToWho::Hero);
        } else if (onMonsters) {
            engine::logError("SkillEffectMsgNew() null; index={}/{}", i, listedMonsters);
        }
    }
    // A passive that is polled every frame counts for as long as the game runs.
    if (met && Skill.m_iInitCount < std::numeric_limits<int>::max()) {
        ++Skill.m_iInitCount;
    }
}

void SkillParser::DispatchWithHurtType(SkillCfgData& Skill, SkillUseForType UseFor, int iTimes, int iDoTimes,
                                       engine::Node& obj, bool bIsReset, SkillMsgToWho MsgTo) {
    if (Skill.m_fTickTime > 0) {
        const float now = engine::time().now();
        if (now - Skill.m_fTickPassTime <= Skill.m_fTickTime) {
            return;
        }
        Skill.m_fTickPassTime = now;
        engine::logDebug("      [{}] do TickTime", Skill.m_iCfgID);
    }
    if (postsOnDoing(Skill.m_iHurtType, iTimes, iDoTimes)) {
        PostSkillMsg(Skill, UseFor, obj, bIsReset, MsgTo);
    }
    Skill.m_bLimitOnceResetFlag = false;
}

} // namespace game
