// The blows that a monster deals and takes, and its death.
#include "game/monsters/monster.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "game/economy/rewards/coins_animation.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/define.h"
#include "game/frame/game_ctrl.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/util.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/floating_number.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/monster_slider.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

// Seconds between the start of a swing and its blow, also used for damage that is thrown back at a
// hero.
constexpr float kBlowLandsAfter = 0.3f;
constexpr float kFallbackAccuracy = 10;

// Every how many stages a boss pays each of its rewards.
constexpr int kAwardPeriod = 50;
constexpr int kChestPeriod = 5;
constexpr int kYellowDiamondPeriod = 16;
constexpr int kDebrisPeriod = 10;

constexpr int kChestPercent = 60;
constexpr int kYellowDiamondFlights = 5;
constexpr int kYellowDiamondsPerStage = 5;

float rollPercent() {
    return static_cast<float>(engine::random().integer(0, 100));
}

/// Some blows come to nothing when their hero has been frozen since the swing.
bool CheckToIgnoreHurt(const EventParams& hit, const Hero* hero) {
    // A blow without a hero is never ignored, since there is nobody whose freeze could cancel it.
    return hit.canIgnore && hero && hero->hasState(LowStateType::Freeze);
}

void dropLoot(CoinsType type, glm::vec3 from, float value) {
    CoinsAnimation::Instance().BeginAnimation(type, from, 1, value);
}

glm::vec3 scatteredAround(glm::vec3 point) {
    const float x = engine::random().real(-0.5f, 0.5f);
    const float y = engine::random().real(-1, 1);
    return point + glm::vec3(x, y, 0);
}

} // namespace

// Poison takes a share off the attack: 100 with a down percent of 0.3 leaves 70.
float Monster::GetTotalHurt(bool /*bGetRealHurt*/) const {
    const float hurt = m_MonsterData.m_fHurt;
    return isIn(LowStateType::LegendPoison) ? hurt - hurt * m_MonsterData.m_fTempAtkDownPercent : hurt;
}

// Rolls critical hit and miss at the swing and leaves the blow to PostAtkMsgDelay. It needs a
// target hero. A miss is still sent, with damage 0, so the hero gets the event either way.
void Monster::DoAttack() {
    m_GetAnim->play("Attack");
    m_ParticleManager->DoBossAttack(m_iBossID);

    float damage = GetTotalHurt(false);
    if (rollPercent() < m_MonsterData.m_fCritRate) {
        // The critical part is added on top: 100 at a rate of 0.5 makes 150.
        damage += GetTotalHurt(false) * m_MonsterData.m_fCritHurtRate;
    }
    if (m_MonsterData.m_fAccuracyRate <= 0) {
        engine::logError("怪物命中<=0，强制设定为10");
        // Written back into the monster's data, so later swings use it too.
        m_MonsterData.m_fAccuracyRate = kFallbackAccuracy;
    }
    const float dodge = m_TargetHero->m_HeroData.m_fDodgeRate;
    const float roll = rollPercent();
    // Accuracy is measured against dodge: accuracy 10 against dodge 40 gives a threshold of 25,
    // and any roll above it misses. Testing dodge first avoids dividing by zero and means that a
    // hero without dodge is always hit.
    const bool missed = dodge > 0 && roll > m_MonsterData.m_fAccuracyRate / dodge * 100;
    startRoutine(PostAtkMsgDelay(m_TargetHero, missed ? 0 : damage));
}

engine::Routine Monster::PostAtkMsgDelay(engine::Handle<Hero> hero, float damage) {
    co_await engine::seconds(kBlowLandsAfter);
    // The hero may have gone or died during the wait, so both are checked again before the blow is
    // sent.
    if (hero && hero->hp() > 0) {
        gameBus().DispatchEvent({EVENT_TARN::ON_HERO_Hit, this, {.damage = damage, .target = hero->node()}});
    }
}

bool Monster::isAddressed(const EventParams& message) const {
    return m_ParticleManager && !m_bDead && message.target == &node();
}

// A message reaches this monster if it is meant for everyone or names its node. Blows with a delay
// go through a routine, others land at once.
void Monster::OnHit(const CBaseEvent& event) {
    if (!isAlive() || !(event.Params.everyone || isAddressed(event.Params))) {
        return;
    }
    if (event.Params.delay > 0) {
        startRoutine(delayedHit(event.Params, event.senderAs<Hero>()));
    } else {
        DoingHit(event.Params, event.senderAs<Hero>());
    }
}

// Takes the parameters by value because the routine outlives the event that carried them.
engine::Routine Monster::delayedHit(EventParams hit, engine::Handle<Hero> hero) {
    co_await engine::seconds(hit.delay);
    // Another blow may have killed the monster, or a boss may have left, during the wait.
    if (!m_bDead) {
        DoingHit(hit, hero.get());
    }
}

// Order matters here: the blow is worked out, ChgUIHP clamps health and refreshes the displays,
// and only then may Dead run. A null hero is allowed and gets neither returned damage nor the gold
// bonus.
void Monster::DoingHit(const EventParams& hit, Hero* hero) {
    if (CheckToIgnoreHurt(hit, hero)) {
        return;
    }
    // An immediate kill shows ten times the maximum health instead of a computed damage.
    float shown = maxHp() * 10;
    if (hit.immediateKill) {
        hp() = 0;
    } else {
        // The two bonuses add up before they multiply: 100 damage with 0.2 and 0.1 makes 130.
        const float force = hit.damage * (1 + m_MonsterData.m_fDebuffGetHurt + m_fLegendFreezeMoreAtkPercent);
        if (m_fAttackFeedBack > 0 && hero) {
            // The share is taken from the force before magic defense. A force of 100 with a
            // feedback of 0.1 returns 7 to 11 damage.
            startRoutine(PostAtkMsgDelay(hero, engine::random().real(0.7f, 1.1f) * force * m_fAttackFeedBack));
        }
        // Magic defense works against skills only, and the Orb of Ruin switches it off while worn.
        const bool resisted = hit.bySkill && !isHalidomInUse(idOf(HolySkill::HuiMieZhiQiu));
        // With a defense of 0.7, a force of 100 costs 30 health. However strong the defense, a
        // blow takes at least 1.
        shown = std::max(1.0f, force * (1 - (resisted ? m_fMagicDefense : 0)));
        hp() -= shown;
    }
    ChgUIHP(shown, hit.crit, NumberColor::Red, false);
    if (hp() <= 0) {
        Dead(hero);
    }
}

// Tap damage goes straight to health, past magic defense and feedback, and a kill by it is
// credited to no hero.
void Monster::OnAtkEffect(float damage) {
    if (!isAlive()) {
        return;
    }
    hp() -= damage;
    ChgUIHP(damage, false, NumberColor::Tap, false);
    if (hp() <= 0) {
        Dead(nullptr);
    }
}

// Unlike DoingHit and OnAtkEffect, this does not go on to Dead when health reaches zero.
void Monster::loseHealth(float amount) {
    hp() -= amount;
    ChgUIHP(amount, false, NumberColor::Red, false);
}

// Callers change health first and then call this, which clamps it at zero before the slider and
// the wave's bar read it. The number shown is at least 1.
void Monster::ChgUIHP(float fRealDamage, bool isCrit, NumberColor color, bool bAddHP) {
    hp() = std::max(0.0f, hp());
    m_MonsterSlider->SetSlider(hp() / maxHp());
    showFloatingNumber(node(), std::max(1.0f, fRealDamage), isCrit, color,
                       bAddHP ? PoolKeys::kHeroNumber : PoolKeys::kMonsterNumber);
    m_GameCtrl->m_MonsterManager->AllMonsterHpPer();
}

void Monster::Dead(Hero* HeroKillMe) {
    if (m_bDead) {
        return;
    }
    // Set before anything is paid, so a listener that strikes this monster again cannot have it
    // die and pay twice.
    m_bDead = true;
    MonsterManager& waves = *m_GameCtrl->m_MonsterManager;
    // Whatever a reward or a listener does, the monster must leave, or its wave would never end.
    engine::guarded(&node(), "paying for a kill", [&] {
        AchievementRecord& record = GameDateManager::Instance().m_playerCache.m_achievementRecord;
        if (m_bIsBoss) {
            // Lets the wave loop go on to the next stage once the field is empty.
            waves.m_bIsPass = true;
            waves.m_bEnterBoss = false;
            payBossRewards();
            ++record.iBoss;
            UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BossDie);
        } else {
            ++record.ikill;
        }
        m_GameCtrl->m_fCoins += m_MonsterData.m_fCoins;
        if (!m_GameCtrl->m_bSkillTest) {
            const float bonus = HeroKillMe ? HeroKillMe->m_HeroData.m_fMoreGoldRate : 0;
            dropLoot(CoinsType::gold, node().position(), m_MonsterData.m_fCoins * (1 + bonus));
        }
        gameBus().DispatchEvent(
            {EVENT_TARN::KillMonster, this, {.killer = HeroKillMe ? &HeroKillMe->node() : nullptr}});
        gameBus().DispatchEvent({EVENT_TARN::AnyMonsterDead, this, {}});
    });
    // Comes after the events, so their listeners still find the monster in the list. The wave loop
    // waits for this list to become empty.
    std::erase(waves.m_MonsterList, this);
    // The end of this clip returns the model to the pool, through MonsterEvent.
    m_GetAnim->play("Death");
}

// The rewards are tested separately, except that the award panel replaces the chest. Stage 50
// shows the panel, stage 55 rolls for a chest, and stage 80 rolls for a chest and also pays yellow
// diamonds.
void Monster::payBossRewards() {
    const glm::vec3 here = node().position();
    if (m_iStageID % kAwardPeriod == 0) {
        showPanel(UIPanelID::ID_BossAwardPanel);
    } else if (m_iStageID % kChestPeriod == 0) {
        startRoutine(BossDieTeXiao());
    }
    if (m_iStageID % kYellowDiamondPeriod == 0) {
        // At level 80 this is 400, all carried by the first flight.
        const int worth = GameDateManager::Instance().m_playerCache.m_iCurLevel * kYellowDiamondsPerStage;
        // The first carries it all; the others are for show.
        for (int flight = 0; flight < kYellowDiamondFlights; ++flight) {
            dropLoot(CoinsType::spar, scatteredAround(here), flight == 0 ? static_cast<float>(worth) : 0);
        }
    }
    const int pastHolyUnlock = m_iStageID - StoreDataManager::Instance().m_funUnlockData.holy;
    // The unlock stage itself pays nothing: with an unlock at 30, debris drops at 40, 50 and so
    // on.
    if (pastHolyUnlock > 0 && pastHolyUnlock % kDebrisPeriod == 0) {
        dropLoot(CoinsType::holyDebris, scatteredAround(here), 0);
    }
}

engine::Routine Monster::BossDieTeXiao() {
    if (rollPercent() >= kChestPercent) {
        co_return;
    }
    // Stays empty when the prefab cannot be loaded; the chest is announced all the same.
    engine::Handle<engine::Node> effect;
    if (const engine::TemplateRef source = Util::LoadPrefabs(Define::BossDieParticlePath)) {
        effect = PoolManager::Instance().GetGameObject(PoolKeys::kBossDeath, source);
        effect->setPosition(node().position() + glm::vec3(0, 0.5f, 0));
    }
    co_await engine::seconds(kChestDropsAfter);
    UIEventMessage::BroadcastEvent(UIEvent::UI_Treasure, true);
    PoolManager::Instance().Recycle(effect.get());
}

void Monster::DelayHideEffect(engine::Node& obj, float fTimer) {
    startRoutine(DelayHideObject(obj, fTimer));
}

engine::Routine Monster::DelayHideObject(engine::Handle<engine::Node> obj, float fTimer) {
    co_await engine::seconds(fTimer);
    obj->setActive(false);
}

} // namespace game
