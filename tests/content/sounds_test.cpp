// The sounds that the game names and the sounds that it ships must be the same set.
#include "engine/audio/audio_device.h"
#include "engine/resources/resources.h"
#include "game/frame/define.h"
#include "game/monsters/effects/sound_cues.h"
#include "support/state_rig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace game {
namespace {

class ShippedSounds : public testing::Test, public support::StateRig {
protected:
    using Names = std::set<std::string>;

    void SetUp() override { start(); }

    // Keeps the cues whose event plays a fight sound; for other events the sound field is not read
    // as a file to look for.
    static void addPlayed(const std::vector<SoundCue>& cues, Names& names) {
        for (const SoundCue& cue : cues) {
            if (cue.function == kPlayFightSound) {
                names.insert(cue.sound);
            }
        }
    }

    static Names namedByFighters() {
        Names names;
        for (int hero = 101; hero <= 110; ++hero) {
            for (const char* clip : {"Attack01", "Attack02", "Attack03", "Death"}) {
                addPlayed(heroSoundCues(hero, clip), names);
            }
            for (const char* skill : {"01", "02", "03", "021", "031"}) {
                // Skill clips are named by the hero's id and a suffix: 101 with "021" gives
                // "101021".
                addPlayed(heroSoundCues(hero, std::to_string(hero) + skill), names);
            }
        }
        // The whole id range is asked instead of a list of monsters, so a monster added within it
        // is covered without a change here.
        for (int monster = 9000; monster < 11000; ++monster) {
            addPlayed(monsterSoundCues(monster, "Attack"), names);
            addPlayed(monsterSoundCues(monster, "Death"), names);
        }
        for (const SoundSequence& sequence : soundSequences()) {
            for (const SequenceStep& step : sequence.steps) {
                names.emplace(step.sound);
                // A step without a sound of its own for a dud falls back to its normal sound,
                // which keeps an empty name out of the set.
                names.emplace(step.soundOnDud.empty() ? step.sound : step.soundOnDud);
            }
        }
        return names;
    }

    /// Finds `playUiSound("…")`, `kBossMusic = "…"`, `sound="…"` and their like.
    static Names spelledOutIn(const std::string& folder, const std::set<std::string>& extensions) {
        // The name must stand on the same line as the word before it, and spacing counts: "Sound("
        // and "Music = " match, "Music=" does not. The word boundary keeps out longer words that
        // end in "sound".
        const std::regex named(R"re((?:(?:Sound|Music)(?:\(| = )|\bsound ?= ?)"([^"]+)")re");
        Names names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!extensions.contains(entry.path().extension().string())) {
                continue;
            }
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                // A cheap test before the slow regex. Every match needs "Sound", "sound" or
                // "Music", so no name is lost.
                if (line.find("ound") == std::string::npos && line.find("Music") == std::string::npos) {
                    continue;
                }
                for (std::sregex_iterator match(line.begin(), line.end(), named), end; match != end; ++match) {
                    names.insert((*match)[1]);
                }
            }
        }
        return names;
    }

    // A clip that does not load counts as 0 seconds, which callers refuse through a lower bound.
    static float secondsOf(const std::string& name) {
        const engine::AudioClipRef clip = engine::loadAudioClip(Define::ClickPath + name);
        return clip ? clip->length : 0;
    }
};

TEST_F(ShippedSounds, EveryNamedSoundLoadsAndEveryFileIsNamed) {
    Names named = namedByFighters();
    named.merge(spelledOutIn(GAME_SOURCES, {".cpp", ".h"}));
    named.merge(spelledOutIn(support::shippedContentFolder(), {".xml"}));
    named.erase(std::string(kPlayFightSound)); // the name of a clip's event

    for (const std::string& name : named) {
        EXPECT_GT(secondsOf(name), 0) << name << " is missing or unreadable";
    }
    const auto files = engine::resources().list("Brask/Music", ".ogg", true);
    // Equal counts, together with the loop below that finds every file among the names, make the
    // two sets the same.
    EXPECT_EQ(files.size(), named.size());
    for (const std::string& path : files) {
        EXPECT_TRUE(named.contains(path.substr(Define::ClickPath.size()))) << path << " is never played";
    }
}

TEST_F(ShippedSounds, TheLoopsLastAMinuteAndTheBossPieceEndsWithinTheBossClock) {
    EXPECT_GE(secondsOf("BGM/Main"), 60);
    EXPECT_GE(secondsOf("BGM/Fight"), 60);
    EXPECT_GE(secondsOf("BGM/Boss"), 35);
    // This upper bound would pass a missing clip at 0 seconds; the bound of 35 above catches that.
    EXPECT_LE(secondsOf("BGM/Boss"), 70);
}

} // namespace
} // namespace game
