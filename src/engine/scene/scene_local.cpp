#include "engine/scene/scene_local.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& pendingResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void detail::onSceneReset(std::function<void()> reset) {
    pendingResets().push_back(std::move(reset));
}

void resetSceneLocals() {
    // Newest first; a value's destructor may touch another, which then joins the list again.
    while (!pendingResets().empty()) {
        const auto reset = std::move(pendingResets().back());
        pendingResets().pop_back();
        reset();
    }
}

} // namespace engine
