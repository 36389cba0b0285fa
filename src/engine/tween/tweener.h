// Holds the running tweens and advances them once a frame.
#pragma once

#include "engine/tween/tween.h"

#include <vector>

namespace engine {

// The shared state of one tween: the settings that Tween edits, then the progress that advance()
// keeps.
struct TweenState {
    ObjectId owner;
    std::function<void(float)> apply;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;
    ObjectId listener;
    std::function<void()> onComplete;

    // Includes the delay, so it runs on from the moment the tween is first advanced.
    double elapsed = 0;
    bool ended = false;

    bool isOver() const { return ended || !owner.alive(); }
    void advance(float seconds);
};

class Tweener {
public:
    Tween add(TweenState state);
    void kill(ObjectId owner);
    void run();

private:
    // Held by pointer, so a state keeps its address while the list grows.
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

} // namespace engine
