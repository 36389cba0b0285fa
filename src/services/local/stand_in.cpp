/*
 * Puts off each answer by one frame through a routine of the component, and skips an empty
 * callback.
 */
#include "services/local/stand_in.h"

#include "engine/scene/world.h"

namespace services {

LocalOptions& localOptions() {
    return engine::world().system<LocalOptions>();
}

void StandIn::answerLater(std::function<void()> answer) {
    startRoutine(answerNextFrame(std::move(answer)));
}

// Takes the answer by value, because the coroutine has to own it across the suspension.
engine::Routine StandIn::answerNextFrame(std::function<void()> answer) {
    co_await engine::nextFrame();
    if (answer) {
        answer();
    }
}

} // namespace services
