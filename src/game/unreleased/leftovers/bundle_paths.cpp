/*
 * Builds the bundle folder for a platform in steps: a root, the platform's name below it, and a
 * URL made from both. An empty result at any step is passed on.
 */
#include "game/unreleased/leftovers/bundle_paths.h"

#include "engine/app/device.h"
#include "engine/resources/resources.h"

#include <filesystem>

namespace game::Util {

std::optional<std::string> getPlatformPath(Platform platform) {
    // Tested first, because the choice below treats whatever is not Windows as Android.
    if (platform == Platform::Other) {
        return std::nullopt;
    }
    return platform == Platform::Windows ? engine::resources().folder() : engine::device().dataFolder;
}

std::optional<std::string> GetPlatformName(Platform platform) {
    if (platform == Platform::Other) {
        return std::nullopt;
    }
    return platform == Platform::Windows ? "Windows" : "Android";
}

std::optional<std::string> GetAssetBundleOutPath(Platform platform) {
    const auto root = getPlatformPath(platform);
    const auto name = GetPlatformName(platform);
    if (!root || !name) {
        return std::nullopt;
    }
    std::string folder = *root + "/" + *name;
    // A folder that already exists is no error; one that cannot be made throws.
    std::filesystem::create_directories(folder);
    return folder;
}

std::optional<std::string> GetWWWPath(Platform platform) {
    const auto folder = GetAssetBundleOutPath(platform);
    if (!folder) {
        return std::nullopt;
    }
    return (platform == Platform::Windows ? "file:///" : "jar:file://") + *folder;
}

} // namespace game::Util
