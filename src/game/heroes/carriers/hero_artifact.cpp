/*
 * Connects the levelled carrier's record handling to the artifact visuals. When records are added
 * or withdrawn, the base class calls SetUpdateSkills or onWithdrawn, and both end in ShowEffect.
 * The frame update registers a changed list in any case, but refreshes and polls it only while the
 * hero can act.
 */
#include "game/heroes/carriers/hero_artifact.h"

#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"

namespace game {
namespace {

/// The effect registry's table of artifact visuals.
constexpr int kArtifactEffectTable = 400000;
/// The one artifact that shows beside every hero; the others show beside the first alone.
constexpr int kOathblade = 400003;

} // namespace

REGISTER_COMPONENT(HeroArtifact);

HeroArtifact::HeroArtifact()
    : LevelledGearCarrier(SkillCarrier::Artifact, {.badRecord = "传递神器技能ID或等级为0，错误！"}) {}
HeroArtifact::~HeroArtifact() = default;

void HeroArtifact::onStart() {
    LevelledGearCarrier::onStart();
    InitGodEffect();
}

void HeroArtifact::onUpdate() {
    registerSkills();
    if (heroCanAct()) {
        CheckOnHeroLvUp("神器 CheckOnLvUp OK!!");
        poll();
    }
}

void HeroArtifact::SetUpdateSkills() {
    LevelledGearCarrier::SetUpdateSkills();
    for (const SkillCfgData& skill : m_UpdateSkills) {
        ShowEffect(skill, true);
    }
}

void HeroArtifact::onWithdrawn(const SkillCfgData& skill) {
    ShowEffect(skill, false);
}

// Runs from onStart and before each show or hide, so it does not matter which comes first; once
// the manager exists it does nothing.
void HeroArtifact::InitGodEffect() {
    if (!m_ParticleManager) {
        m_ParticleManager = std::make_unique<ParticleManager>();
        m_ParticleManager->m_Hero = hero();
        m_ParticleManager->EffectCreate(kArtifactEffectTable);
    }
}

void HeroArtifact::ShowEffect(const SkillCfgData& skill, bool bIsShow) {
    InitGodEffect();
    // On slot 1, id 400003 passes and 400001 does not. Hiding takes the same test, so records must
    // be withdrawn while the hero still has its slot.
    if (skill.m_iCfgID == kOathblade || hero().m_iHeroIdx == 0) {
        m_ParticleManager->showArtifact(skill.m_iCfgID, bIsShow);
    }
}

} // namespace game
