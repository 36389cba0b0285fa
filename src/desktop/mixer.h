// Sound through SDL_mixer. Effects are decoded once and kept; music streams, one tune at a time:
// a long piece that plays once is heard in place of the looping music, which then goes on where it left off.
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
    /// Without a sound device it plays nothing, and says so in one warning.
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

    struct Channel {
        Voice voice = 0;
        bool paused = false;
    };

    struct Stream : Channel {
        std::unique_ptr<Mix_Music, FreedBy<Mix_FreeMusic>> music;
        float volume = 0;
        /// Where it goes on, in seconds, once it is heard again.
        double position = 0;
    };

    Voice startStream(const engine::AudioClip& clip, float volume, bool loop);
    Stream* streamOf(Voice voice);
    void applyStreams();
    std::optional<int> startEffect(const engine::AudioClip& clip, float volume);
    std::optional<int> channelOf(Voice voice) const;
    void applyPause(int channel) const;

    SdlSubsystem m_subsystem;
    bool m_open = false;
    bool m_suspended = false;
    Voice m_lastVoice = 0;
    std::array<Channel, kChannels> m_channels;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreedBy<Mix_FreeChunk>>> m_effects;
    Stream m_loop;
    Stream m_piece;
    Voice m_heardStream = 0;
};

} // namespace desktop
