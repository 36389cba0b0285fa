/*
 * Returns a dead monster's model to the pool when its death animation ends. On start it puts an
 * event at the end of the "Death" clip and listens for it on the model's animator. Monster::Dead
 * only plays the clip, so the return depends on its reaching the end.
 */
#include "game/monsters/monster_event.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "game/frame/assets/pool_manager.h"
#include "game/monsters/monster.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(MonsterEvent);

// The model's own animator wins over the one on the inner node.
engine::Animator* findMonsterAnimator(const engine::Node& model) {
    if (auto* animator = model.findComponent<engine::Animator>()) {
        return animator;
    }
    const engine::Node* inner = model.find("474/qiu");
    return inner ? inner->findComponent<engine::Animator>() : nullptr;
}

void MonsterEvent::onStart() {
    static constexpr const char* kMonsterDead = "MonsterDead";
    engine::Animator* animator = findMonsterAnimator(node());
    engine::Clip* death = animator ? animator->findClip("Death") : nullptr;
    if (!death) {
        return;
    }
    // Every copy of the model shares the clip.
    if (std::ranges::count(death->events, kMonsterDead, &engine::ClipEvent::function) == 0) {
        death->events.push_back({kMonsterDead, "", death->length});
    }
    animator->onEvent.add(this, [this](const engine::ClipEvent& event) {
        if (event.function == kMonsterDead) {
            PoolManager::Instance().RecyCleGameObject<Monster>(node());
        }
    });
}

} // namespace game
