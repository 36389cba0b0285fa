// A hero fires skills in two ways: a routine offers its own skills to the interpreter ten times a second, and
// events (a kill, a crit, a broken shield) fire the own and gear skills that wait for them.
#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/carriers/hero_artifact.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/heroes/carriers/hero_legend.h"
#include "game/heroes/carriers/hero_suit.h"
#include "game/heroes/hero.h"
#include "game/heroes/skills/skill_list.h"
#include "game/monsters/monster.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr float kPollSeconds = 0.1f;
/// The pause after the last round of the main skill, before any other skill may fire.
constexpr float kAfterReleaseSeconds = 1.5f;

/// Runs a copy of the entry, so that a refused try leaves no trace, and stores what a successful one wrote.
template <class Run>
int tryEntry(SkillCfgData& entry, SkillParser& parser, std::string_view failure, Run run) {
    SkillCfgData copy = entry;
    int result = 0;
    try {
        result = run(copy);
    } catch (const std::exception& error) {
        engine::faults().report(failure, error);
    }
    if (result > 0) {
        storeRunState(entry, copy);
    } else if (result == DoSkillError::UserSetFail && parser.m_fRetryTime > 0) {
        copy.m_fPasstime = engine::time().now() - copy.m_fCoolDown + std::exchange(parser.m_fRetryTime, 0);
        storeRunState(entry, copy);
    }
    return result;
}

} // namespace

engine::Routine Hero::DoSkills() {
    while (true) {
        const double asleepSince = engine::time().preciseNow();
        co_await engine::seconds(kPollSeconds);
        if (m_bGameStop) {
            continue;
        }
        if (!canCast()) {
            // Cool-downs stand still in death. A wait ends on a frame, so it can be longer than was asked.
            CfgSkillDataCache::SetSkillPassTimeOnDead(m_HeroSkills,
                                                      static_cast<float>(engine::time().preciseNow() - asleepSince));
            continue;
        }
        for (std::size_t index = 0; index < m_HeroSkills.size(); ++index) {
            if (m_HeroSkills[index].m_bIsActive && !hasState(LowStateType::Freeze)) {
                co_await offerSkill(index);
            }
        }
    }
}

// No copy of the entry is held across a wait: improvements and level-ups may change it meanwhile.
engine::Routine Hero::offerSkill(std::size_t index) {
    int round = 0;
    for (int tries = 0; tries < m_HeroSkills.at(index).m_iDoTimes; ++tries) {
        if (hasState(LowStateType::Freeze)) {
            co_await engine::seconds(kPollSeconds);
            continue;
        }
        round = releaseRound(index);
        if (round == DoSkillError::DoingAnim) {
            co_await engine::seconds(kPollSeconds);
            continue;
        }
        m_bDoingReleaseSkill = round > 0 && round < m_HeroSkills.at(index).m_iDoTimes;
        if (m_bDoingReleaseSkill) {
            co_await engine::seconds(m_HeroSkills.at(index).m_fRoundSpaceTime);
            continue;
        }
        if (round > 0) {
            co_await engine::seconds(kAfterReleaseSeconds);
        }
        break;
    }
    const bool polled = !m_bDoingReleaseSkill && !m_bDead && pollPassive(index) > 0;
    if (const SkillCfgData& skill = m_HeroSkills.at(index); (round > 0 || polled) && IsCDInSkill(skill)) {
        OnDoPerSkill(skill);
    }
}

engine::Routine Hero::DelayOnDoPerSkill(float fWait, SkillCfgData Skill) {
    co_await engine::seconds(fWait);
    OnDoPerSkill(Skill);
}

int Hero::releaseRound(std::size_t index) {
    SkillCfgData& entry = m_HeroSkills.at(index);
    if (!entry.m_bIsActive || !entry.m_bIsClicktoUse) {
        return 0;
    }
    return tryEntry(entry, *m_SkillParser, "截获 DoReleaseSkill,",
                    [this](SkillCfgData& skill) { return m_SkillParser->DoReleaseSkill(skill, false); });
}

int Hero::pollPassive(std::size_t index) {
    SkillCfgData& entry = m_HeroSkills.at(index);
    if (!entry.m_bIsActive || entry.m_bIsClicktoUse) {
        return 0;
    }
    return tryEntry(entry, *m_SkillParser, "截获DoPassiveSkill,",
                    [this](SkillCfgData& skill) { return m_SkillParser->DoPassiveSkill(skill, false); });
}

void Hero::DoReleaseSkill() {
    if (canCast()) {
        m_SkillParser->m_bCanRelase = true;
        ++playerCache().m_achievementRecord.iSkill;
    }
}

void Hero::CheckAllSkills(SkillCondition iCondition, int takerId) {
    for (auto* skills : {&m_HeroSkills, &m_Suit->m_UpdateSkills, &m_GodArtifact->m_UpdateSkills,
                         &m_Holy->m_UpdateSkills, &m_Legend->m_UpdateSkills}) {
        for (std::size_t i = 0; i < skills->size(); ++i) {
            if (!(*skills)[i].m_bIsActive || !CheckConditionInSkill(iCondition, (*skills)[i])) {
                continue;
            }
            SkillCfgData skill = (*skills)[i];
            skill.m_iRealTimeTakerID = takerId;
            m_SkillParser->DoSkill(skill, true, iCondition);
            storeRunState(skills->at(i), skill);
        }
    }
}

void Hero::DoRealTimeSkills(Counters& counters, SkillCondition iCondition) {
    // Sub-skills that share a counter must still count the event only once.
    std::vector<const CountsLog*> counted;
    for (const auto& [key, log] : counters) {
        if (log->bStart && std::ranges::count(counted, log.get()) == 0) {
            ++log->iCounts;
            counted.push_back(log.get());
        }
    }
    CheckAllSkills(iCondition);
}

void Hero::OnKillMonster(const CBaseEvent& event) {
    if (!m_bActiveHero || m_bDead || event.Params.killer != &node()) {
        return;
    }
    const MonsterMoreData& slain = event.senderAs<Monster>()->m_MonsterData;
    ++m_HeroRec.iTotalKillFromStartGame;

    // One draw decides both bounties.
    const auto draw = static_cast<float>(engine::random().integer(0, 101));
    const auto payBounty = [&](float chance, float share) {
        if (draw < chance * 100 && !m_GameCtrl->m_bSkillTest) {
            GameDateManager::Instance().AddGold(share * slain.m_fCoins);
        }
    };
    payBounty(m_HeroData.m_fKillGetGoldRate, m_HeroData.m_fKillGetGoldPercent);
    payBounty(m_HeroData.m_fLegendKillRewardRate, m_HeroData.m_fAddKillReward);

    rememberKill(slain.m_fHurt);
    DoKillPerMonster();
}

void Hero::OnAnyMonsterDead(const CBaseEvent& event) {
    if (!m_bActiveHero || m_bDead) {
        return;
    }
    CheckAllSkills(SkillCondition::AnyMonsterDead);
    if (const Monster* slain = event.senderAs<Monster>(); slain && slain->m_bIsBoss) {
        CheckAllSkills(SkillCondition::BossDead);
    }
}

void Hero::OnHeroReborn(const CBaseEvent& event) {
    const Hero* reborn = event.senderAs<Hero>();
    if (reborn && reborn != this) {
        m_DictWatchReborn[reborn->m_iHeroID] = {reborn->m_iHeroID, true, engine::time().now()};
        m_HeroSkillFlag.bHeroReborn = true;
    }
}

} // namespace game
