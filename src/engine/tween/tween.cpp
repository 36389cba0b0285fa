/*
 * Creates tweens and plays them. The Tweener owns each TweenState, while a Tween holds a weak
 * reference through which the chained calls edit it. Once a pass, run() feeds the frame's time to
 * advance(), which works out the round and the progress within it, eases that and hands it to the
 * tween's function. The node helpers differ only in that function, and all of them go through
 * tween().
 */
#include "engine/tween/tween.h"

#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

template <class Change>
void edit(const std::weak_ptr<TweenState>& state, Change change) {
    // The state is gone once its tween has ended and been swept, and a call on the handle then
    // does nothing.
    if (const auto tween = state.lock()) {
        change(*tween);
    }
}

/// A tween of a node's property from whatever it is when the tween begins.
template <class T, class Get, class Set>
Tween tweenProperty(Node& node, T to, float seconds, Get get, Set set) {
    // The node is captured by reference but is also the tween's owner, and run() skips a tween
    // whose owner is gone. The start value is read at the first call, which comes only after the
    // delay.
    return tween(node, seconds, [&node, to, get, set, from = std::optional<T>()](float progress) mutable {
        if (!from) {
            from = get(node);
        }
        set(node, progress == 1 ? to : *from + (to - *from) * progress);
    });
}

} // namespace

void TweenState::advance(float seconds) {
    elapsed += seconds;
    if (elapsed < delay) {
        return;
    }
    // Without a duration the tween ends in its first step after the delay, even if it should loop
    // forever.
    const double played = duration > 0 ? (elapsed - delay) / duration : HUGE_VAL;
    ended = duration <= 0 || (loops != kForever && played >= loops);
    // With a delay of 1, a duration of 2 and three loops, 6 seconds elapsed make 2.5 rounds
    // played: round 2, progress 0.5. At the end the last round is taken with progress 1, so a Yoyo
    // of two loops finishes back at 0.
    const double round = ended ? std::max(loops, 1) - 1 : std::floor(played);
    const float progress = ended ? 1 : static_cast<float>(played - round);
    const bool backwards = loop == Loop::Yoyo && std::fmod(round, 2) == 1;
    apply(applyEase(ease, backwards ? 1 - progress : progress));
    if (ended && onComplete && listener.alive()) {
        onComplete();
    }
}

Tween Tweener::add(TweenState state) {
    return Tween(m_tweens.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void Tweener::kill(ObjectId owner) {
    for (const auto& tween : m_tweens) {
        // Only marks the tweens, so this can be called from within a tween's function while run()
        // is walking the list.
        tween->ended |= tween->owner == owner;
    }
}

void Tweener::run() {
    // Tweens added during the pass lie beyond the count and start with the next one. Indexing is
    // needed because adding may move the list's storage.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        if (!tween.isOver()) {
            guarded(nullptr, "a tween", [&] { tween.advance(tween.realTime ? time().realDelta() : time().delta()); });
        }
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->isOver(); });
}

Tween& Tween::ease(Ease ease) {
    edit(m_state, [&](TweenState& tween) { tween.ease = ease; });
    return *this;
}

Tween& Tween::delay(float seconds) {
    edit(m_state, [&](TweenState& tween) { tween.delay = seconds; });
    return *this;
}

Tween& Tween::realTime() {
    edit(m_state, [](TweenState& tween) { tween.realTime = true; });
    return *this;
}

Tween& Tween::loops(int count, Loop loop) {
    edit(m_state, [&](TweenState& tween) {
        tween.loops = count;
        tween.loop = loop;
    });
    return *this;
}

Tween& Tween::onComplete(const Object& listener, std::function<void()> call) {
    edit(m_state, [&](TweenState& tween) {
        tween.listener = listener.objectId();
        tween.onComplete = std::move(call);
    });
    return *this;
}

bool Tween::running() const {
    const auto tween = m_state.lock();
    return tween && !tween->isOver();
}

void Tween::kill() {
    edit(m_state, [](TweenState& tween) { tween.ended = true; });
}

Tween tween(const Object& owner, float seconds, std::function<void(float)> apply) {
    return world().system<Tweener>().add({.owner = owner.objectId(), .apply = std::move(apply), .duration = seconds});
}

Tween moveTo(Node& node, glm::vec3 worldPosition, float seconds) {
    return tweenProperty(node, worldPosition, seconds, std::mem_fn(&Node::position), std::mem_fn(&Node::setPosition));
}

Tween moveLocalTo(Node& node, glm::vec3 localPosition, float seconds) {
    return tweenProperty(node, localPosition, seconds, std::mem_fn(&Node::localPosition),
                         std::mem_fn(&Node::setLocalPosition));
}

Tween moveLocalYTo(Node& node, float y, float seconds) {
    // x and z are read afresh at each step, so other changes to them during the tween are kept.
    return tweenProperty(
        node, y, seconds, [](Node& moved) { return moved.localPosition().y; },
        [](Node& moved, float value) {
            moved.setLocalPosition({moved.localPosition().x, value, moved.localPosition().z});
        });
}

Tween scaleTo(Node& node, glm::vec3 scale, float seconds) {
    return tweenProperty(node, scale, seconds, std::mem_fn(&Node::localScale),
                         [](Node& scaled, glm::vec3 value) { scaled.setLocalScale(value); });
}

Tween shakePosition(Node& node, float seconds, float strength, int vibrations, float randomnessDegrees) {
    // Each jolt goes roughly against the one before.
    const int jolts = std::clamp(toInt(seconds * static_cast<float>(vibrations)), 2, 1000);
    std::vector<glm::vec3> offsets{glm::vec3(0)};
    float heading = cosmeticRandom().real(0, 360);
    for (int i = 1; i < jolts; ++i) {
        heading += 180 + cosmeticRandom().real(-randomnessDegrees, randomnessDegrees);
        // With 5 jolts the reach falls from the full strength through 3/4 and 1/2 to 1/4.
        const float reach = strength * static_cast<float>(jolts - i) / static_cast<float>(jolts - 1);
        offsets.push_back(eulerRotation({0, 0, heading}) * glm::vec3(reach, 0, 0));
    }
    // With the zeros at both ends there are jolts + 1 offsets, so offsets[jolt + 1] exists for the
    // last jolt too.
    offsets.emplace_back(0);

    // It adds only the change of its offset, so shakes that overlap still put the node back.
    auto shake = [&node, offsets, jolts, applied = glm::vec3(0)](float progress) mutable {
        const float place = progress * static_cast<float>(jolts);
        // At progress 1 the place equals the number of jolts; the min keeps the last pair, and the
        // mix then yields its final zero.
        const auto jolt = static_cast<std::size_t>(std::min(toInt(place), jolts - 1));
        const glm::vec3 offset = glm::mix(offsets[jolt], offsets[jolt + 1], place - static_cast<float>(jolt));
        node.setLocalPosition(node.localPosition() + offset - std::exchange(applied, offset));
    };
    // The default ease would crowd the jolts into the beginning.
    return tween(node, seconds, std::move(shake)).ease(Ease::Linear);
}

void killTweens(const Object& owner) {
    world().system<Tweener>().kill(owner.objectId());
}

} // namespace engine
