// The folder that holds the save, and the lock that keeps a second copy of the game out of it.
#pragma once

#include <filesystem>

namespace desktop {

/// `$XDG_DATA_HOME/fivefold`, or the same under `~/.local/share`.
std::filesystem::path defaultDataFolder();

/// The game's content, which lies beside the program in the build tree as in an installed copy.
std::filesystem::path contentFolder();

/// Creates the folder and holds it until the object or the process ends. Throws if another process holds it.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_descriptor = -1;
};

} // namespace desktop
