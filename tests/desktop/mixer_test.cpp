/*
 * Checks the mixer by what SDL_mixer itself reports after each call: the channels playing, their
 * volume and the state of the music. Each test names an audio driver before it builds its mixer,
 * because the driver is chosen when audio is opened. Faults are cleared first, so the count at the
 * end covers that test alone.
 */
#include "desktop/mixer.h"
#include "engine/base/log.h"
#include "playtest/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

/// Ten seconds of silence: 8000 samples a second, one byte each.
void writeSilence(const std::string& file) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the header; a plain C string would end at the
    // first.
    std::ofstream(file, std::ios::binary)
        << "RIFF\xa4\x38\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x80\x38\1\0"s
        << std::string(80000, '\x80');
}

TEST(Mixer, OldVoicesTouchNothingAndAnAbsenceKeepsPausesAsTheyWere) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const playtest::TemporaryFolder folder;
    const engine::AudioClip clip{.name = "silence", .file = folder.path() + "/silence.wav", .length = 10};
    writeSilence(clip.file);
    engine::faults().clear();
    desktop::Mixer mixer;

    // The stopped voice's id is used again once another voice plays. It must neither stop nor mute
    // that one.
    const auto first = mixer.play(clip, 1, false);
    mixer.stop(first);
    mixer.play(clip, 0.5f, false);
    mixer.stop(first);
    mixer.setVolume(first, 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    // The music was paused by itself, so the end of the suspension resumes the channel but not the
    // music.
    mixer.setPaused(mixer.play(clip, 1, true), true);
    mixer.setSuspended(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    mixer.setSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_EQ(engine::faults().count(), 0) << engine::faults().first();
}

TEST(Mixer, ALongPieceTakesTheMusicsPlaceOnlyWhileItCanBeHeard) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const playtest::TemporaryFolder folder;
    const engine::AudioClip tune{.name = "silence", .file = folder.path() + "/silence.wav", .length = 60};
    writeSilence(tune.file);
    engine::faults().clear();
    desktop::Mixer mixer;
    // The two are told apart by their volumes.
    const auto heard = [] { return Mix_PlayingMusic() && !Mix_PausedMusic() ? Mix_VolumeMusic(-1) : 0; };

    const auto music = mixer.play(tune, 1, true);
    Mix_SetMusicPosition(5);
    // The piece is heard at 0.25, and the music's new volume of 0.5 shows only once the piece
    // stops.
    const auto piece = mixer.play(tune, 0.25f, false);
    mixer.setVolume(music, 0.5f);
    EXPECT_EQ(heard(), MIX_MAX_VOLUME / 4);
    mixer.stop(piece);
    EXPECT_EQ(heard(), MIX_MAX_VOLUME / 2);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 5);

    mixer.play(tune, 0, false);
    EXPECT_EQ(heard(), MIX_MAX_VOLUME / 2);
    mixer.setPaused(mixer.play(tune, 0.25f, false), true);
    EXPECT_EQ(heard(), MIX_MAX_VOLUME / 2);

    // Music paused meanwhile must not start when the piece gives its place back.
    mixer.setPaused(music, true);
    mixer.stop(mixer.play(tune, 0.25f, false));
    EXPECT_EQ(heard(), 0);
    EXPECT_EQ(engine::faults().count(), 0) << engine::faults().first();
}

TEST(Mixer, PlaysSilentlyWithoutADevice) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
    engine::faults().clear();
    desktop::Mixer mixer;
    EXPECT_EQ(mixer.play({.name = "anything"}, 1, true), 0U);
    mixer.setSuspended(true);
    EXPECT_EQ(engine::faults().count(), 0);
}

} // namespace
