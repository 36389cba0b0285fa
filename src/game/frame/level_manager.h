// The loader: brings in the battle scene behind a bar that fills.
#pragma once

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/frame/singleton.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class LevelManager : public MonoSingleton<LevelManager> {
public:
    /// `action` runs whenever a scene has loaded, for as long as this loader lives.
    void LoadLevel(const std::string& name, std::function<void()> action = {});

    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void Load(const std::string& scene);
    void SceneManager_sceneLoaded(const std::string& scene);

    std::shared_ptr<engine::SceneLoad> m_async;
    /// The load's progress, smoothed.
    float m_ftmpAsync = 0;
    engine::Handle<engine::Image> m_slider;
    std::function<void()> OnSceneLoaded;
};

} // namespace game
