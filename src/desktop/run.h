// Playing the game in a window, by the real clock.
#pragma once

#include <string>

namespace desktop {

struct RunOptions {
    /// Empty for the usual one.
    std::string dataFolder;
    /// Laid over the build's settings, if named.
    std::string settingsFile;
};

/// Returns after an orderly quit. Throws when the game cannot start.
void run(const RunOptions& options);

} // namespace desktop
