// A static that starts afresh with every scene, so that nothing of one game leaks into the next.
//
//     static inline engine::SceneLocal<bool> m_bIsRest;
//     static inline engine::SceneLocal<float> m_iFightVolume{0.4F};
//     *m_bIsRest = true;
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
void onSceneReset(std::function<void()> reset);
}

/// Drops the value of every `SceneLocal`. The world does this between scenes, and when it starts and ends.
void resetSceneLocals();

/// Must have static storage. The value is made at its first use in each scene.
template <class T>
class SceneLocal {
public:
    SceneLocal() : m_make([] { return new T(); }) {}
    explicit SceneLocal(T initial) : m_make([initial = std::move(initial)] { return new T(initial); }) {}

    T& operator*() {
        if (!m_value) {
            m_value.reset(m_make());
            detail::onSceneReset([this] { m_value.reset(); });
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    std::function<T*()> m_make;
    std::unique_ptr<T> m_value;
};

} // namespace engine
