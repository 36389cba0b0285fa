#include "desktop/settings.h"

#include "engine/resources/content_error.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace desktop {
namespace {

/// Far beyond any settings file or state patch, and still quick to read: a device has no end.
constexpr std::size_t kLargestJsonFile = std::size_t{16} << 20;
/// The parser and the writer recurse once a level, so a file of a hundred thousand brackets would end the program.
constexpr int kDeepestNesting = 64;

/// Reads up to `kLargestJsonFile` bytes. A pipe with no writer reads as empty, rather than waiting for one.
std::string readBoundedFile(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 || fcntl(descriptor, F_SETFL, 0) != 0) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        throw engine::ContentError(file, 0, "cannot be read");
    }
    std::string text;
    std::array<char, 16384> block{};
    ssize_t read = 1;
    while (read != 0 && text.size() <= kLargestJsonFile) {
        read = ::read(descriptor, block.data(), block.size());
        if (read < 0 && errno != EINTR) {
            break;
        }
        text.append(block.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
    }
    close(descriptor);
    if (read < 0) {
        throw engine::ContentError(file, 0, "cannot be read");
    }
    if (text.size() > kLargestJsonFile) {
        throw engine::ContentError(file, 0, fmt::format("is larger than {} MiB", kLargestJsonFile >> 20));
    }
    return text;
}

/// Refuses brackets nested deeper than `kDeepestNesting`, naming the top-level key under which they lie.
void refuseDeepNesting(std::string_view text, const std::string& file) {
    int depth = 0;
    int line = 1;
    std::string_view key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            if (++depth > kDeepestNesting) {
                throw engine::ContentError(
                    file, line,
                    fmt::format("{} is nested deeper than {} levels", key.empty() ? "the file" : key, kDeepestNesting));
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const std::size_t begin = i + 1;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                i += text[i] == '\\' ? 1 : 0;
            }
            if (depth == 1) {
                key = text.substr(begin, std::min(i, text.size()) - begin);
            }
        }
    }
}

/// Lays `overlay` over `base`: objects merge key by key, and anything else replaces what was there.
void layOver(nlohmann::json& base, const nlohmann::json& overlay) {
    for (const auto& [key, value] : overlay.items()) {
        if (auto place = base.find(key); place != base.end() && place->is_object() && value.is_object()) {
            layOver(*place, value);
        } else {
            base[key] = value;
        }
    }
}

/// The parser's cause, without its preamble and without the text that it last read.
std::string causeOf(const nlohmann::json::exception& error) {
    std::string_view message = error.what();
    if (const std::size_t preamble = message.find("] ");
        message.starts_with("[json.exception.") && preamble != std::string_view::npos) {
        message.remove_prefix(preamble + 2);
    }
    message = message.substr(0, std::min(message.find("; last read"), message.find(" parsing '")));
    const std::size_t cause = message.find("syntax error");
    return std::string(message.substr(cause == std::string_view::npos ? 0 : cause));
}

/// Reads nothing but where the parser stopped, and why: a number too large for a double stops it too, without a place
/// in its message.
struct ParseFailure {
    std::size_t byte = 0;
    std::string cause;

    bool null() { return true; }
    bool boolean(bool /*value*/) { return true; }
    bool number_integer(nlohmann::json::number_integer_t /*value*/) { return true; }
    bool number_unsigned(nlohmann::json::number_unsigned_t /*value*/) { return true; }
    bool number_float(nlohmann::json::number_float_t /*value*/, const std::string& /*text*/) { return true; }
    bool string(std::string& /*value*/) { return true; }
    bool binary(nlohmann::json::binary_t& /*value*/) { return true; }
    bool start_object(std::size_t /*size*/) { return true; }
    bool key(std::string& /*name*/) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t /*size*/) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::json::exception& error) {
        byte = position;
        cause = causeOf(error);
        return false;
    }
};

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
    std::string text = readBoundedFile(file);
    refuseDeepNesting(text, file);
    if (ParseFailure failure; !nlohmann::json::sax_parse(text, &failure)) {
        const auto before = std::string_view(text).substr(0, std::max<std::size_t>(failure.byte, 1) - 1);
        throw engine::ContentError(file, 1 + static_cast<int>(std::ranges::count(before, '\n')), failure.cause);
    }
    return text;
}

Settings readSettings(const std::string& contentFolder, const std::string& overlayFile) {
    Settings settings;
    nlohmann::json object = readSettingsObject(contentFolder + "/settings.json", settings);
    if (!overlayFile.empty()) {
        layOver(object, readSettingsObject(overlayFile, settings));
    }
    settings.json = object.dump();
    return settings;
}

} // namespace desktop
