/*
 * Places a number over a target's point on the screen, lets it rise and returns its node to the
 * pool 0.7 seconds after it is enabled. The picture form adds a move of its own, 200 units in 0.6
 * seconds, on top of the steady climb at the configured speed.
 */
#include "game/frame/text/text_controller.h"

#include "engine/field/camera.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/panels/ui_helpers.h"

namespace game {

REGISTER_COMPONENT(TextController);

void TextController::configure(engine::Attributes& attributes) {
    m_fSpeed = attributes.number("speed", m_fSpeed);
}

void TextController::onEnable() {
    startRoutine(expire());
}

engine::Routine TextController::expire() {
    co_await engine::seconds(0.7f);
    PoolManager::Instance().Recycle(node());
}

void TextController::onUpdate() {
    node().setPosition(node().position() + node().up() * m_fSpeed * engine::time().delta());
}

void TextController::SetPos(const engine::Node* target, std::string_view text) {
    if (!target) {
        return;
    }
    placeOver(*target, engine::world().tagged("UIRoot2"));
    node().get<engine::Text>().setText(text);
}

void TextController::SetImagePos(const engine::Node* target, std::string_view text, bool isCrit) {
    if (!target) {
        return;
    }
    placeOver(*target, engine::world().tagged("UIRoot").child(0));
    // Clears digits left by an earlier use: after "1250", the text "37" must show two children and
    // not four.
    showOnlyChild(node(), -1);
    const char* sheet = isCrit ? "Brask/Icon/Damge/Crit" : "Brask/Icon/Damge/Damage";
    for (std::size_t i = 0; i < text.size(); ++i) {
        engine::Node& digit = node().child(static_cast<int>(i));
        digit.get<engine::Image>().setSprite(Util::LoadAllTexture(sheet, text.substr(i, 1)));
        digit.setActive(true);
    }
    engine::moveLocalYTo(node(), node().localPosition().y + 200, 0.6f);
}

void TextController::placeOver(const engine::Node& target, engine::Node& canvas) {
    const engine::Handle<engine::Camera> camera = engine::Camera::main();
    // Parenting comes first, since it resets the local position and would undo the placement
    // below.
    Util::AddChildToParent(canvas, node());
    // The offset is added after projection, so it does not shrink with the target's distance from
    // the camera.
    node().setPosition(glm::vec3(glm::vec2(camera->toScreen(target.position())), 0) + offset);
}

} // namespace game
