/*
 * Reads the packaged JSON file and then an optional second one into the same Settings, so the
 * later file wins key by key. Each SettingsFile keeps its raw text, from which an error's line
 * number is worked out. Errors name the file, the line and at most the key, but not the value.
 */
#include "game/frame/settings.h"

#include "engine/resources/content_error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

namespace game {
namespace {

constexpr std::size_t kSaveKeyLength = 32;

class SettingsFile {
public:
    explicit SettingsFile(std::string path) : m_path(std::move(path)) {
        const std::ifstream file(m_path, std::ios::binary);
        if (!file)
            throw engine::ContentError(m_path, 0, "the settings cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        m_text = text.str();
    }

    void layOver(Settings& settings) const {
        const nlohmann::json document = parse();
        if (!document.is_object())
            throw engine::ContentError(m_path, 1, "the settings must be a JSON object");
        // Keys that this file lacks keep their earlier value, and a time_servers list replaces the
        // earlier one entirely. Numbers and flags are stored as their JSON text, so true becomes
        // "true".
        for (const auto& [key, value] : document.items()) {
            if (key == "save_key")
                settings.save_key = saveKey(value);
            else if (key == "time_servers")
                settings.time_servers = timeServers(value);
            else if (value.is_structured() || value.is_null())
                fail(key, "must be a text, a number or a flag");
            else
                settings.others[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }

private:
    // The parser's own messages quote the text, which may be a key.
    nlohmann::json parse() const {
        try {
            return nlohmann::json::parse(m_text);
        } catch (const nlohmann::json::parse_error& error) {
            // The parser counts bytes from 1, while lineAt expects an offset from 0.
            throw engine::ContentError(m_path, lineAt(error.byte - 1), "this is not valid JSON");
        } catch (const nlohmann::json::out_of_range&) {
            // This exception carries no position, so no line can be named.
            throw engine::ContentError(m_path, 0, "a number is too large");
        }
    }

    std::string saveKey(const nlohmann::json& value) const {
        // A value that is not a text becomes empty and fails the length check below, so both
        // mistakes give the same message.
        std::string key = value.is_string() ? value.get<std::string>() : "";
        if (key.size() != kSaveKeyLength || key.find_first_not_of("0123456789") != std::string::npos)
            fail("save_key", "must be a text of 32 digits");
        return key;
    }

    std::vector<TimeServerAddress> timeServers(const nlohmann::json& list) const {
        // The order matters: contains is false for anything but an object, and reading a missing
        // key of a const value is undefined. The range is checked before the conversion, which
        // would turn 70000 into 4464. An empty list passes.
        const auto isAddress = [](const nlohmann::json& entry) {
            return entry.contains("host") && entry["host"].is_string() && entry.contains("port") &&
                   entry["port"].is_number_unsigned() && entry["port"] > 0 &&
                   entry["port"] <= std::numeric_limits<std::uint16_t>::max();
        };
        if (!list.is_array() || !std::all_of(list.begin(), list.end(), isAddress))
            fail("time_servers", "must be a list of objects with a host and a port from 1 to 65535");
        std::vector<TimeServerAddress> servers;
        for (const nlohmann::json& entry : list)
            servers.push_back({entry["host"].get<std::string>(), entry["port"].get<std::uint16_t>()});
        return servers;
    }

    [[noreturn]] void fail(const std::string& key, std::string_view cause) const {
        // Points to the first place where the quoted key occurs. If it is not found, for instance
        // because it was written with escapes, the last line is named.
        throw engine::ContentError(m_path, lineAt(m_text.find('"' + key + '"')), fmt::format("{} {}", key, cause));
    }

    int lineAt(std::size_t offset) const {
        return 1 + static_cast<int>(std::ranges::count(std::string_view(m_text).substr(0, offset), '\n'));
    }

    std::string m_path;
    std::string m_text;
};

} // namespace

Settings Settings::load(const std::string& contentFolder, const std::string& overlayFile) {
    Settings settings;
    const std::string packaged = contentFolder + "/settings.json";
    SettingsFile(packaged).layOver(settings);
    if (!overlayFile.empty())
        SettingsFile(overlayFile).layOver(settings);
    // Checked after both files, so either may supply the key. An empty text was already refused by
    // saveKey, so empty here means that neither file had one.
    if (settings.save_key.empty())
        throw engine::ContentError(packaged, 1, "save_key is missing");
    return settings;
}

// Looks in others alone; save_key and time_servers are not found this way.
std::string Settings::text(const std::string& key, const std::string& fallback) const {
    const auto found = others.find(key);
    return found == others.end() ? fallback : found->second;
}

} // namespace game
