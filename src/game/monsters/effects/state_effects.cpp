// The marks and auras that a fighter wears while a state lasts, and the artifacts that float beside a hero.
#include "game/monsters/effects/particle_manager.h"

#include "engine/engine.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"

namespace game {
namespace {

// The offset is added to the owner's world position as it stands, so it does not turn with the
// owner. With the owner at (2, 0, 1), the treasure stands at (2.5, 0, -0.5). The Grail has no case
// here and starts from the default spot.
glm::vec3 artifactOffset(EffectId artifact) {
    switch (artifact) {
    case EffectId::Treasure:
        return {0.5f, 0, -1.5f};
    case EffectId::KingsSword:
        return {0, 0.2f, -0.6f};
    default:
        return {0.5f, 0, 0.5f};
    }
}

} // namespace

// Switches the copy on and leaves its hiding to the owner: the monster if there is one, otherwise
// the hero, which must then be set. Returns the same copy so that a caller can go on working with
// it.
engine::Node& ParticleManager::showFor(engine::Node& copy, float seconds) {
    copy.setActive(true);
    if (m_Monster) {
        m_Monster->DelayHideEffect(copy, seconds);
    } else {
        m_Hero->DelayHideObject(copy, seconds);
    }
    return copy;
}

void ParticleManager::DoStun(float fTime) {
    showFor(GetSkillEffect(idOf(EffectId::Stun)), fTime);
}

void ParticleManager::DoPoison(float fTime) {
    showFor(GetSkillEffect(idOf(EffectId::Poison)), fTime);
}

void ParticleManager::DoBleed(float fTime) {
    showFor(firstCopy(idOf(EffectId::Bleed)), fTime);
}

void ParticleManager::DoSlow(float fTime) {
    showFor(firstCopy(idOf(EffectId::Slow)), fTime);
}

void ParticleManager::DoFreeze(float fTime) {
    showFor(GetSkillEffect(idOf(EffectId::Freeze)), fTime);
}

void ParticleManager::DoGetHurt(float fTime) {
    showFor(firstCopy(idOf(EffectId::FallDown)), fTime);
}

void ParticleManager::DoTaunt(float fTime) {
    engine::Node& mark = firstCopy(idOf(EffectId::Taunt));
    // The pose is set on each call and before the mark is shown, so it never appears in an old
    // one.
    mark.setLocalPosition({0, 1.2f, 0});
    mark.setLocalRotation(engine::eulerRotation({90, 0, 0}));
    showFor(mark, fTime);
}

void ParticleManager::DoShield(float fTime) {
    showFor(firstCopy(idOf(EffectId::Shield)), fTime);
}

// Places the armour in world space, so it can stand on a hero other than the owner. The timer
// still runs on m_Hero, which must be set even so. It outlasts the state by 0.3 seconds: a
// stillTime of 2 hides it after 2.3.
void ParticleManager::showIceArmour(glm::vec3 position, float stillTime) {
    engine::Node& armour = GetSkillEffect(idOf(EffectId::IceArmour));
    armour.setPosition(position);
    armour.setActive(true);
    m_Hero->DelayHideObject(armour, stillTime + 0.3f, idOf(EffectId::IceArmour));
}

void ParticleManager::DoBingJia(float fStillTime) {
    showIceArmour(owner().position(), fStillTime);
}

void ParticleManager::DoBingJia(const SkillTargetParam& TargetParam, float fStillTime) {
    for (const auto& hero : TargetParam.listHeroes) {
        // Empty entries and dead heroes get no armour.
        if (hero && !hero->m_bDead) {
            showIceArmour(hero->node().position(), fStillTime);
        }
    }
}

engine::Node& ParticleManager::DoHeroDead(float fTime) {
    return showFor(GetSkillEffect(idOf(EffectId::HeroDead)), fTime);
}

engine::Node& ParticleManager::DoHeroAddHP(float fTime) {
    return showFor(firstCopy(idOf(EffectId::Heal)), fTime);
}

engine::Node& ParticleManager::DoHeroAddAttackRate(float fTime) {
    return showFor(firstCopy(idOf(EffectId::AttackRate)), fTime);
}

engine::Node& ParticleManager::DoHeroAddCritRate(float fTime) {
    return showFor(firstCopy(idOf(EffectId::CritRate)), fTime);
}

engine::Node& ParticleManager::DoInvincible(float fTime) {
    return showFor(GetSkillEffect(idOf(EffectId::Invincible)), fTime);
}

// One model holds both looks, and exactly one of the two parts is on after each call. No timer is
// started here, so the chalice stays until something else hides it.
void ParticleManager::showChalice(bool healing) {
    engine::Node& chalice = firstCopy(idOf(EffectId::Grail));
    chalice.setActive(true);
    showPart(chalice, "addhp", healing);
    showPart(chalice, "attack", !healing);
}

void ParticleManager::DoShengBeiAddHP() {
    showChalice(true);
}

void ParticleManager::DoShengBeiAtttack() {
    showChalice(false);
}

void ParticleManager::showArtifact(int artifactId, bool bIsShow) {
    // The check is a range over the ids, so the artifacts must stay together in EffectId, from
    // Grail to SilverKey.
    if (artifactId < idOf(EffectId::Grail) || artifactId > idOf(EffectId::SilverKey)) {
        return;
    }
    engine::Node& artifact = firstCopy(artifactId);
    artifact.setActive(bIsShow);
    if (!bIsShow) {
        return;
    }
    artifact.setPosition(owner().position() + artifactOffset(static_cast<EffectId>(artifactId)));
    // The Grail does not stay beside its owner: it sets out from there towards a point just past
    // the monsters' centre.
    if (artifactId == EffectId::Grail) {
        MoveBaoDianToPos(artifact, m_vctMonsterCenter + glm::vec3(0, 0, 0.5f));
    }
}

} // namespace game
