/*
 * Formats call stacks and writes failure dumps. A dump's text is made printable first and measured
 * after, since escaping can lengthen it and the prefix must count the bytes that are written.
 */
#include "game/frame/debug_info.h"

#include "engine/app/device.h"
#include "engine/base/durable_file.h"
#include "engine/base/log.h"

#include <boost/stacktrace.hpp>

#include <filesystem>

namespace game {
namespace {

/// Seven bits a byte, lowest first; the top bit says that another byte follows.
std::string lengthPrefix(std::size_t length) {
    constexpr std::size_t kMore = 0x80;
    std::string bytes;
    // A length of 300 gives 44 + 128 = 172 with 2 left over, so the bytes are 172 and 2; a length
    // of 0 still gives one byte.
    for (; length >= kMore; length /= kMore) {
        bytes += static_cast<char>(length % kMore + kMore);
    }
    return bytes + static_cast<char>(length);
}

} // namespace

std::string DebugInfo::GetStack() {
    std::string text;
    for (const boost::stacktrace::frame& frame : boost::stacktrace::stacktrace()) {
        const std::string signature = frame.name();
        // Without a parenthesis rfind gives npos, and substr then keeps the whole name.
        const std::string name = signature.substr(0, signature.rfind('('));
        const std::size_t split = name.rfind("::");
        const bool scoped = split != std::string::npos;
        text += fmt::format("\r\n FileName={} fullname={} function={} FileLineNumber={}", frame.source_file(),
                            scoped ? name.substr(0, split) : "", scoped ? name.substr(split + 2) : name,
                            frame.source_line());
    }
    return text;
}

void DebugInfo::SaveErrorToFile(std::string_view FilePath, std::string_view strErrorInfo) {
    const std::filesystem::path path = engine::device().dataFolder + std::string(FilePath);
    // What failed may have been a damaged file, whose bytes the text quotes.
    const std::string text = engine::printable(strErrorInfo);
    // The parent folders must exist before the dump can be written into them.
    std::filesystem::create_directories(path.parent_path());
    engine::replaceFile(path.string(), lengthPrefix(text.size()) + text);
    engine::faults().report(fmt::format("An error was dumped to {}", path.string()));
}

} // namespace game
