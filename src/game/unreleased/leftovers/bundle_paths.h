// A prototype that play never reaches: where bundles of extra content would be kept on the platforms that have a place
// for them. Everything that the game needs is under content/.
#pragma once

#include <optional>
#include <string>

namespace game::Util {

enum class Platform { Windows, Android, Other };

// All of these are empty for `Platform::Other`.

/// The packaged content on Windows, the data folder on Android.
std::optional<std::string> getPlatformPath(Platform platform);
std::optional<std::string> GetPlatformName(Platform platform);
/// The bundles' folder, which is made if it is missing.
std::optional<std::string> GetAssetBundleOutPath(Platform platform);
/// The same folder as a URL.
std::optional<std::string> GetWWWPath(Platform platform);

} // namespace game::Util
