/*
 * Starts scene loads and eases a bar towards their progress. `Load` keeps the running load in
 * `m_async`, and `onUpdate` moves the smoothed value after it each frame. In `kLoaderScene` the
 * new scene is held back until the bar is full; from other scenes it may activate as soon as it is
 * ready.
 */
#include "game/frame/level_manager.h"

#include "engine/engine.h"
#include "game/frame/define.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(LevelManager);

void LevelManager::configure(engine::Attributes& attributes) {
    if (const engine::Node* bar = attributes.node("bar")) {
        m_slider = bar->get<engine::Image>();
    }
}

void LevelManager::onCreate() {
    engine::world().sceneLoaded.add(this, &LevelManager::SceneManager_sceneLoaded);
}

void LevelManager::SceneManager_sceneLoaded(const std::string& /*scene*/) {
    if (OnSceneLoaded) {
        OnSceneLoaded();
    }
}

void LevelManager::onStart() {
    const std::string& scene = engine::world().sceneName();
    if (scene == kLoaderScene || scene == kQuickLoaderScene) {
        Load(kBattleScene);
    }
}

void LevelManager::LoadLevel(const std::string& name, std::function<void()> action) {
    OnSceneLoaded = std::move(action);
    Load(name);
}

void LevelManager::Load(const std::string& scene) {
    m_async = engine::world().loadSceneAsync(scene);
    // Only `onUpdate` lifts this hold, and it does nothing without a bar, so `kLoaderScene` needs
    // one.
    m_async->allowActivation = engine::world().sceneName() != kLoaderScene;
}

void LevelManager::onUpdate() {
    constexpr float kCatchUpRate = 0.5f;
    constexpr float kFullEnough = 0.9f;
    if (!m_async || !m_slider) {
        return;
    }

    // A frame of 0.02 s closes 1% of the gap. The cap at 1 keeps a frame longer than 2 s from
    // overshooting.
    m_ftmpAsync += (m_async->progress - m_ftmpAsync) * std::min(engine::time().delta() * kCatchUpRate, 1.0f);
    // A load that is held back stops at nine tenths, which must fill the bar.
    if (m_ftmpAsync / 9 * 10 >= kFullEnough) {
        m_ftmpAsync = 1;
        m_async->allowActivation = true;
    }
    m_slider->setFill(m_ftmpAsync / 9 * 10);
}

} // namespace game
