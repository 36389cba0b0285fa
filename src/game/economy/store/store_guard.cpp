/*
 * Turns a `std::exception` thrown by a store step into a logged and saved report with its message,
 * the stack and the method name, after which the caller carries on normally.
 */
#include "game/economy/store/store_guard.h"

#include "engine/base/log.h"
#include "game/frame/debug_info.h"

namespace game {

void guardStore(std::string_view method, const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& error) {
        const std::string report = fmt::format(" catch shop ERROR ,{}::{}\n\r|||{}\n\r|||{}\n\r|||{}", error.what(),
                                               DebugInfo::GetStack(), "", "store", method);
        engine::logError("{}", report);
        DebugInfo::SaveErrorToFile(DebugInfo::kStoreDump, report);
    }
}

} // namespace game
