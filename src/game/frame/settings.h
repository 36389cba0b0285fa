// The build's settings: content/settings.json, with the keys of an optional second file laid over it.
// Values may be secrets, so no error message and no log line quotes one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

struct TimeServerAddress {
    std::string host;
    std::uint16_t port = 0;
};

struct Settings {
    /// 32 digits that encrypt the save.
    std::string save_key;
    /// When there are none, the game starts a time server of its own.
    std::vector<TimeServerAddress> time_servers;
    /// Every other key, with its number, flag or text as text.
    std::map<std::string, std::string> others;

    /// Throws an `engine::ContentError` that names the file, the line and the cause.
    static Settings load(const std::string& contentFolder, const std::string& overlayFile = {});

    std::string text(const std::string& key, const std::string& fallback = {}) const;
};

} // namespace game
