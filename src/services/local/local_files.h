// What the stand-ins keep in the data folder. None of it is the player's progress, so a file that cannot be
// read or written is only logged.
#pragma once

#include "services/analytics.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// When "events.jsonl" would outgrow this, it replaces "events.old.jsonl" and starts afresh.
inline constexpr std::uintmax_t kEventFileLimit = std::uintmax_t{512} * 1024;

/// Appends one line of JSON to "events.jsonl".
void recordEvent(std::string_view service, const std::string& name, const EventParameters& parameters,
                 std::optional<float> value = {});

/// "services.json": what the platform would remember of this install.
struct LocalProfile {
    std::string deviceId;
    /// By leaderboard.
    std::map<std::string, std::int64_t> bestScores;
    /// By name.
    std::map<std::string, std::vector<std::uint8_t>> savedGames;

    /// Reads the file at the first call in a world, and draws a device id if it has none.
    static LocalProfile& current();
    bool write() const;
};

} // namespace services
