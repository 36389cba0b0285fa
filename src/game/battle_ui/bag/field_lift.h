// Slides the picture of the field up as the bag rises, so that the bag does not hide the heroes who are being levelled.
#pragma once

#include "engine/scene/component.h"

namespace game {

class FieldLift : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onLateUpdate() override;

private:
    /// Of this node's height above the foot of the screen.
    float m_share = 0;
};

} // namespace game
