#include "engine/base/durable_file.h"

#include <fmt/core.h>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {
namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    /// False if the last of the data could not be written.
    bool close() { return ::close(std::exchange(m_descriptor, -1)) == 0; }

private:
    int m_descriptor;
};

[[noreturn]] void refuseToWrite(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

constexpr mode_t kReadAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

void writeAll(const Descriptor& file, std::string_view content, const std::string& path) {
    for (std::string_view rest = content; !rest.empty();) {
        const ssize_t written = write(file.get(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            refuseToWrite(path);
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Creates the file anew: whatever lay there, a link included, is removed rather than written through.
void writeAndFlush(const std::string& path, std::string_view content) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        // A folder is moved aside instead, for it may hold what somebody keeps. Left there, it would fail every write.
        const int failure = errno;
        struct stat about {};
        if (lstat(path.c_str(), &about) != 0 || !S_ISDIR(about.st_mode)) {
            errno = failure;
            refuseToWrite(path);
        }
        setFileAside(path);
    }
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kReadAndWrite));
    if (file.get() < 0) {
        refuseToWrite(path);
    }
    writeAll(file, content, path);
    if (fsync(file.get()) != 0 || !file.close()) {
        refuseToWrite(path);
    }
}

/// Makes a rename last. Not every file system can, and either version of the file is whole.
void flushFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    if (DIR* folder = opendir(parent.empty() ? "." : parent.c_str())) {
        fsync(dirfd(folder));
        closedir(folder);
    }
}

bool isUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

/// Gives the file its new name unless something already holds that name. False if something does.
bool moveToFreeName(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    if (!isUnsupported(errno)) {
        throw std::system_error(errno, std::generic_category(), "cannot set aside " + from);
    }
    // A file system that cannot rename without replacing can still give a second name, which fails if it is taken.
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) == 0) {
        if (unlink(from.c_str()) != 0) {
            const int failure = errno;
            unlink(to.c_str());
            throw std::system_error(failure, std::generic_category(), "cannot set aside " + from);
        }
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    if (!isUnsupported(errno)) {
        throw std::system_error(errno, std::generic_category(), "cannot set aside " + from);
    }
    // A folder has one name only: looking first is the best that is left.
    if (mayExist(to)) {
        return false;
    }
    std::filesystem::rename(from, to);
    return true;
}

std::string tooLarge(const std::string& path) {
    return fmt::format("{} is larger than the {} MiB that the game reads", path, kLargestFile >> 20);
}

} // namespace

bool mayExist(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

std::string readWholeFile(const std::string& path) {
    const auto unreadable = [&] {
        return UnreadableFile(fmt::format("cannot read {}: {}", path, std::generic_category().message(errno)));
    };
    // Not waiting at the opening, or a pipe that lay there would stop the game until something wrote to it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && (errno == ELOOP || (errno == ENOENT && mayExist(path)))) {
        throw std::runtime_error(path + " is a link that leads to no file");
    }
    struct stat about {};
    if (file.get() < 0 || fstat(file.get(), &about) != 0) {
        throw unreadable();
    }
    if (!S_ISREG(about.st_mode)) {
        throw std::runtime_error(path + " is not a regular file");
    }
    if (static_cast<std::uintmax_t>(about.st_size) > kLargestFile) {
        throw std::length_error(tooLarge(path));
    }
    std::string content;
    std::array<char, 16384> block{};
    for (ssize_t read = 1; read != 0;) {
        read = ::read(file.get(), block.data(), block.size());
        if (read < 0 && errno != EINTR) {
            throw unreadable();
        }
        content.append(block.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        if (content.size() > kLargestFile) {
            throw std::length_error(tooLarge(path));
        }
    }
    return content;
}

void replaceFile(const std::string& path, std::string_view content) {
    if (content.size() > kLargestFile) {
        throw std::length_error(fmt::format("{} would be larger than the game reads back", path));
    }
    const std::string draft = path + kDraftEnding;
    try {
        writeAndFlush(draft, content);
        std::filesystem::rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    flushFolderOf(path);
}

void appendToFile(const std::string& path, std::string_view content) {
    // Not waiting at the opening either: a pipe without a reader would stop the game.
    const int opened =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kReadAndWrite);
    // A link, or a pipe or socket that nobody reads.
    const bool foreign = opened < 0 && (errno == ELOOP || errno == ENXIO);
    if (opened < 0 && !foreign) {
        refuseToWrite(path);
    }
    Descriptor file(opened);
    struct stat about {};
    if (file.get() >= 0 && fstat(file.get(), &about) != 0) {
        refuseToWrite(path);
    }
    // A second name of a file elsewhere would be written through as surely as a link.
    if (foreign || !S_ISREG(about.st_mode) || about.st_nlink != 1) {
        writeAndFlush(path, content);
        return;
    }
    writeAll(file, content, path);
    if (!file.close()) {
        refuseToWrite(path);
    }
}

std::string setFileAside(const std::string& path) {
    for (int number = 1; number <= kMostFilesSetAside; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path, number);
        if (moveToFreeName(path, aside)) {
            flushFolderOf(path);
            return aside;
        }
    }
    throw std::runtime_error("no unused name beside " + path);
}

bool createNewFile(const std::string& path, std::string_view content) {
    if (content.size() > kLargestFile) {
        throw std::length_error(fmt::format("{} would be larger than the game reads back", path));
    }
    if (mayExist(path)) {
        return false;
    }
    // Written whole under a name of its own first, so that a kill or a full disk never leaves a torn file under the
    // final name. A draft that an earlier kill left is replaced.
    const std::string draft = path + kDraftEnding;
    try {
        writeAndFlush(draft, content);
        if (!moveToFreeName(draft, path)) {
            unlink(draft.c_str());
            return false;
        }
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    flushFolderOf(path);
    return true;
}

void reportWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace engine
