// A developer's trial that play never reaches: calls into a native plug-in (tools/plugin) beside the program.
#pragma once

#include "engine/scene/component.h"
#include "game/unreleased/fight/skill_records.h"

namespace game {

class TarnTest : public engine::Component {
public:
    /// The plug-in's functions. They throw when it cannot be loaded.
    static int add(int x, int y);
    static void SetPosition(float x, float y, float z);

    void onStart() override;

    Skill_Base Base;
    Skill_RateOrValue Add;
};

} // namespace game
