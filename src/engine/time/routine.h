// Routines: procedures that wait.
//
//     engine::Routine Hero::strike(float damage) {     // parameters by value
//         co_await engine::seconds(0.3F);
//         co_await recover();                          // another routine, to its end
//     }
//     startRoutine(strike(5));
//
// A routine runs at once up to its first wait, resumes at most once a frame, and ends when its owner's node is
// deactivated or its owner destroyed. Never write one as a lambda with captures: they die before it does.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct Task;

/// What a routine waits for.
struct Wait {
    float seconds = 0;
    bool realTime = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

[[nodiscard]] inline Wait seconds(float gameSeconds) {
    return {gameSeconds, false};
}
[[nodiscard]] inline Wait realSeconds(float seconds) {
    return {seconds, true};
}
[[nodiscard]] inline Wait nextFrame() {
    return {};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) {
            m_frame.destroy();
        }
    }

    bool await_ready() const noexcept { return !m_frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        m_frame.promise().caller = caller;
        return m_frame;
    }
    void await_resume() const {
        if (m_frame && m_frame.promise().error) {
            std::rethrow_exception(m_frame.promise().error);
        }
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

/// Refers to a started routine or a delayed call. Dropping it stops nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    bool running() const;
    /// Does nothing when it has already ended. A routine that stops itself runs on to its next wait.
    void stop();

private:
    std::weak_ptr<Task> m_task;
};

} // namespace engine
