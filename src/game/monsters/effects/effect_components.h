// Small components for effect and menu templates. Each does its work on its first frame.
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace game {

/// Plays a sound at the fight volume: `<ParticleEvents sound="Holy/5001002"/>`.
class ParticleEvents : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override;

private:
    std::string m_strName;
};

/// Makes its node's particles, flying coins, move with the gold counter.
class ParMove : public engine::Component {
public:
    void onStart() override;
    void onUpdate() override;

    /// Sets the target and, a second later, starts the particles again if they have stopped.
    void Play(engine::Node* transform);
    void SetTarget(engine::Node* transform);

    /// How many particles lived in the last frame.
    int arrCount = 0;

private:
    engine::Handle<engine::Node> target;
};

/// Lets two pictures of the main menu breathe, and its child "BgEffect" move, on real time:
/// `<MainPanelEffect hero="path" panel="path"/>`.
class MainPanelEffect : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override;

private:
    engine::Handle<engine::Node> m_HeroEffect;
    engine::Handle<engine::Node> m_PanelEffect;
};

/// Ends an opening animation: its clip's "test" event shows the first screen and starts that screen's music.
class AnimatorEvent : public engine::Component {
public:
    void onStart() override;

    static void test();
};

} // namespace game
