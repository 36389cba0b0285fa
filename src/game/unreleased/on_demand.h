// The base of the prototypes' singletons, which stand in no scene until somebody asks for them.
#pragma once

#include "engine/scene/world.h"
#include "game/frame/singleton.h"

namespace game {

template <class T>
class OnDemand : public MonoSingleton<T> {
public:
    /// The one in the scene, or else a new one on a node of its own.
    static T& Instance() {
        return MonoSingleton<T>::Exists() ? MonoSingleton<T>::Instance()
                                          : engine::world().createNode("Prototype").add<T>();
    }
};

} // namespace game
