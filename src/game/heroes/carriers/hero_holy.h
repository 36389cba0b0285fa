// Runs the skills of the halidoms, which are dressed on the whole party.
// Some halidoms work by being there at all, so it also tells its hero and the battle which ones are in use.
#pragma once

#include "game/heroes/carriers/gear_carrier.h"

namespace game {

class HeroHoly : public LevelledGearCarrier {
public:
    HeroHoly();

    void onUpdate() override;

    /// The active records by id.
    std::map<int, SkillCfgData> m_UsingHolyDict;

private:
    void SetUpdateSkills() override;
    void noteUndo(const SkillCfgData& skill) override;
    void SyncToGameCtrl();
};

} // namespace game
