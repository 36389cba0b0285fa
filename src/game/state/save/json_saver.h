// The save file's codec: one line of Base64, over AES-256-ECB with PKCS7 padding, over one compact
// JSON document. The key is the `save_key` setting. Every failure is thrown to the caller.
#pragma once

#include "game/state/save/savedata.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {
class SaveMends;
}

namespace game::JsonSaver {

/// Replaces the file completely or not at all. Throws `std::length_error` for a file beyond `largestFile()`.
void SetData(const std::string& fileName, const Savedata& save);
/// Throws `UnreadableFile` if the bytes cannot be had, and something else if they are not a save.
Savedata GetData(const std::string& fileName);
/// The save in a file's bytes, read as `GetData` reads the file. The keys that it lacks are noted in `mends`.
Savedata decodeSave(std::string_view fileBytes, SaveMends* mends = nullptr);

/// The size of the file that holds a document of `documentBytes` bytes: Base64 of its blocks of cipher.
std::uintmax_t fileSizeOf(std::size_t documentBytes);
/// The most bytes that a save file may hold. Loading and saving both hold the file that a save is written as against
/// it, so that no save loads that could not be saved again. Tests lower it.
std::uintmax_t largestFile();
void setLargestFile(std::uintmax_t bytes);
/// Throws `std::length_error` if a document of `documentBytes` would be written as a file beyond `largestFile()`.
void expectWritable(std::size_t documentBytes);

/// The same two for the JSON text itself.
void writeDocument(const std::string& fileName, std::string_view json);
std::string readDocument(const std::string& fileName);

/// Infinite numbers are written as the largest float and NaN as 0, since JSON has neither.
std::string SerializeObject(const Savedata& save);
/// The length of `SerializeObject(save)`, found without building it.
std::size_t documentSize(const Savedata& save);
/// Unknown keys are ignored, and missing ones keep their defaults and are noted in `mends`. But `m_playerStatue` and
/// `m_gameInfo` must be there, each with one of the keys that hold progress. Only a text may be null.
Savedata DeserializeObject(std::string_view json, SaveMends* mends = nullptr);

std::string RijndaelEncrypt(std::string_view text, std::string_view key);
std::string RijndaelDecrypt(std::string_view base64, std::string_view key);

bool IsFileExists(const std::string& fileName);
bool IsDirectoryExists(const std::string& fileName);
/// Creates the file, or replaces it completely or not at all.
void CreateFile(const std::string& fileName, std::string_view content);
void CreateDirectory(const std::string& fileName);

} // namespace game::JsonSaver
