// Plays one clip at a time, in real time whatever the time scale. Hiding its node stops it.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipRef& clip() const { return m_clip; }
    /// Stops what was playing.
    void setClip(AudioClipRef clip);
    float volume() const { return m_volume; }
    void setVolume(float volume);
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    /// From the start, or from where it was paused.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;

    /// Every source on an active node.
    static std::vector<Handle<AudioSource>> all();

    void configure(Attributes& attributes) override;
    void onEnable() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    AudioClipRef m_clip;
    AudioDevice::Voice m_voice = 0;
    State m_state = State::Stopped;
    double m_endsAt = 0;
    double m_pausedAt = 0;
    float m_volume = 1;
    bool m_loop = false;
};

} // namespace engine
