// File operations for data that must survive a crash, a full disk or a power cut.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The file may be perfectly good, but its bytes cannot be had.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// False only when it is certain that nothing is there.
bool mayExist(const std::string& path);

/// Far more than the largest file that the game keeps, a save of long play.
inline constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

/// Throws `UnreadableFile` if the bytes cannot be had, and something else for what cannot be a file of the game's:
/// anything but a regular file (a pipe, a device, a folder, a link that leads nowhere or round in a circle), or one
/// larger than `kLargestFile`.
std::string readWholeFile(const std::string& path);

/// Writes beside the file, flushes to disk and renames over it. If this throws, the old file is whole. A link in the
/// file's place, or in the draft's, is replaced and never written through; a folder in the draft's place is set aside.
/// Refuses content beyond `kLargestFile`.
void replaceFile(const std::string& path, std::string_view content);

/// Adds to the end of the file, creating it if need be. Anything but a regular file of one name in its place (a link,
/// a pipe, a device) is replaced by a new file holding only `content`, never written through or waited on.
void appendToFile(const std::string& path, std::string_view content);

inline constexpr int kMostFilesSetAside = 10'000;

/// Renames a file to an unused name beside it, and returns its new path. Throws if it cannot. Nothing that holds a name
/// is ever replaced, even if it comes meanwhile, and the folder is flushed to disk.
std::string setFileAside(const std::string& path);

/// What a file's name gains while it is written; the file takes its own name only when whole.
inline constexpr const char* kDraftEnding = ".new";

/// Writes a file under a name that nothing holds, and flushes it and its folder to disk. False, with nothing written,
/// if something holds the name: nothing is ever replaced. The file is written whole beside the name first, so that
/// whatever happens meanwhile, a kill included, the name holds the whole file or nothing. Refuses content beyond
/// `kLargestFile`.
bool createNewFile(const std::string& path, std::string_view content);

/// Makes a write past the process's file-size limit fail as a write, with EFBIG, as on a full disk, where the
/// system's default would end the process at once. The game calls it before it writes anything.
void reportWritesPastTheSizeLimit();

} // namespace engine
