#include "engine/base/log.h"

#include "engine/resources/content_error.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>

namespace engine {
namespace {

std::atomic<LogLevel> g_logLevel = LogLevel::Info;

spdlog::logger makeLogger() {
    spdlog::logger logger("fivefold", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%H:%M:%S %l: %v");
    return logger;
}

} // namespace

void setLogLevel(LogLevel level) {
    g_logLevel = level;
}

bool isLogged(LogLevel level) {
    return level >= g_logLevel;
}

void writeLog(LogLevel level, std::string_view line) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static spdlog::logger logger = makeLogger();
    logger.log(kLevels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(line.data(), line.size()));
}

void Faults::report(std::string_view message) {
    logError("fault: {}", message);
    m_last = message;
    if (m_count++ == 0) {
        m_first = message;
    }
}

void Faults::report(std::string_view where, const std::exception& error) {
    if (m_firstContentError.empty() && dynamic_cast<const ContentError*>(&error)) {
        m_firstContentError = error.what();
    }
    report(fmt::format("{}: {}", where, error.what()));
}

Faults& faults() {
    static Faults instance;
    return instance;
}

} // namespace engine
