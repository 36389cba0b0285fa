// Error dumps: small files beside the save that keep the last failure of each kind for a bug report.
#pragma once

#include <string>
#include <string_view>

namespace game::DebugInfo {

constexpr std::string_view kLoadDump = "/1_catchLoad.txt";
constexpr std::string_view kSaveDump = "/1_catchSave.txt";
constexpr std::string_view kNoHeroesDump = "/1_ForwardHeroError.txt";
constexpr std::string_view kStoreDump = "/1_catchShopERROR.txt";

/// The current call stack, a frame per line, innermost first. Any thread may call it.
std::string GetStack();

/// Replaces the dump `FilePath` in the data folder with one length-prefixed text, and counts a fault. A link in its
/// place is replaced, not written through. Bytes of the text that are not printable UTF-8 are written as \xHH.
/// Throws if the file cannot be written, and then counts nothing.
void SaveErrorToFile(std::string_view FilePath, std::string_view strErrorInfo);

} // namespace game::DebugInfo
