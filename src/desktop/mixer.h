/// Sound through SDL_mixer. Effects are decoded once and kept; music streams, one piece at a time.
#pragma once

#include "desktop/sdl.h"
#include "engine/audio/audio_device.h"

#include <SDL_mixer.h>

#include <array>
#include <optional>
#include <unordered_map>

namespace desktop {

class Mixer : public engine::AudioDevice {
public:
    /// Without a sound device it plays nothing.
    Mixer();
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    Voice play(const engine::AudioClip& clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    void setPaused(Voice voice, bool paused) override;
    void setVolume(Voice voice, float volume) override;

    /// Holds all sound while the game is out of sight.
    void setSuspended(bool suspended);

private:
    static constexpr int kChannels = 32;
    /// The stream counts as one more channel.
    static constexpr int kStream = kChannels;

    struct Channel {
        Voice voice = 0;
        bool paused = false;
    };

    std::optional<int> startStream(const engine::AudioClip& clip, float volume, bool loop);
    std::optional<int> startEffect(const engine::AudioClip& clip, float volume);
    std::optional<int> channelOf(Voice voice) const;
    void applyPause(int channel) const;

    SdlSubsystem m_subsystem{SDL_INIT_AUDIO};
    bool m_open = false;
    bool m_suspended = false;
    Voice m_lastVoice = 0;
    std::array<Channel, kChannels + 1> m_channels;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreedBy<Mix_FreeChunk>>> m_effects;
    std::unique_ptr<Mix_Music, FreedBy<Mix_FreeMusic>> m_music;
};

} // namespace desktop
