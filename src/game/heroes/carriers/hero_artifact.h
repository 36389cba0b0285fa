// Runs the skills of the equipped god artifacts, which every hero carries alike, and shows the artifacts in the field.
#pragma once

#include "game/heroes/carriers/gear_carrier.h"

namespace game {

class ParticleManager;

class HeroArtifact : public LevelledGearCarrier {
public:
    HeroArtifact();
    ~HeroArtifact() override;

    void onStart() override;
    void onUpdate() override;

    std::unique_ptr<ParticleManager> m_ParticleManager;

private:
    void SetUpdateSkills() override;
    void onWithdrawn(const SkillCfgData& skill) override;

    void InitGodEffect();
    void ShowEffect(const SkillCfgData& skill, bool bIsShow);
};

} // namespace game
