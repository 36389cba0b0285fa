// Keeps a part of an effect on the ground, however tall the fighter is at whose chest the effect plays.
#pragma once

#include "engine/scene/component.h"

namespace game {

class OnGround : public engine::Component {
public:
    void onLateUpdate() override;
};

} // namespace game
