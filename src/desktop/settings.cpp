#include "desktop/settings.h"

#include "engine/resources/content_error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

/// The parser's cause, without its preamble and without the text that it last read.
std::string causeOf(const nlohmann::json::exception& error) {
    std::string_view message = error.what();
    message = message.substr(0, std::min(message.find("; last read"), message.find(" parsing '")));
    const std::size_t cause = message.find("syntax error");
    return std::string(message.substr(cause == std::string_view::npos ? 0 : cause));
}

/// Notes the line of each key of the object that the well-formed `text` holds.
void notePlaces(std::string_view text, const std::string& file, Settings& settings) {
    int depth = 0;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const std::size_t begin = i + 1;
            for (++i; text[i] != '"'; ++i) {
                i += text[i] == '\\' ? 1 : 0;
            }
            const std::size_t after = text.find_first_not_of(" \t\r\n", i + 1);
            if (depth == 1 && after != std::string_view::npos && text[after] == ':') {
                settings.places.insert_or_assign(std::string(text.substr(begin, i - begin)),
                                                 engine::SettingPlace{file, line});
            }
        }
    }
}

nlohmann::json readSettingsObject(const std::string& file, Settings& settings) {
    const std::string text = readJsonFile(file);
    nlohmann::json object = nlohmann::json::parse(text);
    if (!object.is_object()) {
        throw engine::ContentError(file, 1, "the settings must be a JSON object");
    }
    notePlaces(text, file, settings);
    return object;
}

} // namespace

std::string readJsonFile(const std::string& file) {
    const std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) {
        throw engine::ContentError(file, 0, "cannot be read");
    }
    std::string text = (std::ostringstream() << stream.rdbuf()).str();
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const auto before = std::string_view(text).substr(0, std::max<std::size_t>(error.byte, 1) - 1);
        throw engine::ContentError(file, 1 + static_cast<int>(std::ranges::count(before, '\n')), causeOf(error));
    } catch (const nlohmann::json::exception& error) {
        throw engine::ContentError(file, 0, causeOf(error));
    }
    return text;
}

Settings readSettings(const std::string& contentFolder, const std::string& overlayFile) {
    Settings settings;
    nlohmann::json object = readSettingsObject(contentFolder + "/settings.json", settings);
    if (!overlayFile.empty()) {
        object.update(readSettingsObject(overlayFile, settings), true);
    }
    settings.json = object.dump();
    return settings;
}

} // namespace desktop
