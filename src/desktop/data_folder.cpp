/*
 * Finds the folders for saves and content from the environment and the program's own path, and
 * keeps a second instance off a data folder by a lock held as long as its object lives.
 */
#include "desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace desktop {

std::filesystem::path defaultDataFolder() {
    // A relative path is passed over, and HOME is tried instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "fivefold";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return std::filesystem::path(home) / ".local/share/fivefold";
    }
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a folder for the save with --data-dir");
}

std::filesystem::path contentFolder() {
    // Two steps up from the program: /usr/bin/game gives /usr/share/fivefold/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/fivefold/content";
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Locking the folder itself needs no write access, and leaves nothing behind after a crash.
    m_descriptor = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "Cannot use the data folder " + folder.string());
    }
    // With LOCK_NB, a lock held elsewhere fails at once with EWOULDBLOCK rather than waiting.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, since no destructor runs for an object whose constructor throws.
        close(m_descriptor);
        throw std::runtime_error("Fivefold Vigil is already running on " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor also gives up the lock.
    close(m_descriptor);
}

} // namespace desktop
