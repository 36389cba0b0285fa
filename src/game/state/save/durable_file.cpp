/*
 * Reads files whole, replaces them so that a crash leaves either the old or the new content, and
 * renames files to unused names beside them. A replacement goes into a draft next to the target,
 * is flushed to disk and renamed over it, and then the folder is flushed; that order keeps the
 * target whole. Failures are thrown, except those of the folder flush.
 */
#include "game/state/save/durable_file.h"

#include <fmt/core.h>

#include <dirent.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace game {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

void writeAndFlush(const std::string& path, std::string_view content) {
    const OpenFile file(std::fopen(path.c_str(), "wb"));
    // The first step to fail ends the chain, so errno is still its own. fflush has to precede
    // fsync, which knows nothing of bytes still in the stdio buffer.
    if (!file || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + path);
    }
}

/// Makes a rename last. Not every file system can, and either version of the file is whole.
void flushFolderOf(const std::filesystem::path& file) {
    if (DIR* folder = opendir(file.parent_path().c_str())) {
        fsync(dirfd(folder));
        closedir(folder);
    }
}

} // namespace

bool mayExist(const std::string& path) {
    std::error_code ignored;
    // Links are not followed, so a dangling one counts as existing, and so does a path whose
    // status cannot be had.
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

std::string readWholeFile(const std::string& path) {
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    std::string content;
    std::array<char, 16384> block{};
    while (file && std::feof(file.get()) == 0 && std::ferror(file.get()) == 0) {
        content.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    }
    if (!file || std::ferror(file.get()) != 0) {
        throw UnreadableFile(fmt::format("cannot read {}: {}", path, std::generic_category().message(errno)));
    }
    return content;
}

void replaceFile(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    try {
        writeAndFlush(draft, content);
        std::filesystem::rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    flushFolderOf(path);
}

std::string setFileAside(const std::string& path) {
    for (int number = 1; number <= kMostFilesSetAside; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path, number);
        // A rename silently replaces a file of that name, so with `.damaged-1` taken, `.damaged-2`
        // is tried.
        if (!mayExist(aside)) {
            std::filesystem::rename(path, aside);
            return aside;
        }
    }
    throw std::runtime_error("no unused name beside " + path);
}

} // namespace game
