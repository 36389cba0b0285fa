/*
 * Reads three settings from the device's JSON text and checks each before handing it out. The
 * public functions all go through `readSetting`, which parses the text anew on each call, looks up
 * one key and gives its value to a lambda. Broken JSON, a missing key, a wrong type and a failed
 * `requireOfSetting` all throw inside it and end in the same refusal, which names the setting and
 * the form expected.
 */
#include "game/state/state_settings.h"

#include "engine/app/device.h"
#include "game/state/net/aes_ecb.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

// Used for a server entry that names no port.
constexpr int kDefaultTimePort = 20000;
constexpr int kHighestPort = 65535;
/// Each server holds a connection and two threads for the whole run; a few are plenty to outvote a wrong one.
constexpr std::size_t kMostTimeServers = 8;

/// `read` throws anything at all to refuse the value.
auto readSetting(const char* name, std::string_view expected, auto read) {
    try {
        // The parsed document lives only until this statement ends, so `read` must return a value
        // of its own, not a view into the JSON.
        return read(nlohmann::json::parse(engine::device().settings).at(name));
    } catch (const std::exception&) {
        // The caught message is left out, since a parse error can quote part of the settings.
        engine::refuseSetting(name, fmt::format("{} must be {}", name, expected));
    }
}

// The exception's text is never shown: `readSetting` catches it and words the refusal itself.
void requireOfSetting(bool holds) {
    if (!holds) {
        throw std::invalid_argument("refused");
    }
}

} // namespace

std::string saveKeySetting() {
    return readSetting("save_key", "a text of 32 digits", [](const nlohmann::json& value) {
        // Throws unless the value is a JSON string, so 32 digits without quotes are refused.
        auto key = value.get<std::string>();
        requireOfSetting(key.size() == kAesKeySize && key.find_first_not_of("0123456789") == std::string::npos);
        return key;
    });
}

std::vector<TimeServerAddress> timeServersSetting() {
    const std::string expected = fmt::format("a list of up to {} objects with a host and a whole port number from 1 "
                                             "to {}",
                                             kMostTimeServers, kHighestPort);
    return readSetting("time_servers", expected, [](const nlohmann::json& value) {
        // An empty list passes and gives no servers.
        requireOfSetting(value.is_array() && value.size() <= kMostTimeServers);
        std::vector<TimeServerAddress> servers;
        for (const nlohmann::json& server : value) {
            // An entry that is not an object gets past this line, as `contains` is false for it,
            // but `value` then throws.
            requireOfSetting(!server.contains("port") || server.at("port").is_number());
            // Read as a double so that a fraction is seen rather than cut off: 80 and 80.0 pass,
            // while 80.5 differs from its floor of 80 and is refused. The range is checked before
            // the cast to int.
            const double port = server.value("port", double{kDefaultTimePort});
            requireOfSetting(port >= 1 && port <= kHighestPort && port == std::floor(port));
            servers.push_back({server.at("host").get<std::string>(), static_cast<int>(port)});
        }
        return servers;
    });
}

TimeLogin timeLoginSetting() {
    // The sizes in this text are not tied to the message fields, so a change to a field's width
    // must be repeated here.
    constexpr std::string_view kExpected = "an object with a client_number (a whole number from 0 to 4294967295) and "
                                           "the texts user and password (up to 32 bytes), login_flag and request_flag "
                                           "(300) and client_text (16)";
    return readSetting("time_login", kExpected, [](const nlohmann::json& value) {
        // The parser stores only whole literals without a minus sign as unsigned, so -1 and 5.0
        // are refused by type and 4294967296 by the bound.
        const nlohmann::json& number = value.at("client_number");
        // Anything wider than the field would be cut to its lowest 32 bits, and the server would refuse the login.
        requireOfSetting(number.is_number_unsigned() &&
                         number.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max());
        TimeLogin login;
        login.clientNumber = number.get<std::uint32_t>();
        // Unlike a server's port, none of these texts has a default: `at` throws if one is
        // missing.
        value.at("user").get_to(login.userName);
        value.at("password").get_to(login.password);
        value.at("login_flag").get_to(login.loginFlag);
        value.at("client_text").get_to(login.clientText);
        value.at("request_flag").get_to(login.requestFlag);
        // Building the messages proves that every text fits its field.
        login.login();
        login.timeRequest();
        return login;
    });
}

} // namespace game
