// What the engine needs of a machine's sound output.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    /// The resource path.
    std::string name;
    /// The Ogg Vorbis file on disk.
    std::string file;
    /// In seconds, read from the file, so the game behaves the same with or without a device.
    float length = 0;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Cached. A missing or unreadable clip is a fault and gives null.
AudioClipRef loadAudioClip(std::string_view path);

class AudioDevice {
public:
    /// Names one playing of a clip and is never reused; 0 is none. Calls for a voice that has ended do nothing.
    using Voice = unsigned long long;

    virtual ~AudioDevice() = default;
    /// Only the music loops, so a device may stream what loops.
    virtual Voice play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
};

/// The current world plays through `device`, which must outlive it; without one it is silent.
void setAudioDevice(AudioDevice* device);

} // namespace engine
