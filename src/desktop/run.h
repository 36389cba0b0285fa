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

/// Returns after an orderly quit: why the player's progress was not kept at the end, or an empty text if it was.
/// Throws when the game cannot start.
std::string run(const RunOptions& options);

} // namespace desktop
