/*
 * Stores the host's environment and starts the first scene.
 */
#include "game/frame/boot.h"

#include "engine/scene/world.h"
#include "game/frame/game_app.h"

namespace game {

Environment& environment() {
    return engine::world().system<Environment>();
}

void boot(Environment host, const std::string& firstScene) {
    // Set before the scene loads, so its components can already read it.
    environment() = std::move(host);
    engine::world().loadScene(firstScene);
}

bool isBattleRunning() {
    return GameApp::Exists() && GameApp::Instance().hasStarted();
}

} // namespace game
