// Plays the music on one looping source and every other sound on a pooled one.
// A sound is named by its path under "Brask/Music/". Most callers want the three functions at the end.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/resources/template.h"
#include "engine/scene/scene_local.h"
#include "game/frame/singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

class AudioController : public MonoSingleton<AudioController> {
public:
    /// Where a clip comes from. The game ships no bundles, so `AB` finds nothing.
    enum class eResType { AB, CLIP };

    /// How many plays of one name may sound at once.
    static constexpr int MaxAudioCount = 10;
    static constexpr float m_soundVol = 0.6f;
    static constexpr float m_fightVol = 0.4f;
    static constexpr float kMusicVolume = 1;
    static constexpr float kDuckedVolume = 0.2f;

    /// 0 means switched off.
    static inline engine::SceneLocal<float> m_iSoundVolume{m_soundVol};
    static inline engine::SceneLocal<float> m_iMusicVolume{kMusicVolume};
    /// Battle sounds: lowered under some panels, and 0 away from the battle screen.
    static inline engine::SceneLocal<float> m_iFightVolume{m_fightVol};
    static inline engine::SceneLocal<bool> m_bIsVolume{true};

    /// Empty until music has played.
    engine::Handle<engine::AudioSource> BGMAudioSource;
    engine::Handle<engine::AudioSource> LastAudioSource;

    void SoundPlay(std::string_view name, float volume);
    /// Plays the clip on a pooled source, and counts it as one play of `name` until it ends.
    void PlayClip(const engine::AudioClipRef& clip, float volume, std::string_view name);
    /// Silences every source that holds this clip.
    void SoundStop(std::string_view name);
    /// Pauses the sound that started last.
    void SoundPause();
    /// Pauses every sound but the music.
    void SoundAllPause();

    /// Replaces the music. A name without a clip leaves the old music playing.
    void BGMPlay(std::string_view name, float volume);
    /// Music always loops, whichever of these starts it.
    void PlayBGMAudioClip(const engine::AudioClipRef& clip, float volume);
    void PlayLoopBGMAudioClip(const engine::AudioClipRef& clip, float volume) { PlayBGMAudioClip(clip, volume); }
    void PlayOnceBGMAudioClip(const engine::AudioClipRef& clip, float volume) { PlayBGMAudioClip(clip, volume); }
    void BGMPause();
    void BGMReplay();
    void BGMSetVolume(float volume);
    void BGMStop();

    /// Lowers the music and the battle sounds, or restores them. Whatever is switched off stays off.
    void setDucked(bool ducked);
    /// Brings the battle sounds back, unless sound is switched off.
    static void restoreFightVolume();

    /// The loaded clip, or else loads it. A missing one counts as a fault and gives null.
    engine::AudioClipRef GetAudioClip(std::string_view name, eResType type = eResType::CLIP);
    engine::AudioClipRef GetResAudioClip(std::string_view name);
    /// Null unless the clip is loaded.
    engine::AudioClipRef GetAudicClipInDic(std::string_view name) const;
    /// Loads the clip ahead of its first play, if there is one.
    void ResAudioClipToDic(std::string_view name);

    void onStart() override;

private:
    /// The plays of each name that are sounding.
    std::map<std::string, int, std::less<>> AudioDictionary;
    std::map<std::string, engine::AudioClipRef, std::less<>> m_dicAudioClip;
};

/// These play at the player's volume for their kind.
void playUiSound(std::string_view name);
void playFightSound(std::string_view name);
void playMusic(std::string_view name);

} // namespace game
