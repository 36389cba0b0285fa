// What sets bosses apart: their tuning, their skills and their flight; and the halidoms that act on every monster.
#include "game/monsters/monster.h"

#include "engine/engine.h"
#include "game/frame/game_ctrl.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/floating_number.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_rules.h"
#include "game/monsters/monster_skins.h"
#include "game/monsters/monster_slider.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {
namespace {

// Scales the percent of a skill that a boss takes from its skin colour, so 0.5 becomes 0.35.
// Bosses that own their skill in InitBoss keep the full value.
constexpr float kBorrowedSkillStrength = 0.7f;
constexpr float kSkillsBeginAfter = 6;
constexpr float kFlightSpeed = 20;
constexpr glm::vec3 kRetreat{0, 0, 10};

constexpr int kLastStageOfSturdyHardBosses = 200;

} // namespace

// Looks up the level 1 record and returns it by value, so a caller such as takeBossForm can scale
// its copy without touching the cache.
SkillCfgData Monster::bossSkill(int id) {
    return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Monster, id, 1);
}

// Multiplies the ratios that SetBossRatioInfo has assigned, so it must run after that call; run
// before it, the Bulwark and sturdy factors would be overwritten.
void Boss::InitBoss() {
    engine::logDebug("in Boss InitBoss()");
    // Stage divided by 5000. At stage 500 growth is 0.1, which gives the Healer a ratio of 0.18
    // and a timer of 5.9 seconds. Its ratio reaches the 0.2 cap at stage 600, and the Reflector's
    // share reaches 0.15 at stage 700.
    const float growth = static_cast<float>(m_iStageID) / 50 / 100;
    switch (m_iBossID) {
    case idOf(HardBoss::Bulwark):
        m_fBossATTRatio *= 0.01f;
        m_fBossHPRatio *= 4 * growth + 1;
        break;
    case idOf(HardBoss::Healer):
        m_BossSkillsHPRestore = {.fRatio = std::min(growth + 0.08f, 0.2f), .fTimer = std::max(6 - growth, 5.0f)};
        break;
    case idOf(HardBoss::Reflector):
        m_fAttackFeedBack = std::min(growth + 0.01f, 0.15f);
        break;
    case idOf(HardBoss::Warded):
        m_fMagicDefense = 0.7f;
        break;
    case idOf(BossSkill::MoFaYS):
        m_fMagicDefense = 0.95f;
        break;
    default:
        break;
    }
    if (isElemental(m_iBossID)) {
        m_MonsterSkills = {bossSkill(m_iBossID)};
    }
    // Stacks with the case above: a Bulwark at stage 100 gets 1.08 times 1.3, about 1.4 times its
    // health ratio.
    if (m_iStageID <= kLastStageOfSturdyHardBosses) {
        m_fBossHPRatio *= 1.3f;
    }
}

void Monster::takeBossForm() {
    node().setLocalScale(bossModelScale(m_iStageID, m_iBossID));
    // The skin colour decides the borrowed skill. Zero means that the colour brings none, and the
    // skill list is then left as it was.
    m_iBossAttachSkillID = skillOfColour(m_strSkinName);
    if (m_iBossAttachSkillID != 0) {
        m_MonsterSkills = {bossSkill(m_iBossAttachSkillID)};
        m_MonsterSkills.front().m_fPercent *= kBorrowedSkillStrength;
    }
    if (m_iBossAttachSkillID == BossSkill::MoFaYS) {
        m_fMagicDefense = 0.75f;
    }
}

bool Monster::isHalidomInUse(int id) const {
    return m_GameCtrl->m_UsingHolyDict.contains(id);
}

// Heals on its own clock, apart from the configured skills, so neither the opening delay nor the
// halidoms checked in DoCfgSkills hold it back.
void Monster::DoNonCfgSkill() {
    const float now = engine::time().now();
    if (m_iBossID != HardBoss::Healer || now - m_fSkillStartTime <= m_BossSkillsHPRestore.fTimer) {
        return;
    }
    m_fSkillStartTime = now;
    const float heal = maxHp() * m_BossSkillsHPRestore.fRatio;
    // Health stops at the maximum, but the number shown is the full heal: at 950 of 1000 with a
    // ratio of 0.1, health rises by 50 and the number reads 100.
    hp() = std::min(hp() + heal, maxHp());
    ChgUIHP(heal, false, NumberColor::Heal, true);
}

void Monster::DoCfgSkills() {
    if (m_MonsterSkills.empty() || engine::time().now() - m_fBossEnterTime < kSkillsBeginAfter ||
        isHalidomInUse(idOf(HolyIDs::BellOfSilence))) {
        return;
    }
    // Iterates by reference because releaseSkill writes the new state back into the list.
    for (SkillCfgData& record : m_MonsterSkills) {
        if (!record.m_bIsActive) {
            continue;
        }
        const bool earthOrWater = record.m_iCfgID == BossSkill::TuYS || record.m_iCfgID == BossSkill::ShuiYS;
        if (earthOrWater && isHalidomInUse(idOf(HolyIDs::HearthLantern))) {
            return;
        }
        // Caught per skill, so one that throws is reported and the next still gets its turn.
        try {
            releaseSkill(record);
        } catch (const std::exception& error) {
            engine::faults().report("截获DoCfgSkills,", error);
        }
    }
}

// Tries the skill on a copy, which replaces the record only on success or on a failure with a
// retry time. After other failures the record keeps its old state.
void Monster::releaseSkill(SkillCfgData& record) {
    SkillCfgData attempt = record;
    const int result = m_SkillParser->DoPassiveSkill(attempt, false);
    if (result >= 1) {
        record = attempt;
    } else if (result == DoSkillError::UserSetFail && m_SkillParser->m_fRetryTime > 0) {
        // Dates the last use so that the cooldown ends after the retry time. At time 100 with a
        // cooldown of 8 and a retry of 2, it stores 94, and 94 plus 8 is 102.
        attempt.m_fPasstime = engine::time().now() - attempt.m_fCoolDown + m_SkillParser->m_fRetryTime;
        record = attempt;
        m_SkillParser->m_fRetryTime = 0;
    }
}

/// The Orb of Ruin takes a share of every monster's health while it is worn, and gives it back afterwards.
void Monster::CheckHolyEffect() {
    const auto& halidoms = m_GameCtrl->m_UsingHolyDict;
    const auto worn = halidoms.find(idOf(HolySkill::HuiMieZhiQiu));
    const bool isCut = m_fHuiMieDownHP != 0;
    if (worn != halidoms.end()) {
        const SkillCfgData& orb = worn->second;
        if (isCut && orb.m_iLv == m_iSaveHuiMieSkill.m_iLv) {
            return;
        }
        // A cut is a negative number. When the orb changes level only the difference is applied:
        // going from -0.10 to -0.15 with 1000 maximum health takes 50 more, for a total of -150.
        const float change = (isCut ? orb.m_fPercent - m_iSaveHuiMieSkill.m_fPercent : orb.m_fPercent) * maxHp();
        const bool spared = hp() + change <= 0;
        // The orb cannot kill: health stops at 1, and just what was really taken is recorded. With
        // 60 health and a change of -100, it records -59, so 59 comes back later.
        m_fHuiMieDownHP += spared ? 1 - hp() : change;
        hp() = spared ? 1 : hp() + change;
        m_iSaveHuiMieSkill = orb;
    } else if (isCut) {
        hp() -= m_fHuiMieDownHP;
        m_fHuiMieDownHP = 0;
    } else {
        return;
    }
    m_MonsterSlider->SetSlider(hp() / maxHp());
}

void Monster::LeaveBoss() {
    // Marks the boss dead without calling Dead, so no rewards are paid and delayed hits still
    // under way are dropped.
    m_bDead = true;
    m_flight.stop();
    m_flight = startRoutine(fly(node().position() + kRetreat, true));
}

void Monster::EnterBoss(engine::Node& transPos) {
    m_bDead = false;
    m_bReEnterBoss = true;
    if (!m_ParticleManager->ResetMonsterEffect(m_iMonsterID)) {
        engine::logError("重载boss特效错误！");
    }
    hp() = maxHp();
    m_fHuiMieDownHP = 0; // Full health holds no cut to give back.
    m_transStandPos = transPos;
    m_fCheckDeadInUpdate = 0;
    m_fBossEnterTime = engine::time().now();

    node().setActive(true);
    // An unfinished retreat must be stopped, or it would pull against the new flight and hide the
    // boss on arrival.
    m_flight.stop();
    m_flight = startRoutine(fly(transPos.position(), false));
}

// Hiding comes only after arrival, so a flight that is stopped early leaves the node active.
engine::Routine Monster::fly(glm::vec3 goal, bool vanish) {
    while (glm::distance(node().position(), goal) > kArrivalDistance) {
        node().setPosition(engine::moveTowards(node().position(), goal, kFlightSpeed * engine::time().delta()));
        co_await engine::seconds(0.01f);
    }
    if (vanish) {
        node().setActive(false);
    }
}

} // namespace game
