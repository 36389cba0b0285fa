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
constexpr int kResumeFadeMilliseconds = 600;

int mixerVolume(float volume) {
    return std::clamp(engine::toInt(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
}

void reportUnplayable(const engine::AudioClip& clip) {
    engine::faults().report(fmt::format("cannot play {}: {}", clip.name, Mix_GetError()));
}

/// The type of ALSA's error handler, which takes printf's arguments.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// The audio subsystem's flag, once ALSA has been told to keep quiet. On a machine without a sound card it would write
/// a line to the terminal for every step of its search, where the game says in one line that sound is off. Its library
/// is loaded for that, where SDL finds it again, and kept for the life of the process.
Uint32 audioWithQuietAlsa() {
    if (void* alsa = SDL_LoadObject("libasound.so.2")) {
        if (auto* setHandler =
                reinterpret_cast<int (*)(AlsaErrorHandler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"))) {
            setHandler(&ignoreAlsaError);
        }
    }
    SDL_ClearError(); // a machine without ALSA at all is no trouble
    return SDL_INIT_AUDIO;
}

} // namespace

Mixer::Mixer()
    : m_subsystem(audioWithQuietAlsa()),
      m_open(m_subsystem.running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (m_open) {
        Mix_AllocateChannels(kChannels);
    } else {
        engine::logWarning("Sound is off: no sound device was found ({})", SDL_GetError());
    }
}

Mixer::~Mixer() {
    m_loop = {};
    m_piece = {};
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
    if (loop || clip.length > kLongestEffectSeconds) {
        return startStream(clip, volume, loop);
    }
    const std::optional<int> channel = startEffect(clip, volume);
    if (!channel) {
        return 0;
    }
    m_channels.at(*channel) = {++m_lastVoice};
    applyPause(*channel);
    return m_lastVoice;
}

Mixer::Voice Mixer::startStream(const engine::AudioClip& clip, float volume, bool loop) {
    Stream started;
    started.music.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!started.music) {
        reportUnplayable(clip);
        return 0;
    }
    started.voice = ++m_lastVoice;
    started.volume = volume;
    // New music means a new screen, where a piece from the last one has no place.
    m_piece = {};
    (loop ? m_loop : m_piece) = std::move(started);
    applyStreams();
    return m_lastVoice;
}

Mixer::Stream* Mixer::streamOf(Voice voice) {
    for (Stream* stream : {&m_loop, &m_piece}) {
        if (voice != 0 && stream->voice == voice) {
            return stream;
        }
    }
    return nullptr;
}

/// A piece that is paused or silent leaves the looping music alone.
void Mixer::applyStreams() {
    const bool pieceHeard = m_piece.music && !m_piece.paused && m_piece.volume > 0;
    const Stream& heard = pieceHeard ? m_piece : m_loop;
    if (heard.voice != m_heardStream) {
        if (Stream* interrupted = streamOf(m_heardStream)) {
            interrupted->position = Mix_GetMusicPosition(interrupted->music.get());
        }
        Mix_HaltMusic();
        m_heardStream = heard.voice;
        Mix_VolumeMusic(mixerVolume(heard.volume));
        const int fade = heard.position > 0 ? kResumeFadeMilliseconds : 0;
        if (heard.music && Mix_FadeInMusicPos(heard.music.get(), pieceHeard ? 1 : -1, fade, heard.position) != 0) {
            engine::faults().report(fmt::format("cannot play the music: {}", Mix_GetError()));
        }
    }
    Mix_VolumeMusic(mixerVolume(heard.volume));
    m_suspended || heard.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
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
    if (Stream* stream = streamOf(voice)) {
        *stream = {};
        applyStreams();
    } else if (const std::optional<int> channel = channelOf(voice)) {
        Mix_HaltChannel(*channel);
        m_channels.at(*channel) = {};
    }
}

void Mixer::setVolume(Voice voice, float volume) {
    if (Stream* stream = streamOf(voice)) {
        stream->volume = volume;
        applyStreams();
    } else if (const std::optional<int> channel = channelOf(voice)) {
        Mix_Volume(*channel, mixerVolume(volume));
    }
}

void Mixer::setPaused(Voice voice, bool paused) {
    if (Stream* stream = streamOf(voice)) {
        stream->paused = paused;
        applyStreams();
    } else if (const std::optional<int> channel = channelOf(voice)) {
        m_channels.at(*channel).paused = paused;
        applyPause(*channel);
    }
}

void Mixer::setSuspended(bool suspended) {
    m_suspended = suspended;
    if (!m_open) {
        return;
    }
    applyStreams();
    for (int channel = 0; channel < kChannels; ++channel) {
        applyPause(channel);
    }
}

void Mixer::applyPause(int channel) const {
    m_suspended || m_channels.at(channel).paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

} // namespace desktop
