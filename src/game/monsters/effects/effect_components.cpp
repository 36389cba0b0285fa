/*
 * Drives small effects on scene nodes: a sound, coin particles, pulsing menu pictures and the end
 * of an opening animation. What configure reads is kept for onStart, so it has to run first.
 * ParMove and AnimatorEvent also act later, through a delayed call and a clip event.
 */
#include "game/monsters/effects/effect_components.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "game/economy/rewards/coins_animation.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/shell/guide_manager.h"

namespace game {

REGISTER_COMPONENT(ParticleEvents);
REGISTER_COMPONENT(ParMove);
REGISTER_COMPONENT(MainPanelEffect);
REGISTER_COMPONENT(AnimatorEvent);

void ParticleEvents::configure(engine::Attributes& attributes) {
    m_strName = attributes.requiredText("sound");
}

void ParticleEvents::onStart() {
    playFightSound(m_strName);
}

void ParMove::onStart() {
    // The point list must exist and hold an entry, since its first point becomes the target.
    Play(CoinsAnimation::m_vecPoint->front().get());
}

void ParMove::onUpdate() {
    const auto& particles = node().get<engine::ParticleSystem>();
    // Without a target, or once the particles stop, the last count stays.
    if (target && particles.isPlaying()) {
        arrCount = static_cast<int>(particles.liveParticles().size());
        engine::logDebug("{}", particles.maxParticles());
    }
}

void ParMove::Play(engine::Node* transform) {
    SetTarget(transform);
    callAfter(1, [this] {
        for (auto* particles : node().allInChildren<engine::ParticleSystem>()) {
            particles->play();
        }
    });
}

void ParMove::SetTarget(engine::Node* transform) {
    target = transform;
    // Particles are simulated relative to the target, so those already in flight move along with
    // it.
    node().get<engine::ParticleSystem>().setSimulationSpace(transform);
}

void MainPanelEffect::configure(engine::Attributes& attributes) {
    m_HeroEffect = attributes.node("hero");
    m_PanelEffect = attributes.node("panel");
}

void MainPanelEffect::onStart() {
    node().get<engine::Animator>("BgEffect").setRealTime(true);
    for (const auto& picture : {m_HeroEffect, m_PanelEffect}) {
        auto& image = picture->get<engine::Image>();
        // Fades from the present alpha to 0.3 in two seconds and back, without end. The setter
        // refers to the image itself, so the image must live as long as the tween.
        engine::tweenValue(image, image.alpha(), 0.3f, 2, [&image](float alpha) { image.setAlpha(alpha); })
            .loops(engine::kForever, engine::Loop::Yoyo)
            .realTime();
    }
}

void AnimatorEvent::onStart() {
    // A node without an animator is left alone.
    if (auto* animator = node().findComponent<engine::Animator>()) {
        animator->setRealTime(true);
        animator->onEvent.add(this, [](const engine::ClipEvent& event) {
            if (event.function == "test") {
                test();
            }
        });
    }
}

void AnimatorEvent::test() {
    GuideManager& guide = GuideManager::Instance();
    if (guide.isReturn) {
        showPanel(UIPanelID::ID_GamePanel);
        // Clearing the flag sends the next event to the main panel unless it is set again.
        guide.isReturn = false;
        // The other branch sets the fight volume to zero, so it is restored before the fight music
        // starts.
        AudioController::restoreFightVolume();
        playMusic("BGM/Fight");
    } else {
        showPanel(UIPanelID::ID_MainPanel);
        *AudioController::m_iFightVolume = 0;
        playMusic("BGM/Main");
    }
}

} // namespace game
