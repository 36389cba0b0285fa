/*
 * Hands out copies of templates by key and takes them back for reuse. Each copy carries a PoolKey
 * that names its pool and says whether it is idle, which is how Recycle knows where to put it.
 * EffectRecycle closes the circle for effects: being enabled starts a timer that ends in Recycle.
 */
#include "game/frame/assets/pool_manager.h"

#include "engine/engine.h"
#include "game/frame/scene/speed_domain.h"

#include <string>

namespace game {

REGISTER_COMPONENT(PoolManager);
REGISTER_COMPONENT(EffectRecycle);

engine::Node& PoolManager::GetGameObject(int key, const engine::TemplateRef& source) {
    Pool& pool = m_Pools[key];
    if (!pool.holder) {
        pool.holder = engine::world().createNode(std::to_string(key), &node());
    }

    while (!pool.idle.empty()) {
        const engine::Handle<PoolKey> mark = pool.idle.back();
        pool.idle.pop_back();
        // A waiting object may have been destroyed meanwhile; its entry is dropped and the next
        // one tried.
        if (!mark || mark->node().isDoomed()) {
            continue;
        }
        mark->m_idle = false;
        ++mark->m_iInitCounts;
        mark->node().setParent(nullptr);
        mark->node().setActive(true);
        return mark->node();
    }

    engine::Node& object = engine::instantiate(source);
    auto& mark = object.add<PoolKey>();
    mark.m_key = key;
    mark.m_root = pool.holder;
    return object;
}

void PoolManager::Recycle(engine::Node* object) {
    if (!object) {
        return;
    }
    auto* mark = object->findComponent<PoolKey>();
    if (!mark) {
        object->setActive(false);
        object->destroy();
        return;
    }
    // A second return stops here. Otherwise the object would be listed twice and handed to two
    // users at once.
    if (std::exchange(mark->m_idle, true)) {
        return;
    }
    object->setActive(false);
    object->setParent(mark->m_root.get());
    m_Pools[mark->m_key].idle.emplace_back(mark);
    if (auto* domain = object->findComponent<IDomain>()) {
        DomainManager::RemoveDomainGameobject(*domain);
    }
}

void EffectRecycle::configure(engine::Attributes& attributes) {
    time = attributes.number("time", time);
}

void EffectRecycle::onEnable() {
    m_return.stop(); // the last showing's, which would cut this one short
    m_return = callAfter(time, [this] { PoolManager::Instance().Recycle(node()); });
}

} // namespace game
