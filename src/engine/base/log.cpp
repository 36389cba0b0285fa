/*
 * Writes log lines to stderr and remembers the faults of the run. Text passes through `printable`
 * before it is logged or kept, so control characters and broken UTF-8 from content show up as
 * escapes instead of acting on a terminal. A fault is both logged and counted, with the first and
 * the last message kept.
 */
#include "engine/base/log.h"

#include "engine/resources/content_error.h"

#include <spdlog/cfg/env.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <memory>

namespace engine {
namespace {

// Indexed by the numeric value of `LogLevel`, so the order here must follow that enum; `at` throws
// for a value beyond the end.
constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

spdlog::level::level_enum toSpdlog(LogLevel level) {
    return kLevels.at(static_cast<std::size_t>(level));
}

/// Warnings and errors, unless SPDLOG_LEVEL asks for another level, as in "info" or "fivefold=debug".
spdlog::logger& logger() {
    static const std::shared_ptr<spdlog::logger> instance = [] {
        auto made = std::make_shared<spdlog::logger>("fivefold", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made->set_level(spdlog::level::warn);
        made->set_pattern("%H:%M:%S %l: %v");
        // Registered before the environment is read, because those levels are applied to
        // registered loggers; they then override the `warn` set above.
        spdlog::register_logger(made);
        spdlog::cfg::load_env_levels();
        return made;
    }();
    return *instance;
}

/// The length of the UTF-8 sequence at the start of `text` if it is well formed and printable, or else 0.
std::size_t printableSequence(std::string_view text) {
    // Past the end it reads as 0, which is no continuation byte, so a sequence cut short is
    // refused without a check of its own.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
    const auto continues = [&](std::size_t i, unsigned lowest = 0x80, unsigned highest = 0xBF) {
        return byte(i) >= lowest && byte(i) <= highest;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    }
    // C0 and C1 are left out, as they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        // U+0080 to U+009F are the C1 controls, such as the terminal's control sequence introducer U+009B.
        return continues(1, lead == 0xC2 ? 0xA0 : 0x80) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0, a second byte below A0 would be an overlong form; after ED, one above 9F would
        // be a surrogate: ED A0 80 would stand for U+D800.
        const unsigned lowest = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned highest = lead == 0xED ? 0x9F : 0xBF;
        return continues(1, lowest, highest) && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0, a second byte below 90 would be overlong; after F4, one above 8F would pass
        // U+10FFFF, the last code point.
        const unsigned lowest = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned highest = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(1, lowest, highest) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

} // namespace

void setLogLevel(LogLevel level) {
    logger().set_level(toSpdlog(level));
}

bool isLogged(LogLevel level) {
    return logger().should_log(toSpdlog(level));
}

void writeLog(LogLevel level, std::string_view line) {
    const std::string shown = printable(line);
    logger().log(toSpdlog(level), spdlog::string_view_t(shown.data(), shown.size()));
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // A carriage return is kept only beside a newline. Alone it would send a terminal back to
        // overwrite the line, so it is shown as \x0D.
        const bool lineBreak =
            c == '\n' || c == '\t' ||
            (c == '\r' && ((i + 1 < text.size() && text[i + 1] == '\n') || (i > 0 && text[i - 1] == '\n')));
        if (const std::size_t length = lineBreak ? 1 : printableSequence(text.substr(i)); length > 0) {
            shown.append(text.substr(i, length));
            i += length;
        } else {
            // Only one byte is escaped before trying again, so good text after a bad byte
            // survives: E2 followed by "A" becomes \xE2A.
            shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
            ++i;
        }
    }
    return shown;
}

void Faults::report(std::string_view message) {
    logError("fault: {}", message);
    m_last = printable(message);
    if (m_count++ == 0) {
        m_first = m_last;
    }
}

void Faults::report(std::string_view where, const std::exception& error) {
    // Kept without `where`, and only for the first `ContentError`; later ones still count as
    // faults below.
    if (m_firstContentError.empty() && dynamic_cast<const ContentError*>(&error)) {
        m_firstContentError = printable(error.what());
    }
    report(fmt::format("{}: {}", where, error.what()));
}

Faults& faults() {
    // One for the whole process, not a system of the world, so the count carries on from one world
    // to the next.
    static Faults instance;
    return instance;
}

} // namespace engine
