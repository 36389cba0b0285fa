// A monster's set-up and its frame step.
#include "game/monsters/monster.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "game/config/monster_tables.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/load_animator_events.h"
#include "game/monsters/monster_event.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/monster_rules.h"
#include "game/monsters/monster_slider.h"
#include "game/skills/skill_parser.h"
#include "game/state/game_date_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {
namespace {

constexpr float kWalkSpeed = 3;
// Seconds of walking after which Move starts the Run clip again.
constexpr float kRunCycle = 1.2f;
// Seconds that a monster may stand at zero health before CheckHPLessZero ends it.
constexpr float kWatchdogPatience = 2.5f;

} // namespace

Monster::Monster() = default;
Monster::~Monster() = default;

void Monster::onCreate() {
    m_GameCtrl = GameCtrl::Instance();
    EventManager& bus = gameBus();
    bus.AddEventListener(EVENT_TARN::ON_MONSTER_Hit, this, &Monster::OnHit);
    bus.AddEventListener(EVENT_TARN::ON_MONSTER_AddState, this, &Monster::OnAddState);
    bus.AddEventListener(EVENT_TARN::ON_MONSTER_AddProperty, this, &Monster::OnAddProperty);
    bus.AddEventListener(EVENT_TARN::ShowTauntIcon, this, &Monster::OnShowTauntIcon);
    bus.AddEventListener(EVENT_TARN::On_Monster_DownHP, this, &Monster::OnDownHP);
}

void Monster::onStart() {
    try {
        setUp();
    } catch (const std::exception& error) {
        engine::faults().report("EX. Monster Start,", error);
    }
    // Runs even when the set-up has failed, because the error is caught above.
    node().at("quan").setActive(m_bIsBoss);
}

void Monster::setUp() {
    CreateSelf();

    m_SkillParser = std::make_unique<SkillParser>();
    m_SkillParser->SetGameCtrl(*m_GameCtrl);
    m_SkillParser->SetMonster(*this);
    m_SkillParser->InitSkillParser();

    // The skill parser is ready by now, so a model without an animator still has one; it only
    // misses its entry time and its first clip.
    m_GetAnim = findMonsterAnimator(node());
    if (!m_GetAnim) {
        engine::faults().report("Monster 动画状态机错误！");
        return;
    }
    m_fBossEnterTime = engine::time().now();
    m_GetAnim->play("Run");
}

void Monster::CreateSelf() {
    // The id must be saved first: the next call looks up the table by it and then replaces
    // m_MonsterData as a whole.
    m_iMonsterID = m_MonsterData.m_BaseData.m_iID;
    SetMonsterByStageIDandLv_ADD(m_iStageID);
    if (m_bIsBoss) {
        takeBossForm();
    }
    createEffects();

    m_MonsterSlider = node().get<MonsterSlider>("Canvas");
    m_MonsterSlider->Init();
    if (auto* sounds = node().findInChildren<LoadAnimatorEvents>()) {
        sounds->LoadMonsterEvents(m_iMonsterID);
    }
    // Comes last, so the maximum reported has the stage's stats and the boss's form in it.
    m_GameCtrl->m_MonsterManager->MonsterHpSync(maxHp());
}

void Monster::SetMonsterByStageIDandLv_ADD(int iStageID) {
    const auto band = [this](int stage, MonsterLvType type) {
        return CfgLvUpMonster::Instance().GetMonsterUpDataByStage(m_iMonsterID, stage, type);
    };
    const MonsterMoreData row = CfgMonsterDataCache::Instance().GetDataByMonsterID(m_iMonsterID);
    m_MonsterData = SetMonsterInfoPlanC(GameCtrl::Instance().m_RecCreateMonsterData, row, iStageID, m_iWave, band);

    // A boss gets its own ratios in place of the stage factors, so the ratios must be set before
    // this runs.
    if (m_bIsBoss) {
        const PlayerCache& player = GameDateManager::Instance().m_playerCache;
        applyBossRatios(m_MonsterData, {m_fBossHPRatio, m_fBossATTRatio}, player.m_iCurLevel,
                        player.m_PromotionGuide != 0);
    } else {
        applyStageFactors(m_MonsterData, iStageID);
    }
    // Copied after the scaling, so the backup holds the final damage and not the table's.
    m_MonsterData.m_fBackup_Hurt = m_MonsterData.m_fHurt;
}

void Monster::createEffects() {
    m_ParticleManager = std::make_unique<ParticleManager>();
    m_ParticleManager->m_Monster = this;
    // Effects are created only if the reset reports that it could not do the job.
    if (!m_ParticleManager->ResetMonsterEffect(m_iMonsterID)) {
        m_ParticleManager->EffectCreate(m_iMonsterID);
    }
    // Either the boss's own id or the skill attached to it can call for the elemental effects.
    if (isElemental(m_iBossID) || isElemental(m_iBossAttachSkillID)) {
        m_ParticleManager->CreateYSBossSkillEffect();
    }
}

void Monster::WarpDestroy() {
    // Marked dead first, so it takes no more messages and the rest of its frame step is skipped.
    m_bDead = true;
    PoolManager::Instance().RecyCleGameObject<Monster>(node());
}

void Monster::onUpdate() {
    try {
        step();
    } catch (const std::exception& error) {
        // An error costs the monster only the rest of this frame; the next one tries again.
        engine::faults().report("截获 Monster UpDate,", error);
    }
}

void Monster::step() {
    CheckHPLessZero();
    // Any of these can kill it, and nothing may then replace its death clip.
    for (const auto check : {&Monster::DoCheckLowState, &Monster::DoingLowState, &Monster::CheckHighStateAndDoing}) {
        if (m_bDead) {
            return;
        }
        (this->*check)();
    }
    // A frozen monster stops here without a new clip, while a stunned one below is put into Idle.
    // The state checks above have still run for both.
    if (m_bDead || isIn(LowStateType::Freeze) || isIn(LowStateType::LegendFreeze)) {
        return;
    }
    if (isIn(LowStateType::Stun)) {
        DoIdle();
        return;
    }

    // The target is drawn anew each frame that gets this far, even while the monster is still
    // walking.
    SetTarget();
    if (!m_transStandPos) {
        engine::logError("怪物的站位点信息未设置， m_transStandPos == null");
    } else if (glm::distance(node().position(), m_transStandPos->position()) > kArrivalDistance) {
        Move();
    } else {
        FireA();
    }

    // Skills do not wait for arrival: they run while it walks, and even without a stand point.
    DoNonCfgSkill();
    DoCfgSkills();
    CheckHolyEffect();
}

/// Some damage leaves death to others; this is the last of them.
void Monster::CheckHPLessZero() {
    if (m_bDead || hp() > 0) {
        return;
    }
    const float now = engine::time().now();
    // The first frame at zero only notes the time. If that is at 10 seconds, the first frame after
    // 12.5 kills it, with no hero as the killer.
    if (m_fCheckDeadInUpdate == 0) {
        m_fCheckDeadInUpdate = now;
    } else if (now - m_fCheckDeadInUpdate > kWatchdogPatience) {
        Dead(nullptr);
    }
}

// Draws a living hero by weight. If the draw picks none, any party member is taken at random, and
// a dead one is swapped for the last living hero. With A and C alive and B dead, drawing B gives
// C. The target is null when all are dead, and stays as it was when the party is empty.
void Monster::SetTarget() {
    const auto& party = m_GameCtrl->m_HeroList;
    if (party.empty()) {
        return;
    }
    std::array<Hero*, kPartySize> living{};
    std::array<float, kPartySize> weights{};
    std::size_t count = 0;
    for (const auto& hero : party) {
        if (!hero->m_bDead) {
            // Both arrays are filled in step and without gaps, so an index into the weights also
            // finds its hero.
            living.at(count) = hero.get();
            weights.at(count++) = hero->m_HeroData.m_fBeTargetRate;
        }
    }

    engine::Random& dice = engine::random();
    if (const auto pick = SetByBeTargetRate(std::span(weights).first(count), dice.integer(1, kTargetDrawRange))) {
        m_TargetHero = living.at(*pick);
        return;
    }
    m_TargetHero = party[dice.index(party.size())];
    if (m_TargetHero->m_bDead) {
        m_TargetHero = count == 0 ? nullptr : living.at(count - 1);
    }
}

void Monster::Move() {
    if (m_bReEnterBoss) {
        return;
    }
    // Starts the clip on the first step, then again each time the cycle has run out.
    if (m_fAnimPlayTime == kAtOnce || m_fAnimPlayTime > kRunCycle) {
        m_GetAnim->play("Run");
        m_fAnimPlayTime = 0;
    }
    const float delta = engine::time().delta();
    m_fAnimPlayTime += delta;

    const glm::vec3 goal = m_transStandPos->position();
    node().lookAt(goal);
    // Scaled by the frame time: at 0.02 seconds the step is 0.06 units. The walk ends once step()
    // finds the monster within kArrivalDistance.
    node().setPosition(engine::moveTowards(node().position(), goal, kWalkSpeed * delta));
}

void Monster::FireA() {
    const float delta = engine::time().delta();
    if (m_TargetHero && !m_TargetHero->m_bDead) {
        // With a living target, a clip other than Idle is left to play through once. The attack
        // timer stands still meanwhile, so the attack rate counts from the end of that clip and
        // not from the blow.
        if (!m_GetAnim->isPlaying("Idle") && m_GetAnim->normalizedTime() <= 1) {
            return;
        }
        // kAtOnce lets the first blow fall without a wait.
        if (m_fAttackPassTime == kAtOnce || m_fAttackPassTime > m_MonsterData.m_fAttackRate) {
            node().lookAt(m_TargetHero->node().position());
            DoAttack();
            m_fAttackPassTime = delta;
            return;
        }
    }
    DoIdle();
    m_fAttackPassTime += delta;
}

void Monster::DoIdle() {
    // Called frame after frame, so it restarts the clip only when another is playing or Idle has
    // run through.
    if (!m_GetAnim->isPlaying("Idle") || m_GetAnim->normalizedTime() > 1) {
        m_GetAnim->play("Idle");
    }
}

} // namespace game
