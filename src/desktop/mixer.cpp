#include "desktop/mixer.h"

#include "engine/base/log.h"
#include "engine/base/math.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Anything longer is music, which would take megabytes and a stalled frame to decode in one go.
constexpr float kLongestEffectSeconds = 15;

int mixerVolume(float volume) {
    return std::clamp(engine::toInt(volume * MIX_MAX_VOLUME + 0.5F), 0, MIX_MAX_VOLUME);
}

void reportUnplayable(const engine::AudioClip& clip) {
    engine::faults().report(fmt::format("cannot play {}: {}", clip.name, Mix_GetError()));
}

} // namespace

Mixer::Mixer()
    : m_open(m_subsystem.running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (m_open) {
        Mix_AllocateChannels(kChannels);
    } else {
        engine::logInfo("No sound device, so the game plays silently ({})", SDL_GetError());
    }
}

Mixer::~Mixer() {
    m_music.reset();
    m_effects.clear();
    if (m_open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
}

Mixer::Voice Mixer::play(const engine::AudioClip& clip, float volume, bool loop) {
    if (!m_open) {
        return 0;
    }
    const bool streams = loop || clip.length > kLongestEffectSeconds;
    const std::optional<int> channel = streams ? startStream(clip, volume, loop) : startEffect(clip, volume);
    if (!channel) {
        return 0;
    }
    m_channels.at(*channel) = {++m_lastVoice};
    applyPause(*channel);
    return m_lastVoice;
}

std::optional<int> Mixer::startStream(const engine::AudioClip& clip, float volume, bool loop) {
    m_music.reset(Mix_LoadMUS(clip.file.c_str()));
    Mix_VolumeMusic(mixerVolume(volume));
    if (!m_music || Mix_PlayMusic(m_music.get(), loop ? -1 : 1) != 0) {
        reportUnplayable(clip);
        return std::nullopt;
    }
    return kStream;
}

std::optional<int> Mixer::startEffect(const engine::AudioClip& clip, float volume) {
    const auto [effect, isNew] = m_effects.try_emplace(clip.file);
    if (isNew) {
        effect->second.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!effect->second) {
            reportUnplayable(clip);
        }
    }
    // With every channel busy nobody would hear one sound more.
    const int channel = Mix_GroupAvailable(-1);
    if (!effect->second || channel < 0) {
        return std::nullopt;
    }
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, effect->second.get(), 0);
    return channel;
}

std::optional<int> Mixer::channelOf(Voice voice) const {
    const auto* found = std::ranges::find(m_channels, voice, &Channel::voice);
    return voice != 0 && found != m_channels.end() ? std::optional<int>(found - m_channels.begin()) : std::nullopt;
}

void Mixer::stop(Voice voice) {
    if (const std::optional<int> channel = channelOf(voice)) {
        *channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
        m_channels.at(*channel) = {};
    }
}

void Mixer::setVolume(Voice voice, float volume) {
    if (const std::optional<int> channel = channelOf(voice)) {
        *channel == kStream ? Mix_VolumeMusic(mixerVolume(volume)) : Mix_Volume(*channel, mixerVolume(volume));
    }
}

void Mixer::setPaused(Voice voice, bool paused) {
    if (const std::optional<int> channel = channelOf(voice)) {
        m_channels.at(*channel).paused = paused;
        applyPause(*channel);
    }
}

void Mixer::setSuspended(bool suspended) {
    m_suspended = suspended;
    for (int channel = 0; m_open && channel <= kStream; ++channel) {
        applyPause(channel);
    }
}

void Mixer::applyPause(int channel) const {
    if (m_suspended || m_channels.at(channel).paused) {
        channel == kStream ? Mix_PauseMusic() : Mix_Pause(channel);
    } else {
        channel == kStream ? Mix_ResumeMusic() : Mix_Resume(channel);
    }
}

} // namespace desktop
