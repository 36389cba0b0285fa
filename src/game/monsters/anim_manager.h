// Replays one animation state of a hero a number of times, for the skill interpreter.
#pragma once

#include "engine/scene/handle.h"

namespace game {

class Hero;

class AnimManager {
public:
    void PlayCoroAnim(int iCounts, int iAnimID, float fAnimTime) const;

    engine::Handle<Hero> m_Hero;
};

} // namespace game
