// The store keeps going when drawing it fails, and leaves a dump for a bug report.
#pragma once

#include <functional>
#include <string_view>

namespace game {

/// Runs `steps`. An error skips the rest of them, and is logged and dumped under the name of `method`.
void guardStore(std::string_view method, const std::function<void()>& steps);

} // namespace game
