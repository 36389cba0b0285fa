/*
 * Picks the first scenery from the player's level, then moves on by one at each Buffer event while
 * the image fades from white to clear.
 */
#include "game/frame/scene/scenes_buffer.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(ScenesBuffer);

void ScenesBuffer::onCreate() {
    // Remembered now, because BufferLevel later changes the node's parent.
    m_parent = node().parent();
    UIEventMessage::AddListenr(UIEvent::Buffer, this, &ScenesBuffer::BufferToScenes);
    UIEventMessage::AddListenr(UIEvent::BufferLevel, this, &ScenesBuffer::BufferLevel);
}

void ScenesBuffer::onStart() {
    constexpr int kStagesPerScenery = 30;
    // Level 45 gives scenery 1; level 120 gives 4, which is out of range and falls back to 0.
    const int index = playerCache().m_iCurLevel / kStagesPerScenery;
    SetScenes(index < kSceneryCount ? index : 0);
}

void ScenesBuffer::SetScenes(int index) {
    const engine::Handle<engine::Node> level = engine::world().findNamed("level");
    for (int scenery = 0; scenery < kSceneryCount; ++scenery) {
        level->child(scenery).setActive(scenery == index);
    }
}

void ScenesBuffer::BufferToScenes() {
    // Two fades at once would both write the image's colour.
    m_fade.stop();
    m_fade = startRoutine(CoChgStage());
}

void ScenesBuffer::BufferLevel(bool inFront) {
    node().setParent(inFront ? m_parent.get() : &m_parent->child(0), engine::Keep::LocalPose);
}

engine::Routine ScenesBuffer::CoChgStage() {
    constexpr double kFadeSeconds = 2;
    int& index = playerCache().m_iScenesIndex;
    index = (index + 1) % kSceneryCount;
    SetScenes(index);

    auto& overlay = node().get<engine::Image>();
    // Measured in real time, so the game's speed does not stretch the fade.
    const double end = engine::time().preciseRealNow() + kFadeSeconds;
    while (engine::time().preciseRealNow() < end) {
        overlay.setColor({1, 1, 1, (end - engine::time().preciseRealNow()) / kFadeSeconds});
        co_await engine::nextFrame();
    }
    // The last frame of the loop still leaves a trace of white.
    overlay.setAlpha(0);
}

} // namespace game
