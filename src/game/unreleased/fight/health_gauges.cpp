/*
 * Shows hit points as fill fractions, on a bar in the field or an image on the screen, and pins a
 * widget to a moving node. The fill setters act when called, while the follower works out its
 * place anew in each late update.
 */
#include "game/unreleased/fight/health_gauges.h"

#include "engine/engine.h"
#include "engine/field/camera.h"
#include "engine/field/field_bar.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER_COMPONENT(HeroSlider);
REGISTER_COMPONENT(HpValue);
REGISTER_COMPONENT(HpFollow);

void HeroSlider::SetSlider(float fraction) {
    node().get<engine::FieldBar>().setFill(fraction);
}

void HpValue::SetValue(float fraction) {
    node().get<engine::Image>().setFill(fraction);
    // A fraction above 0 also brings a hidden gauge back.
    node().setActive(fraction > 0);
}

void HpFollow::configure(engine::Attributes& attributes) {
    offset = {attributes.number("xOffset", 0), attributes.number("yOffset", 0)};
}

// Without a target or a main camera, the widget keeps its last place and its label's last state.
void HpFollow::onLateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) {
        return;
    }
    const glm::vec3 seen = camera->toScreen(target->position());
    node().setPosition({seen.x + offset.x, seen.y + offset.y, 0});
    const glm::vec2 screen = engine::kScreenSize;
    // The test uses the point itself, before the offset, and counts the screen's edges as inside.
    // A depth of 0 or less is not in front of the camera, even if x and y fit.
    node().at("Label").setActive(seen.z > 0 && seen.x >= 0 && seen.x <= screen.x && seen.y >= 0 && seen.y <= screen.y);
}

} // namespace game
