// Times a fighter's sounds to its animation: adds events to its clips once, and plays the sounds when they fire.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_local.h"

namespace engine {
class Animator;
struct ClipEvent;
} // namespace engine

namespace game {

struct SoundSequence;

class LoadAnimatorEvents : public engine::Component {
public:
    void LoadHeroEvents(int _id);
    void LoadMonsterEvents(int _id);
    /// Takes every event off the model's clips, for all of its copies.
    void UnSubscription();

    /// Whether the last bomb went off or was a dud; its sounds follow suit.
    static inline engine::SceneLocal<bool> m_bIsExplode{true};

private:
    /// Null for a model without an animator.
    engine::Animator* findAnimator() const;
    engine::Animator* listenToAnimator();
    void onClipEvent(const engine::ClipEvent& event);
    engine::Routine playSequence(const SoundSequence* sequence);
};

} // namespace game
