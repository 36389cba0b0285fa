// The copies of saves that a load had to mend, kept beside the save as they were read, so that a version of the game
// that knows what this one dropped can bring it back. Only the last few are kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kMendedCopiesKept = 5;

/// Writes `bytes` to a new file beside the save, named for the time (`unixSeconds`, in UTC) and the kinds of mend, as
/// in "GameInfo.txt.mended-20261229-230102-unknown-gem". Then removes the oldest such copies, all but the last
/// `kMendedCopiesKept` written. Returns the copy's path, and throws if it cannot be written. Never replaces a file.
std::string keepMendedCopy(const std::string& savePath, std::string_view bytes, const std::vector<std::string>& kinds,
                           std::int64_t unixSeconds);

} // namespace game
