// Reading the build's settings, and the JSON files that a player names on the command line.
#pragma once

#include <string>

namespace desktop {

/// The text of a well-formed JSON file. Otherwise throws a `ContentError` with file, line and cause, which never quotes
/// the file: it may hold keys.
std::string readJsonFile(const std::string& file);

/// The content's settings.json with the keys of `overlayFile`, if one is named, laid over it.
std::string readSettings(const std::string& contentFolder, const std::string& overlayFile);

} // namespace desktop
