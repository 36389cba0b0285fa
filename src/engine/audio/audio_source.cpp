#include "engine/audio/audio_source.h"

#include "engine/resources/attributes.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Voice 0 means none, so `stop` has nothing to end here, while play, pause and end times run just
// as with real sound.
class SilentDevice : public AudioDevice {
    Voice play(const AudioClip&, float, bool) override { return 0; }
    void stop(Voice) override {}
    void setPaused(Voice, bool) override {}
    void setVolume(Voice, float) override {}
};

struct AudioOutput {
    SilentDevice silence;
    AudioDevice* device = nullptr;
    std::vector<Handle<AudioSource>> sources;
};

AudioDevice& audioDevice() {
    auto& output = world().system<AudioOutput>();
    return output.device ? *output.device : output.silence;
}

} // namespace

REGISTER_COMPONENT(AudioSource);

void setAudioDevice(AudioDevice* device) {
    world().system<AudioOutput>().device = device;
}

// Returns a copy, so a caller may enable or disable sources while going through it.
std::vector<Handle<AudioSource>> AudioSource::all() {
    return world().system<AudioOutput>().sources;
}

void AudioSource::configure(Attributes& attributes) {
    m_volume = attributes.number("volume", m_volume);
    m_loop = attributes.flag("loop", m_loop);
}

void AudioSource::onEnable() {
    world().system<AudioOutput>().sources.emplace_back(this);
}

void AudioSource::onDisable() {
    stop();
    std::erase(world().system<AudioOutput>().sources, this);
}

void AudioSource::setClip(AudioClipRef clip) {
    stop();
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    m_volume = volume;
    audioDevice().setVolume(m_voice, volume);
}

void AudioSource::play() {
    if (!m_clip || !isLive()) {
        return;
    }
    const double now = time().preciseRealNow();
    if (m_state == State::Paused) {
        audioDevice().setPaused(m_voice, false);
        // The end moves by the length of the pause: due at 10, paused at 4 and resumed at 7, the
        // clip ends at 13.
        m_endsAt += now - m_pausedAt;
    } else {
        // A source that is already playing starts over, and its old voice must be ended before
        // `m_voice` is overwritten.
        stop();
        m_voice = audioDevice().play(*m_clip, m_volume, m_loop);
        m_endsAt = now + m_clip->length;
    }
    m_state = State::Playing;
}

void AudioSource::pause() {
    // Asks `isPlaying` rather than the state, so a clip that has run out is not paused and the
    // next `play` starts it afresh.
    if (isPlaying()) {
        audioDevice().setPaused(m_voice, true);
        m_pausedAt = time().preciseRealNow();
        m_state = State::Paused;
    }
}

void AudioSource::stop() {
    if (m_voice != 0) {
        audioDevice().stop(std::exchange(m_voice, 0));
    }
    m_state = State::Stopped;
}

bool AudioSource::isPlaying() const {
    // Nothing resets the state when a clip runs out; it stays `Playing` and the clock decides. A
    // looping source plays until it is paused or stopped.
    return m_state == State::Playing && (m_loop || time().preciseRealNow() < m_endsAt);
}

} // namespace engine
