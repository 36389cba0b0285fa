/*
 * Plays a hero's attack blows and looks after its timed effects, body, floating numbers and bars.
 * An effect is switched on first and then handed to DelayHideObject, whose routine polls until the
 * time is up and switches it off. While it waits, the routine reads the hero's death and freeze
 * state and m_DictEffectAddTime, so an extension stored there in the meantime still counts.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/field/puppet.h"
#include "game/frame/assets/pool_manager.h"
#include "game/heroes/damage_formulas.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_clips.h"
#include "game/heroes/hero_hp_bar.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/floating_number.h"
#include "game/monsters/monster.h"

namespace game {
namespace {

constexpr float kBlowEffectSeconds = 1.5f;
constexpr float kHideCheckSeconds = 0.1f;

} // namespace

void Hero::PlayAttackAnim(Monster& target) {
    const std::size_t blow = engine::random().index(kAttackClips.size());
    const float speed = attackClipSpeed(m_Backup_HeroData.m_fAttackRate, m_HeroData.m_fAttackRate);
    m_Animator->setStateSpeed(kAttackClips.at(blow), speed);
    m_Animator->play(kAttackClips.at(blow));

    // Clips are counted from 0 but effects from 1, so blow 0 asks for effect 1.
    engine::Node* effect = m_ParticleManager->AttackEffect(static_cast<int>(blow) + 1);
    if (!effect) {
        return;
    }
    effect->setActive(true);
    ParticleManager::AttackBaoDian(*effect, target.node());
    for (engine::FieldVisual* visual : effect->allInChildren<engine::FieldVisual>()) {
        visual->setSpeed(speed);
    }
    DelayHideObject(effect, kBlowEffectSeconds);
}

void Hero::DelayHideObject(engine::Handle<engine::Node> obj, float fTimer, int iEffectID, bool bCanInterrupt) {
    startRoutine(hideWhenOver(obj, fTimer, iEffectID, bCanInterrupt));
}

engine::Routine Hero::hideWhenOver(engine::Handle<engine::Node> obj, float fTimer, int iEffectID, bool bCanInterrupt) {
    const float start = engine::time().now();
    // The state is looked at only when the caller allows interruption; death or a freeze then ends
    // the wait early, and the object is hidden all the same.
    while (!bCanInterrupt || !(m_bDead || hasState(LowStateType::Freeze))) {
        // The limit is worked out afresh at each check: 1.5 s with an extension of 2 s ends at the
        // first check after 3.5 s.
        if (engine::time().now() - start > fTimer + GetLegendAddSkillEffectTime(iEffectID)) {
            m_DictEffectAddTime.erase(iEffectID);
            break;
        }
        co_await engine::seconds(kHideCheckSeconds);
    }
    obj->setActive(false);
}

float Hero::GetLegendAddSkillEffectTime(int iEffectID) const {
    const auto extra = m_DictEffectAddTime.find(iEffectID);
    return extra == m_DictEffectAddTime.end() ? 0 : extra->second;
}

void Hero::DelayActiveObject(engine::Handle<engine::Node> obj, float fTimer) {
    nowOrAfter(fTimer, [obj] { obj->setActive(true); });
}

void Hero::DelayHideObjectAndResetHeroPos(engine::Handle<engine::Node> obj, float fTimer) {
    nowOrAfter(fTimer, [this, obj] {
        obj->setActive(false);
        showBody(true);
    });
}

void Hero::showBody(bool shown) {
    // A disabled body must still be found, or it could not be shown again.
    if (auto* body = node().findInChildren<engine::Puppet>(engine::Search::IncludeInactive)) {
        body->setEnabled(shown);
    }
    node().at("Hp").setActive(shown);
}

void Hero::HeroHPPiaoZi(float amount, NumberColor color) {
    showFloatingNumber(node(), amount, false, color, PoolKeys::kHeroNumber);
}

void Hero::ResetAllParticle() {
    m_ParticleManager->ResetHeroEffect();
}

void Hero::FlushShieldBar() {
    const bool shielded = m_HeroData.m_fCurShield > 0;
    // Without a shield the ratio is given as 0 and the division is skipped.
    m_HpBar->SetShieldBar(shielded ? m_HeroData.m_fCurShield / GetShieldBarMax() : 0, shielded);
}

} // namespace game
