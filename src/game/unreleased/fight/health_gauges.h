// Prototypes that play never reaches: the hit-point displays that came before the heroes' own bar.
#pragma once

#include "engine/resources/attributes.h"
#include "engine/scene/node.h"

namespace game {

/// A plain bar in the field, full at first. It stands beside a FieldBar, which faces the camera.
class HeroSlider : public engine::Component {
public:
    void onStart() override { SetSlider(1); }
    void SetSlider(float fraction);
};

/// A filled Image on the screen that goes away when it is empty.
class HpValue : public engine::Component {
public:
    void SetValue(float fraction);
};

/// Keeps a widget over a point of the field, and hides its child "Label" while that point is off the screen.
/// `<HpFollow xOffset="0" yOffset="40"/>`, in screen points.
class HpFollow : public engine::Component {
public:
    engine::Handle<engine::Node> target;
    glm::vec2 offset{0};

    void configure(engine::Attributes& attributes) override;
    void onLateUpdate() override;
};

} // namespace game
