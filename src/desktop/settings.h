// Reading the build's settings, and the JSON files that a player names on the command line.
#pragma once

#include "engine/app/device.h"

#include <string>

namespace desktop {

struct Settings {
    /// One JSON object.
    std::string json;
    /// Where each of its keys was written, for the messages that refuse a value.
    std::map<std::string, engine::SettingPlace, std::less<>> places;
};

/// The text of a well-formed JSON file. Otherwise throws a `ContentError` with file, line and cause, which never quotes
/// the file: it may hold keys.
std::string readJsonFile(const std::string& file);

/// The content's settings.json with the keys of `overlayFile`, if one is named, laid over it.
Settings readSettings(const std::string& contentFolder, const std::string& overlayFile);

} // namespace desktop
