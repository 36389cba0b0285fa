/*
 * Ties sounds to animation clips. The Load methods subscribe to the model's animator and add cues
 * to its clips; when a cue fires, onClipEvent plays one sound or starts a timed sequence. The
 * clips are shared by the model's copies, so cues are added only where they are missing, while
 * each component subscribes for itself.
 */
#include "game/monsters/load_animator_events.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "game/frame/assets/audio_controller.h"
#include "game/monsters/effects/sound_cues.h"

#include <algorithm>

namespace game {
namespace {

void addCues(engine::Clip& clip, const std::vector<SoundCue>& cues) {
    for (const SoundCue& cue : cues) {
        // The sound travels as the event's text, which onClipEvent reads back.
        clip.events.push_back({cue.function, cue.sound, cue.time});
    }
}

} // namespace

REGISTER_COMPONENT(LoadAnimatorEvents);

engine::Animator* LoadAnimatorEvents::findAnimator() const {
    return node().findInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

engine::Animator* LoadAnimatorEvents::listenToAnimator() {
    engine::Animator* animator = findAnimator();
    if (animator) {
        animator->onEvent.addOnce(this, &LoadAnimatorEvents::onClipEvent);
    }
    return animator;
}

void LoadAnimatorEvents::LoadHeroEvents(int _id) {
    if (const engine::Animator* animator = listenToAnimator()) {
        for (const auto& clip : animator->clips()) {
            // A hero's clip with any event at all is left alone. LoadMonsterEvents is less strict
            // and looks only for kPlayFightSound, so a clip with other events still gets its cues.
            if (clip->events.empty()) {
                addCues(*clip, heroSoundCues(_id, clip->name));
            }
        }
    }
}

void LoadAnimatorEvents::LoadMonsterEvents(int _id) {
    if (const engine::Animator* animator = listenToAnimator()) {
        for (const auto& clip : animator->clips()) {
            if (std::ranges::count(clip->events, kPlayFightSound, &engine::ClipEvent::function) == 0) {
                addCues(*clip, monsterSoundCues(_id, clip->name));
            }
        }
    }
}

void LoadAnimatorEvents::UnSubscription() {
    if (const engine::Animator* animator = findAnimator()) {
        for (const auto& clip : animator->clips()) {
            clip->events.clear();
        }
    }
}

void LoadAnimatorEvents::onClipEvent(const engine::ClipEvent& event) {
    if (event.function == kPlayFightSound) {
        playFightSound(event.text);
    }
    for (const SoundSequence& sequence : soundSequences()) {
        if (event.function == sequence.function) {
            // The routine keeps this pointer across its waits, so the sequences must outlive it.
            startRoutine(playSequence(&sequence));
        }
    }
}

engine::Routine LoadAnimatorEvents::playSequence(const SoundSequence* sequence) {
    for (const SequenceStep& step : sequence->steps) {
        if (step.waitBefore > 0) {
            co_await engine::seconds(step.waitBefore);
        }
        // The flag is read at each step, after the wait, so a change midway affects the remaining
        // sounds. A step without a dud sound plays its usual one either way.
        playFightSound(*m_bIsExplode || step.soundOnDud.empty() ? step.sound : step.soundOnDud);
    }
}

} // namespace game
