/*
 * Turns sound names into clips and plays them, effects on pooled nodes and music on one source of
 * its own. A name is looked up in m_dicAudioClip and loaded on a miss; SoundPlay then hands the
 * clip to PlayClip, which borrows a node from PoolManager and returns it by timer. AudioDictionary
 * counts the plays in progress and limits repeats. The music calls share BGMAudioSource and, apart
 * from those that start music, do nothing while it is empty.
 */
#include "game/frame/assets/audio_controller.h"

#include "engine/engine.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/define.h"

#include <array>

namespace game {
namespace {

constexpr std::string_view kSoundTemplate = "Mirel/Prefabs/Sound";

/// Loaded ahead, so that the first fight does not wait for the disk.
constexpr std::array kPreloadedClips{
    "BGM/Main",    "BGM/Fight",   "BGM/Boss",    "UI/interlude", "101/1010101", "101/1010102",
    "102/1020101", "102/1020102", "102/1020103", "103/10301",    "104/1040101", "104/1040102",
    "105/1050101", "105/1050102", "105/1050103", "106/1060101",  "106/1060102", "107/1070101",
    "107/1070102", "108/1080101", "108/1080102", "109/10901",    "110/11001",
};

} // namespace

REGISTER_COMPONENT(AudioController);

void AudioController::onStart() {
    for (const char* name : kPreloadedClips) {
        ResAudioClipToDic(name);
    }
}

// Looks for the file first because loading a missing clip counts as a fault, which a mere preload
// should not raise.
void AudioController::ResAudioClipToDic(std::string_view name) {
    if (engine::resources().locate(Define::ClickPath + std::string(name), ".ogg")) {
        GetResAudioClip(name);
    }
}

// Loads on every call and overwrites the entry. A null result is stored too, but GetAudioClip
// takes null for not loaded and tries again at the next play.
engine::AudioClipRef AudioController::GetResAudioClip(std::string_view name) {
    return m_dicAudioClip[std::string(name)] = engine::loadAudioClip(Define::ClickPath + std::string(name));
}

engine::AudioClipRef AudioController::GetAudicClipInDic(std::string_view name) const {
    const auto found = m_dicAudioClip.find(name);
    return found == m_dicAudioClip.end() ? nullptr : found->second;
}

engine::AudioClipRef AudioController::GetAudioClip(std::string_view name, eResType type) {
    if (type != eResType::CLIP) {
        return nullptr;
    }
    const engine::AudioClipRef loaded = GetAudicClipInDic(name);
    return loaded ? loaded : GetResAudioClip(name);
}

void AudioController::SoundPlay(std::string_view name, float volume) {
    // Indexing creates a count of 0 for a new name. With ten plays sounding, the eleventh is
    // dropped before its clip is looked up.
    if (AudioDictionary[std::string(name)] >= MaxAudioCount) {
        return;
    }
    if (const engine::AudioClipRef clip = GetAudioClip(name)) {
        PlayClip(clip, volume, name);
    }
}

void AudioController::PlayClip(const engine::AudioClipRef& clip, float volume, std::string_view name) {
    engine::Node& sound = PoolManager::Instance().GetGameObject(PoolKeys::kSound, engine::loadTemplate(kSoundTemplate));
    sound.setParent(&node());
    LastAudioSource = sound.getOrAdd<engine::AudioSource>();
    LastAudioSource->setVolume(volume);
    LastAudioSource->setClip(clip);
    LastAudioSource->play();

    // The timer below keeps this reference. It stays valid because a std::map does not move its
    // entries when others are added, and no entry is ever erased.
    int& sounding = AudioDictionary[std::string(name)];
    ++sounding;
    // The source is captured by value, since LastAudioSource moves on with the next sound. The
    // timer follows the clip's length alone, so a sound cut short by SoundStop keeps its node and
    // its count until then.
    callAfterReal(clip->length, [&sounding, source = LastAudioSource] {
        --sounding;
        source->setClip(nullptr);
        PoolManager::Instance().Recycle(source->node());
    });
}

void AudioController::SoundStop(std::string_view name) {
    const engine::AudioClipRef clip = GetAudicClipInDic(name);
    for (const auto& source : engine::AudioSource::all()) {
        // Without the test for null, a name that was never loaded would match every source that
        // holds no clip.
        if (clip && source->clip() == clip) {
            source->setClip(nullptr);
        }
    }
}

void AudioController::SoundPause() {
    if (LastAudioSource) {
        LastAudioSource->pause();
    }
}

void AudioController::SoundAllPause() {
    for (const auto& source : engine::AudioSource::all()) {
        if (source != BGMAudioSource) {
            source->pause();
        }
    }
}

void AudioController::BGMPlay(std::string_view name, float volume) {
    if (const engine::AudioClipRef clip = GetAudioClip(name)) {
        PlayLoopBGMAudioClip(clip, volume);
    }
}

void AudioController::PlayBGMAudioClip(const engine::AudioClipRef& clip, float volume) {
    BGMAudioSource = node().get<engine::AudioSource>("LoopSound");
    BGMAudioSource->setClip(clip);
    BGMAudioSource->setVolume(volume);
    BGMAudioSource->setLoop(true);
    BGMAudioSource->play();
}

void AudioController::BGMPause() {
    if (BGMAudioSource) {
        BGMAudioSource->pause();
    }
}

void AudioController::BGMReplay() {
    // Starts from the player's setting, so a volume left lowered by setDucked is not carried over.
    BGMSetVolume(*m_iMusicVolume);
    if (BGMAudioSource) {
        BGMAudioSource->play();
    }
}

void AudioController::BGMSetVolume(float volume) {
    if (BGMAudioSource) {
        BGMAudioSource->setVolume(volume);
    }
}

void AudioController::BGMStop() {
    if (BGMAudioSource) {
        BGMAudioSource->stop();
    }
    // With the handle empty, BGMReplay and BGMSetVolume have no effect until music is started
    // again.
    BGMAudioSource.reset();
}

// Ducking sets both volumes to 0.2; lifting it gives 1 for music and 0.4 for battle sounds. Only
// the source's volume changes for music, so m_iMusicVolume still tells whether it is switched off.
void AudioController::setDucked(bool ducked) {
    if (*m_iMusicVolume != 0) {
        BGMSetVolume(ducked ? kDuckedVolume : kMusicVolume);
    }
    if (*m_iSoundVolume != 0) {
        *m_iFightVolume = ducked ? kDuckedVolume : m_fightVol;
    }
}

void AudioController::restoreFightVolume() {
    *m_iFightVolume = *m_iSoundVolume != 0 ? m_fightVol : 0;
}

void playUiSound(std::string_view name) {
    AudioController::Instance().SoundPlay(name, *AudioController::m_iSoundVolume);
}

void playFightSound(std::string_view name) {
    AudioController::Instance().SoundPlay(name, *AudioController::m_iFightVolume);
}

void playMusic(std::string_view name) {
    AudioController::Instance().BGMPlay(name, *AudioController::m_iMusicVolume);
}

} // namespace game
