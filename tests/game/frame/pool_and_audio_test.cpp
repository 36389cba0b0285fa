/*
 * Checks object pooling, sounds and resource lookup in the small world that FrameTest sets up.
 * run() advances that world in steps of 0.02 seconds, and the tests time effects and clips by it,
 * each written clip lasting 1.5 seconds. Pooled objects are compared by address, since the
 * question is whether the same one comes back.
 */
#include "frame_rig.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/util.h"

namespace game {
namespace {

using Pool = FrameTest;
using Audio = FrameTest;
using Resources = FrameTest;

TEST_F(Pool, HandsAReturnedObjectToOneUserEvenIfItCameBackTwice) {
    PoolManager& pool = PoolManager::Instance();
    const auto source = engine::parseTemplate("<Node/>");
    engine::Node& first = pool.GetGameObject(7, source);
    pool.Recycle(first);
    // A second return must not store the object twice, or two users would later hold it at once.
    pool.Recycle(first);
    EXPECT_FALSE(first.isActive());
    EXPECT_EQ(first.parent(), pool.node().find("7"));

    // Key 8 must not yield the object returned under 7. The first request for 7 takes that object
    // out, and the next has to create another.
    EXPECT_NE(&pool.GetGameObject(8, source), &first);
    EXPECT_EQ(&pool.GetGameObject(7, source), &first);
    EXPECT_NE(&pool.GetGameObject(7, source), &first);
    EXPECT_TRUE(first.isActive());
    EXPECT_EQ(first.parent(), nullptr);
    EXPECT_EQ(first.get<PoolKey>().m_iInitCounts, 1);
}

TEST_F(Pool, DestroysAStranger) {
    const engine::Handle<engine::Node> stranger = world.createNode("Stranger");
    // This node did not come from the pool and has no place to return to, so it is destroyed,
    // which the following step completes.
    PoolManager::Instance().Recycle(*stranger);
    run(0.02f);
    EXPECT_FALSE(stranger);
}

TEST_F(Pool, AnEffectGetsItsFullTimeAtEveryShowing) {
    PoolManager& pool = PoolManager::Instance();
    const auto source = engine::parseTemplate(R"(<Node><EffectRecycle time="1"/></Node>)");
    engine::Node& effect = pool.GetGameObject(1, source);
    run(0.6f);
    pool.Recycle(effect);
    pool.GetGameObject(1, source);
    // 0.6 and 0.8 seconds make 1.4, more than the effect's time of 1, so it is still active only
    // if its clock restarted at the second showing. After 1.2 seconds of that showing it must be
    // gone.
    run(0.8f);
    EXPECT_TRUE(effect.isActive());
    run(0.4f);
    EXPECT_FALSE(effect.isActive());
}

int soundsPlaying() {
    const auto sources = engine::AudioSource::all();
    return static_cast<int>(std::ranges::count_if(sources, [](const auto& source) { return source->isPlaying(); }));
}

TEST_F(Audio, TenPlaysOfOneNameSoundAtOnceForTheirRealLength) {
    writeSound("hit");
    writeSound("coin");
    engine::time().setScale(2);
    // Ten plays of one name may overlap and the eleventh is dropped, so together with the coin 11
    // sources sound.
    for (int play = 0; play < 11; ++play) {
        playFightSound("hit");
    }
    playUiSound("coin");
    EXPECT_EQ(soundsPlaying(), 11);

    // Game time runs at double speed, yet the clips keep to real time: after 1.4 seconds all ten
    // are busy and another hit is dropped, after 1.6 they have ended.
    run(1.4f);
    playFightSound("hit");
    EXPECT_EQ(soundsPlaying(), 11);
    run(0.2f);
    playFightSound("hit");
    EXPECT_EQ(soundsPlaying(), 1);
}

TEST_F(Audio, StoppingANameSilencesAllItsPlaysAndNoOthers) {
    writeSound("hit");
    writeSound("coin");
    for (const char* name : {"hit", "hit", "coin"}) {
        playUiSound(name);
    }
    AudioController::Instance().SoundStop("never loaded");
    EXPECT_EQ(soundsPlaying(), 3);
    AudioController::Instance().SoundStop("hit");
    EXPECT_EQ(soundsPlaying(), 1);
}

TEST_F(Audio, TheMusicOutlastsAMissingTrackAndThePausingOfAllSounds) {
    writeSound("BGM/Main");
    writeSound("hit");
    playMusic("BGM/Main");
    playMusic("BGM/Missing");
    playFightSound("hit");
    AudioController& audio = AudioController::Instance();
    audio.SoundAllPause();

    EXPECT_FALSE(audio.LastAudioSource->isPlaying());
    // Three seconds are twice the clip's length, so the music must be repeating to be heard still.
    run(3);
    EXPECT_TRUE(audio.BGMAudioSource->isPlaying());
    EXPECT_EQ(audio.BGMAudioSource->clip()->name, "Brask/Music/BGM/Main");
}

TEST_F(Resources, APathThatHadNothingIsTriedOnceUnlessTheContentChanges) {
    const std::string picture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";
    const auto found = [] {
        return std::pair(Util::LoadPrefabs("Brask/Prefabs/Later") != nullptr,
                         static_cast<bool>(Util::LoadTexture("Brask/Icon/Later")));
    };
    // Each of the two missing paths is reported once. The miss is remembered, so files added later
    // to the same folder stay unfound until the folder is set anew.
    const int faultsBefore = engine::faults().count();
    EXPECT_EQ(found(), std::pair(false, false));
    content.write("Brask/Prefabs/Later.xml", "<Node/>");
    content.write("Brask/Icon/Later.svg", picture);
    EXPECT_EQ(found(), std::pair(false, false));
    EXPECT_EQ(engine::faults().count(), faultsBefore + 2);

    const support::ScratchFolder other;
    other.write("Brask/Prefabs/Later.xml", "<Node/>");
    other.write("Brask/Icon/Later.svg", picture);
    engine::resources().setFolder(other.path());
    EXPECT_EQ(found(), std::pair(true, true));
    EXPECT_EQ(Util::LoadPrefabs("Brask/Prefabs/Later"), Util::LoadPrefabs("Brask/Prefabs/Later"));
    EXPECT_EQ(engine::faults().count(), faultsBefore + 2);
    // The other folder's object ends with this test body, before the world does, so the world must
    // not be left pointing at it.
    engine::resources().setFolder(content.path());
}

TEST_F(Resources, APathIsTakenAsItStandsAndTheScreensFindAlsoSearchesDepthFirst) {
    const engine::Node& root = make(R"(<Node>
        <Node name="A"><Node name="Deep"><Node name="Leaf"/></Node></Node>
        <Node name="B" active="false"><Node name="Leaf"><Node name="Tip"/></Node></Node>
    </Node>)");
    // For Leaf the deep search finds A's before B's. For Leaf/Tip, A's Leaf has no Tip, so the
    // search goes on into B, even though B is inactive.
    const struct {
        const char* path;
        const char* exact;
        const char* deep;
    } cases[] = {
        {"A/Deep/Leaf", "A/Deep/Leaf", "A/Deep/Leaf"},
        {"B", "B", "B"},
        {"Leaf", nullptr, "A/Deep/Leaf"},
        {"Leaf/Tip", nullptr, "B/Leaf/Tip"},
        {"Nowhere", nullptr, nullptr},
    };
    const auto node = [&](const char* path) { return path ? root.find(path) : nullptr; };
    for (const auto& [path, exact, deep] : cases) {
        EXPECT_EQ(Util::FindChild(root, path), node(exact)) << path;
        EXPECT_EQ(UtilUI::findChild(root, path), node(deep)) << path;
    }
}

} // namespace
} // namespace game
