/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "playtest/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace playtest {

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "fivefold-XXXXXX") {
    // Writes the unique name into `m_path` itself.
    if (!mkdtemp(m_path.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace playtest
