// Recycles copies of templates under integer keys: sounds, floating numbers, effects, monster models.
#pragma once

#include "engine/resources/template.h"
#include "game/frame/singleton.h"

#include <map>
#include <vector>

namespace game {

/// A monster's model goes by the monster's id, and a flying coin by its currency.
namespace PoolKeys {
constexpr int kTapEffect = 89;
constexpr int kMonsterNumber = 101;
constexpr int kHeroNumber = 102;
constexpr int kBossDeath = 123;
constexpr int kSound = 9999;
constexpr int kRewardPopup = 12321;
constexpr int kRewardIcon = 100001;
} // namespace PoolKeys

/// Marks a copy that the pool made.
class PoolKey : public engine::Component {
public:
    int m_key = 0;
    /// Where it waits while idle.
    engine::Handle<engine::Node> m_root;
    /// How often it was handed out again.
    int m_iInitCounts = 0;
    bool m_idle = false;
};

class PoolManager : public MonoSingleton<PoolManager> {
public:
    static PoolManager& Instacne() { return Instance(); }

    /// An idle object of that key, now active, or else a new copy of `source`. Either way it is a root node.
    engine::Node& GetGameObject(int key, const engine::TemplateRef& source);

    /// Hides the object and keeps it for its key; one that the pool did not make is destroyed. Null, and an object
    /// that is already back, are ignored.
    void Recycle(engine::Node* object);
    void Recycle(engine::Node& object) { Recycle(&object); }

    /// The same, but the object also loses its `T` and gets its normal size back.
    template <class T>
    void RecyCleGameObject(engine::Node& object) {
        if (T* component = object.findComponent<T>()) {
            component->destroy();
        }
        Recycle(object);
        object.setLocalScale(1.0f);
    }

private:
    struct Pool {
        engine::Handle<engine::Node> holder;
        std::vector<engine::Handle<PoolKey>> idle;
    };

    std::map<int, Pool> m_Pools;
};

/// Returns its object to the pool a while after each showing.
class EffectRecycle : public engine::Component {
public:
    /// Game seconds.
    float time = 1.2f;

    void configure(engine::Attributes& attributes) override;
    void onEnable() override;

private:
    engine::TaskHandle m_return;
};

} // namespace game
