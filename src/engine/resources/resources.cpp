/*
 * Maps resource paths onto files below one content folder and reads them. Single lookups go
 * through `locate`, which checks the path and adds the extension, and `read` loads the bytes for
 * the text and XML readers. Nothing is cached, so each call goes to the disk again.
 */
#include "engine/resources/resources.h"

#include "engine/base/parse.h"
#include "engine/resources/content_error.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

bool Resources::isSafePath(std::string_view path) {
    // Whole segments are compared, so "a/../b" is refused while "a..b" is an ordinary name.
    const auto segments = split(path, '/');
    return !path.starts_with('/') && path.find('\0') == path.npos &&
           std::find(segments.begin(), segments.end(), "..") == segments.end();
}

std::optional<std::string> Resources::locate(std::string_view path, std::string_view extension) const {
    std::string file = fmt::format("{}/{}{}", m_folder, path, extension);
    std::error_code ignored;
    // The error code keeps a failed lookup from throwing; it simply counts as no file. Folders do
    // not count either.
    if (!isSafePath(path) || !std::filesystem::is_regular_file(file, ignored)) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> Resources::read(std::string_view path, std::string_view extension) const {
    const auto file = locate(path, extension);
    const std::ifstream stream(file.value_or(""), std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> Resources::findText(std::string_view path) const {
    // The order decides when several exist: a ".txt" hides an ".xml" of the same path.
    for (const std::string_view extension : {".txt", ".xml", ".json"}) {
        if (auto text = read(path, extension)) {
            return text;
        }
    }
    return std::nullopt;
}

std::string Resources::text(std::string_view path) const {
    auto text = findText(path);
    if (!text) {
        throw ContentError(path, 0, "there is no such text");
    }
    return *std::move(text);
}

XmlElement Resources::xml(std::string_view path) const {
    const std::string file = fmt::format("{}.xml", path);
    const auto text = read(path, ".xml");
    if (!text) {
        throw ContentError(file, 0, "there is no such file");
    }
    return parseXml(*text, file);
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension, bool recursive) const {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    if (!isSafePath(folder)) {
        return paths;
    }
    std::error_code ignored;
    // A folder that cannot be opened gives the end iterator at once, and so an empty list.
    for (fs::recursive_directory_iterator entry(fs::path(m_folder) / folder, ignored), end; entry != end; ++entry) {
        if (!recursive) {
            // Holds only for the current entry, so it is repeated for each one.
            entry.disable_recursion_pending();
        }
        if (entry->path().extension() == extension) {
            // Relative to the content folder, not to `folder`, so the result can be passed back to
            // `xml` or `text`: "scenes/intro.xml" is listed as "scenes/intro".
            paths.push_back(entry->path().lexically_relative(m_folder).replace_extension().generic_string());
        }
    }
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace engine
