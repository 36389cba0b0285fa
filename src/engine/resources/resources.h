// The packaged files under the content folder.
// The game names a resource by its path without an extension. No path leaves the folder: absolute paths and ".."
// name nothing.
#pragma once

#include "engine/resources/xml.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    void setFolder(std::string folder) { m_folder = std::move(folder); }
    const std::string& folder() const { return m_folder; }

    /// The file on disk behind a path and an extension such as ".svg", when there is one.
    std::optional<std::string> locate(std::string_view path, std::string_view extension) const;
    std::optional<std::string> read(std::string_view path, std::string_view extension) const;

    /// The text resource at `path` (".txt", ".xml" or ".json"), when there is one.
    std::optional<std::string> findText(std::string_view path) const;
    /// The same, but throws a `ContentError` when there is none.
    std::string text(std::string_view path) const;
    /// Throws a `ContentError` when the file is missing or malformed.
    XmlElement xml(std::string_view path) const;

    /// The resource paths of a folder's files with that extension, sorted. An empty folder name is the top.
    std::vector<std::string> list(std::string_view folder, std::string_view extension, bool recursive = false) const;

    static bool isSafePath(std::string_view path);

private:
    std::string m_folder;
};

Resources& resources();

} // namespace engine
