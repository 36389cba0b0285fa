/*
 * Runs routines and delayed calls as Tasks in one list. A routine's co_await ends in
 * Wait::await_suspend, which notes in the running task what to resume and when; run() then resumes
 * each task that is due. Stopping a task only marks it, and sweep() frees it later.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

Task* g_runningTask = nullptr;

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    g_runningTask->waiting = waiting;
    g_runningTask->waitFor(*this);
}

bool TaskHandle::running() const {
    const auto task = m_task.lock();
    return task && !task->isOver();
}

void TaskHandle::stop() {
    if (const auto task = m_task.lock()) {
        task->ended = true;
    }
}

void Task::waitFor(Wait wait) {
    // Keeps a wait of a whole number of frames from losing one more to rounding.
    constexpr double kSlack = 1e-5;
    realTime = wait.realTime;
    dueAt = (realTime ? time().preciseRealNow() : time().preciseNow()) + wait.seconds - kSlack;
    // A nextFrame wait is due at once; this frame number is what keeps run() from resuming it in
    // the frame in which it began.
    waitingSinceFrame = time().frame();
}

bool Task::isOver() const {
    // The epoch is compared for routines only, so a change of the owner's epoch leaves delayed
    // calls standing.
    return ended || !owner || owner->isDoomed() || (!call && owner->m_routineEpoch != ownerEpoch);
}

TaskHandle Scheduler::start(Component& owner, Routine routine) {
    if (!routine.m_frame) {
        return {};
    }
    const auto task = m_tasks.emplace_back(std::make_shared<Task>());
    task->owner = owner;
    task->ownerEpoch = owner.m_routineEpoch;
    task->waiting = routine.m_frame;
    task->routine = std::move(routine);
    resume(*task);
    return TaskHandle(task);
}

TaskHandle Scheduler::callAfter(Component& owner, Wait wait, std::function<void()> call) {
    const auto task = m_tasks.emplace_back(std::make_shared<Task>());
    task->owner = owner;
    task->ended = !call;
    task->call = std::move(call);
    task->waitFor(wait);
    return TaskHandle(task);
}

void Scheduler::resume(Task& task) {
    // A routine may start another while it runs, so the outer task must be put back for its own
    // next wait.
    Task* const outer = std::exchange(g_runningTask, &task);
    task.waiting.resume();
    g_runningTask = outer;
    if (task.routine.m_frame.done()) {
        task.ended = true;
        guarded(&task.owner->node(), "a routine", [&] { task.routine.await_resume(); });
    }
}

void Scheduler::run() {
    const Clock& clock = time();
    // The count is fixed first, so tasks started during the pass wait for the next one. Indexing
    // survives the list's growth, and each Task stays at its address.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        Task& task = *m_tasks[i];
        const double now = task.realTime ? clock.preciseRealNow() : clock.preciseNow();
        if (now < task.dueAt || task.waitingSinceFrame == clock.frame() || task.isOver()) {
            continue;
        }
        if (task.call) {
            task.ended = true;
            guarded(&task.owner->node(), "a delayed call", task.call);
        } else {
            resume(task);
        }
    }
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(m_tasks, [](const auto& task) { return task->isOver(); });
}

} // namespace engine
