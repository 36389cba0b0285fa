// Values that change smoothly by themselves.
//
//     engine::scaleTo(icon, glm::vec3(1.2F), 0.2F).realTime().onComplete(*this, [this] { pay(); });
//
// A tween starts with the next tween pass, reads its start value when its delay is over, goes on while its node is
// hidden, and ends with its owner. By default it runs on game time and eases out. Chain tweens with `delay` or
// `onComplete`.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>

namespace engine {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Refers to a running tween. Dropping it stops nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    Tween& realTime();
    Tween& loops(int count, Loop loop = Loop::Restart);
    /// Not called when the tween is killed, or when `listener` is gone by then.
    Tween& onComplete(const Object& listener, std::function<void()> call);

    bool running() const;
    void kill();

private:
    std::weak_ptr<TweenState> m_state;
};

/// Calls `apply` each frame with the eased progress, last with 1.
Tween tween(const Object& owner, float seconds, std::function<void(float)> apply);

/// `tweenValue(group, 1.0F, 0.0F, 0.5F, [&group](float alpha) { group.setAlpha(alpha); })`
template <class T, class Setter>
Tween tweenValue(const Object& owner, T from, T to, float seconds, Setter set) {
    return tween(owner, seconds, [=](float progress) { set(from + (to - from) * progress); });
}

/// The node owns these.
Tween moveTo(Node& node, glm::vec3 worldPosition, float seconds);
Tween moveLocalTo(Node& node, glm::vec3 localPosition, float seconds);
Tween moveLocalYTo(Node& node, float y, float seconds);
Tween scaleTo(Node& node, glm::vec3 scale, float seconds);
/// Jolts the node about its place, ever more weakly, and puts it back. `vibrations` are per second.
Tween shakePosition(Node& node, float seconds, float strength, int vibrations = 10, float randomnessDegrees = 90);

void killTweens(const Object& owner);

} // namespace engine
