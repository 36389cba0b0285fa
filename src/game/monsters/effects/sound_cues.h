// Which sound each fighter's clip plays, and when.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

constexpr std::string_view kPlayFightSound = "PlayFightSound";

/// An event to add to a clip: the function that it calls and, for kPlayFightSound, the sound.
struct SoundCue {
    std::string function;
    std::string sound;
    float time = 0;
};

/// When the sound of a blow or a death comes in its clip; 0 for any other clip or fighter.
float GetHeroEventTime(int _id, std::string_view _name);
float GetMonsterEventTime(int _id, std::string_view _name);

std::vector<SoundCue> heroSoundCues(int heroId, std::string_view clip);

/// Only "Attack" and "Death" have one.
std::vector<SoundCue> monsterSoundCues(int monsterId, std::string_view clip);

/// One sound of a sequence that outlasts its clip.
struct SequenceStep {
    float waitBefore = 0;
    std::string_view sound;
    std::string_view soundOnDud = {}; ///< Played instead when the bomb did not go off.
};

struct SoundSequence {
    std::string_view function;
    std::vector<SequenceStep> steps;
};

std::span<const SoundSequence> soundSequences();

} // namespace game
