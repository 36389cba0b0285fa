// Plays clips by name, one at a time. A state is a clip of the same name.
// Its normalised time keeps growing past 1 after the clip ends, and an event fires even when a frame jumps over it.
#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace engine {

class Animator : public Component {
public:
    /// Starts the state from its beginning, even when it is already playing. An unknown state is a fault.
    void play(std::string_view state);
    bool hasState(std::string_view state) const { return findClip(state) != nullptr; }
    bool isPlaying(std::string_view state) const { return m_clip && m_clip->name == state; }
    /// Empty before anything has played.
    std::string_view state() const { return m_clip ? std::string_view(m_clip->name) : std::string_view(); }
    float normalizedTime() const { return m_clip ? static_cast<float>(m_time / m_clip->length) : 0; }
    float stateLength() const { return m_clip ? m_clip->length : 0; }

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    /// A further factor for one state alone, such as an attack that follows the attack speed.
    void setStateSpeed(std::string_view state, float speed);
    void setRealTime(bool realTime) { m_realTime = realTime; }

    const ClipSet& clips() const { return *m_clips; }
    Clip* findClip(std::string_view name) const;

    /// Raised for each event of the playing clip; listeners pick theirs by `function`.
    Event<const ClipEvent&> onEvent;

    /// A bone's pose now, eased over from the state before.
    TrackSample sampleBone(std::string_view bone) const;

    void configure(Attributes& attributes) override;
    /// Each showing begins in the `start` state.
    void onEnable() override;
    void onLateUpdate() override;

private:
    void fireEvents(double from, double to);
    void poseNodes();

    std::shared_ptr<const ClipSet> m_clips = std::make_shared<ClipSet>();
    std::string m_startState;
    Clip* m_clip = nullptr;
    double m_time = 0;
    bool m_fresh = false;
    unsigned m_playCount = 0;
    const Clip* m_previousClip = nullptr;
    double m_previousTime = 0;
    float m_speed = 1;
    bool m_realTime = false;
    std::vector<std::pair<const Clip*, float>> m_stateSpeeds;
    std::vector<std::pair<Handle<Node>, Pose>> m_restPoses;
};

/// A component whose opacity a clip's `alpha` curve can drive.
class Fadable {
public:
    virtual ~Fadable() = default;
    virtual void fadeTo(float alpha) = 0;
};

} // namespace engine
