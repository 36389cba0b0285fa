// What the game may know of the machine and of how it was started.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Bitmap;

/// Where the player or the build wrote a key of the settings.
struct SettingPlace {
    std::string file;
    int line = 0;
};

struct Device {
    /// Holds the save and the error dumps. No slash at the end.
    std::string dataFolder;
    /// Such as "en_US" or "zh_CN".
    std::string locale = "en_US";
    /// content/settings.json with the player's keys laid over it, as a well-formed JSON object. Never log it.
    std::string settings = "{}";
    /// Where each key of `settings` was written, by its name.
    std::map<std::string, SettingPlace, std::less<>> settingPlaces;
    /// When set, the wall clock read this when the world began, and follows the world's real time.
    std::optional<std::int64_t> virtualClockStart;
    /// Draws the screen as it is now into a picture of that width. Empty where nothing can draw.
    std::function<Bitmap(int width)> photographScreen;
    /// Set by the game: the screen must not go to sleep.
    bool keepAwake = false;
    /// Set by the game: why the player's progress is not being kept, or empty while it is.
    std::string progressNotKept;

    /// The wall clock. The virtual one may be read on the main thread only.
    std::int64_t unixSeconds() const;
};

/// The current world's device.
Device& device();

/// Refuses the value of the setting `key` with a `ContentError` that names the file and line where it was written,
/// and the cause, which must not quote the value: a setting may be a key.
[[noreturn]] void refuseSetting(std::string_view key, std::string_view cause);

} // namespace engine
