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

nlohmann::json readSettingsObject(const std::string& file) {
    nlohmann::json settings = nlohmann::json::parse(readJsonFile(file));
    if (!settings.is_object()) {
        throw engine::ContentError(file, 1, "the settings must be a JSON object");
    }
    return settings;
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

std::string readSettings(const std::string& contentFolder, const std::string& overlayFile) {
    nlohmann::json settings = readSettingsObject(contentFolder + "/settings.json");
    if (!overlayFile.empty()) {
        settings.update(readSettingsObject(overlayFile), true);
    }
    return settings.dump();
}

} // namespace desktop
