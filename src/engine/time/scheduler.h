// Resumes routines and makes delayed calls when their time has come, in the order they were started.
#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A routine or a delayed call.
struct Task {
    Handle<Component> owner;
    Routine routine;
    /// The innermost routine that is waiting.
    std::coroutine_handle<> waiting;
    unsigned ownerEpoch = 0;
    std::function<void()> call;

    double dueAt = 0;
    bool realTime = false;
    std::uint64_t waitingSinceFrame = 0;
    bool ended = false;

    void waitFor(Wait wait);
    bool isOver() const;
};

class Scheduler {
public:
    TaskHandle start(Component& owner, Routine routine);
    TaskHandle callAfter(Component& owner, Wait wait, std::function<void()> call);

    void run();
    /// Frees what has ended.
    void sweep();

private:
    static void resume(Task& task);

    std::vector<std::shared_ptr<Task>> m_tasks;
};

} // namespace engine
