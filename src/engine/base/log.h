// The log, and the count of faults.
// A log line is information for developers, even an error line. A fault is something that must never happen in a
// sound build (an escaped exception, a missing resource): play goes on, but tests and `playtest` fail on it.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Lines below this level are dropped. It starts at `Warning`, or at the level that the environment variable
/// SPDLOG_LEVEL names ("info", "debug", or "fivefold=debug" for this log alone).
void setLogLevel(LogLevel level);
bool isLogged(LogLevel level);
/// Writes `printable(line)` to standard error. May be called from any thread.
void writeLog(LogLevel level, std::string_view line);

/// The text with every byte that is not part of printable UTF-8 written as \xHH: what a log or a dump shows may come
/// from a damaged file, and must not reach a terminal as control sequences. Line breaks and tabs stay.
std::string printable(std::string_view text);

template <class... Args>
void logAt(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (isLogged(level)) {
        writeLog(level, fmt::format(format, std::forward<Args>(args)...));
    }
}

/// For chatter that would flood the log of a game left running for days.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Debug, format, std::forward<Args>(args)...);
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Error, format, std::forward<Args>(args)...);
}

class Faults {
public:
    /// Logs the message as an error and counts it.
    void report(std::string_view message);
    /// The same for a caught exception; `where` says who caught it.
    void report(std::string_view where, const std::exception& error);

    int count() const { return m_count; }
    const std::string& first() const { return m_first; }
    const std::string& last() const { return m_last; }
    /// The first `ContentError` reported, or empty. One of these during start-up ends the start.
    const std::string& firstContentError() const { return m_firstContentError; }
    void clear() { *this = {}; }

private:
    int m_count = 0;
    std::string m_first;
    std::string m_last;
    std::string m_firstContentError;
};

/// Main thread only. A new `World` clears it.
Faults& faults();

} // namespace engine
