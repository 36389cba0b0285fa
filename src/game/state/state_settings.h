// The settings that the save file and the server clock depend on.
// A missing or malformed one throws a `ContentError` that names it, but never shows its value.
#pragma once

#include "game/state/net/wire_records.h"

#include <string>
#include <vector>

namespace game {

struct TimeServerAddress {
    std::string host;
    int port = 0;
};

/// `save_key`: 32 decimal digits.
std::string saveKeySetting();
/// `time_servers`: a short list of `host` and `port`.
std::vector<TimeServerAddress> timeServersSetting();
/// `time_login`: what those servers expect their clients to say.
TimeLogin timeLoginSetting();

} // namespace game
