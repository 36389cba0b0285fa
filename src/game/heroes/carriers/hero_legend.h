// Runs the skills of the runes in a hero's rune holes.
#pragma once

#include "game/heroes/carriers/gear_carrier.h"

namespace game {

class HeroLegend : public LevelledGearCarrier {
public:
    HeroLegend();

    void onUpdate() override;

private:
    void noteUndo(const SkillCfgData& skill) override;
};

} // namespace game
