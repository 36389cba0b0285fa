/*
 * Starts a routine on the hero that plays an animator state several times, with a wait after each.
 */
#include "game/monsters/anim_manager.h"

#include "engine/animation/animator.h"
#include "game/heroes/hero.h"

namespace game {
namespace {

engine::Routine replayState(engine::Handle<engine::Animator> animator, int times, float seconds) {
    // Zero or fewer times play nothing.
    for (int i = 0; i < times; ++i) {
        animator->play("xxxx");
        co_await engine::seconds(seconds);
    }
}

} // namespace

void AnimManager::PlayCoroAnim(int iCounts, int /*iAnimID*/, float fAnimTime) const {
    m_Hero->startRoutine(replayState(m_Hero->m_Animator, iCounts, fAnimTime));
}

} // namespace game
