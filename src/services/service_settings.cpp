#include "services/service_settings.h"

#include "engine/app/device.h"
#include "engine/resources/content_error.h"

#include <nlohmann/json.hpp>

namespace services {

ServiceSettings serviceSettings() {
    const auto settings = nlohmann::json::parse(engine::device().settings);
    const auto text = [&settings](const std::string& key) {
        const auto value = settings.find(key);
        if (value == settings.end()) {
            return std::string();
        }
        if (!value->is_string()) {
            throw engine::ContentError("settings.json", 0, "\"" + key + "\" must be a text");
        }
        return value->get<std::string>();
    };
    return {text("advert_application_id"), text("advert_unit_id"), text("advert_test_device_id"),
            text("leaderboard_id")};
}

} // namespace services
