// The base of components that stand once in the scene and are reached from anywhere.
// One registers as soon as it is made, so it is found by every `onCreate` of its scene, whatever the order.
#pragma once

#include "engine/scene/component.h"

namespace game {

template <class T>
class MonoSingleton : public engine::Component {
public:
    MonoSingleton() { _instance = this; }

    /// Throws when there is none; it never creates one.
    static T& Instance() { return static_cast<T&>(*_instance); }
    static bool Exists() { return static_cast<bool>(_instance); }

private:
    static inline engine::Handle<MonoSingleton> _instance;
};

template <class T>
using SingletonMono = MonoSingleton<T>;

} // namespace game
