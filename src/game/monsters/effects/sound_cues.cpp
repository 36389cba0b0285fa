/*
 * Tells which sounds go with an animation clip, and at what time in it, from fixed tables for
 * heroes and monsters. A hero's clip is looked up among the four common ones first and then among
 * the skills, where one clip can give several cues; a monster has one cue each for attack and
 * death. A cue either plays a single file or names a sequence, whose steps soundSequences hands
 * out. Unknown ids and clips lead to default values or an empty list, not to an error.
 */
#include "game/monsters/effects/sound_cues.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace game {
namespace {

// The position in this list ties three tables together: "Attack02" is at index 1, which gives the
// sound "Atk02" and, for hero 101, the time 0.24. Reordering one means reordering all.
constexpr std::array<std::string_view, 4> kCommonClips{"Attack01", "Attack02", "Attack03", "Death"};
constexpr std::array<std::string_view, 4> kCommonSounds{"Atk01", "Atk02", "Atk03", "Death"};

const std::map<int, std::array<float, 4>> kCommonClipTimes{
    {101, {0.45f, 0.24f, 0.2f, 0.02f}},  {102, {0, 0.4f, 0, 0.06f}},         {103, {0.38f, 0.42f, 0.45f, 0.08f}},
    {104, {0.35f, 0.28f, 0.4f, 0.05f}},  {105, {0.26f, 0.3f, 0.24f, 0.2f}},  {106, {0.42f, 0.53f, 0.38f, 0.2f}},
    {107, {0.32f, 0.35f, 0.26f, 0.15f}}, {108, {0.28f, 0.31f, 0.3f, 0.18f}}, {109, {0.37f, 0.37f, 0.4f, 0.2f}},
    {110, {0.32f, 0.34f, 0.36f, 0.18f}},
};

/// A sound in the hero's own folder, or the name of a sequence.
struct SkillCue {
    std::string_view name;
    float time;
};

// Keyed by clip name, not by number. A cue whose name also appears in kSequences starts that
// sequence; any other name is a file in the hero's folder.
const std::map<std::string_view, std::vector<SkillCue>> kSkillCues{
    {"10101", {{"TestSound0", 0}}},
    {"10102", {{"10102", 0.2f}}},
    {"10103", {{"1010301", 0.17f}, {"1010302", 0.4f}}},
    {"10201", {{"1020101", 0.28f}, {"1020102", 0.8f}, {"1020103", 1}}},
    {"10202", {{"1020201", 0.3f}, {"1020202", 0.35f}}},
    {"10203", {{"10203", 0.12f}}},
    {"10301", {{"10301", 0.11f}}},
    {"10302", {{"1030201", 0.26f}, {"1030202", 0.4f}}},
    {"10303", {{"10303", 0.13f}}},
    {"10401", {{"1040101", 0.1f}, {"TestSound", 0.2f}}},
    {"10402", {{"1040201", 0.12f}, {"1040202", 0.48f}}},
    {"10403", {{"1040301", 0.1f}, {"1040302", 0.55f}}},
    {"10501", {{"1050101", 0.1f}, {"TestSound1", 1}}},
    {"10502", {{"10502", 0.32f}}},
    {"10503", {{"1050301", 0.25f}, {"1050302", 0.5f}}},
    {"10601", {{"TestSound2", 0.17f}}},
    {"10603", {{"10603", 0.15f}}},
    {"10701", {{"TestSound3", 0.2f}}},
    {"10801", {{"TestSound4", 0.1f}}},
    {"108031", {{"108031", 0.1f}}},
    {"10803", {{"TestSound5", 0.3f}}},
    {"10901", {{"10901", 0.15f}}},
    {"10902", {{"10902", 0.28f}}},
    {"10903", {{"10903", 0.2f}}},
    {"11001", {{"11001", 0.12f}}},
    {"11003", {{"11003", 0.15f}}},
};

// clang-format off
const std::vector<SoundSequence> kSequences{
    {"TestSound0", {{0, "101/1010101"}, {1.2f, "101/1010102"}}},
    {"TestSound",  {{0, "104/1040102"}, {0.6f, "104/1040102"}, {0.6f, "104/1040102"}, {0.6f, "104/1040102"},
                    {1, "104/1040102"}}},
    {"TestSound1", {{1, "105/1050102"}, {0, "105/1050103"}, {0.4f, "105/1050103"}, {0.4f, "105/1050103"}}},
    {"TestSound2", {{0, "106/1060101"}, {2.4f, "106/1060102"}}},
    {"TestSound3", {{0, "107/1070101"}, {1.8f, "107/1070102", "107/10701B"}}},
    {"TestSound4", {{0, "108/1080101"}, {2, "108/1080102"}, {4, "108/1080102"}, {4, "108/1080102"},
                    {4, "108/1080102"}, {4, "108/1080102"}, {4, "108/1080102"}}},
    {"TestSound5", {{0, "108/10803"}, {1, "108/10803"}, {1, "108/10803"}}},
};
// clang-format on

struct MonsterVoice {
    // These defaults fill whatever a row leaves out: {"9011"} sets only the attack sound, so its
    // time is 0 and the death sound is "Death02". A monster without a row gets all four.
    std::string_view attack = "Attack";
    float attackTime = 0;
    std::string_view death = "Death02";
    float deathTime = 0;
};

const std::map<int, MonsterVoice> kMonsterVoices{
    {9011, {"9011"}},
    {9012, {"9012"}},
    {9013, {"9013"}},
    {9014, {"9014"}},
    {9015, {"9015"}},
    {10001, {"Attack", 0.32f, "Death01", 0.38f}},
    {10002, {"Attack", 0.31f, "Death02", 0.35f}},
    {10003, {"Attack", 0.3f, "Death02", 0.28f}},
    {10004, {"Attack", 0.38f, "Death03", 0.1f}},
    {10005, {"Attack", 0.26f, "Death04", 0.2f}},
    {10006, {"Attack", 0.24f, "Death04", 0.15f}},
    {10008, {"BOSS_10008", 0.2f, "BOSS_die1", 0.1f}},
    {10010, {"Attack", 0.32f, "Death02", 0.21f}},
    {10011, {"Attack", 0.29f, "Death04", 0.19f}},
    {10012, {"Attack", 0.31f, "Death01", 0.2f}},
    {10013, {"Attack", 0.34f, "Death02", 0.06f}},
    {10014, {"BOSS_10014", 0.3f, "BOSS_die1", 0.18f}},
    {10016, {"BOSS_10016", 0.4f, "BOSS_die2", 0.1f}},
    {10020, {"BOSS_10020", 0.3f, "BOSS_die2", 0.35f}},
};

// The folder is a hero's number or the word "Enemy", giving paths such as "101/Atk01" and
// "Enemy/Attack".
template <class Folder>
SoundCue playCue(const Folder& folder, std::string_view sound, float time) {
    return {std::string(kPlayFightSound), fmt::format("{}/{}", folder, sound), time};
}

/// Its place in kCommonClips, or their number.
std::size_t commonClipIndex(std::string_view clip) {
    // A clip that is not found gives 4, one past the last index, so callers must compare with the
    // size before using it.
    return static_cast<std::size_t>(std::ranges::find(kCommonClips, clip) - kCommonClips.begin());
}

MonsterVoice voiceOf(int monsterId) {
    const auto row = kMonsterVoices.find(monsterId);
    return row == kMonsterVoices.end() ? MonsterVoice{} : row->second;
}

} // namespace

float GetHeroEventTime(int _id, std::string_view _name) {
    const auto times = kCommonClipTimes.find(_id);
    const std::size_t index = commonClipIndex(_name);
    // Hero 103 with "Death" gives 0.08. An unknown hero or an uncommon clip gives 0, which
    // therefore does not prove that a row exists.
    return times != kCommonClipTimes.end() && index < kCommonClips.size() ? times->second.at(index) : 0;
}

float GetMonsterEventTime(int _id, std::string_view _name) {
    if (_name == "Attack") {
        return voiceOf(_id).attackTime;
    }
    return _name == "Death" ? voiceOf(_id).deathTime : 0;
}

std::vector<SoundCue> heroSoundCues(int heroId, std::string_view clip) {
    // A common clip gives exactly one cue, even for a hero without a row of times, whose cue then
    // comes at 0.
    if (const std::size_t index = commonClipIndex(clip); index < kCommonClips.size()) {
        return {playCue(heroId, kCommonSounds.at(index), GetHeroEventTime(heroId, clip))};
    }
    std::vector<SoundCue> cues;
    if (const auto row = kSkillCues.find(clip); row != kSkillCues.end()) {
        for (const SkillCue& cue : row->second) {
            // For hero 101, "10103" becomes "101/1010301" at 0.17 and "101/1010302" at 0.4, while
            // "10101" becomes one cue that calls "TestSound0" with an empty argument.
            const bool isSequence = std::ranges::count(kSequences, cue.name, &SoundSequence::function) > 0;
            cues.push_back(isSequence ? SoundCue{std::string(cue.name), "", cue.time}
                                      : playCue(heroId, cue.name, cue.time));
        }
    }
    // Still empty when the clip has no row, so the clip stays silent.
    return cues;
}

std::vector<SoundCue> monsterSoundCues(int monsterId, std::string_view clip) {
    if (clip != "Attack" && clip != "Death") {
        return {};
    }
    const MonsterVoice voice = voiceOf(monsterId);
    // Monster 10001 with "Death" gives "Enemy/Death01" at 0.38.
    return {playCue("Enemy", clip == "Attack" ? voice.attack : voice.death, GetMonsterEventTime(monsterId, clip))};
}

std::span<const SoundSequence> soundSequences() {
    // The span only points into the table, which is never changed and lives until the program
    // ends, so callers may keep it.
    return kSequences;
}

} // namespace game
