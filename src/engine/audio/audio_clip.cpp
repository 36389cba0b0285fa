/*
 * Finds a sound's Ogg file, takes its length and keeps the result by path in a system of the
 * current world. No sound data is held, only the path, the file and the seconds.
 */
#include "engine/audio/audio_device.h"

#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <map>

namespace engine {
namespace {

struct ClipCache {
    std::map<std::string, AudioClipRef, std::less<>> byPath;
};

AudioClipRef readAudioClip(std::string_view path) {
    const auto file = resources().locate(path, ".ogg");
    OggVorbis_File ogg;
    if (!file || ov_fopen(file->c_str(), &ogg) != 0) {
        faults().report(fmt::format("{} sound {}", file ? "unreadable" : "missing", path));
        return nullptr;
    }
    const auto length = static_cast<float>(ov_time_total(&ogg, -1));
    // Also closes the file; when opening fails, `ov_fopen` has closed it already.
    ov_clear(&ogg);
    return std::make_shared<AudioClip>(AudioClip{std::string(path), *file, length});
}

} // namespace

AudioClipRef loadAudioClip(std::string_view path) {
    auto& byPath = world().system<ClipCache>().byPath;
    const auto found = byPath.find(path);
    // A null result is stored too, so a missing sound is reported once per world rather than at
    // each request.
    return found != byPath.end() ? found->second : byPath[std::string(path)] = readAudioClip(path);
}

} // namespace engine
