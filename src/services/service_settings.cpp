/*
 * Looks ids up in the device's settings, a JSON text that is parsed anew at each lookup; malformed
 * JSON throws instead of counting as an absent setting.
 */
#include "services/service_settings.h"

#include "engine/app/device.h"

#include <nlohmann/json.hpp>

namespace services {

std::string textSetting(const std::string& key) {
    const auto settings = nlohmann::json::parse(engine::device().settings);
    const auto value = settings.find(key);
    if (value == settings.end()) {
        return {};
    }
    if (!value->is_string()) {
        engine::refuseSetting(key, "\"" + key + "\" must be a text");
    }
    return value->get<std::string>();
}

ServiceSettings serviceSettings() {
    // Filled by position: the order must match the fields of ServiceSettings, and as all are
    // strings, a swap would still compile.
    return {textSetting("advert_application_id"), textSetting("advert_unit_id"), textSetting("advert_test_device_id"),
            textSetting("leaderboard_id")};
}

} // namespace services
