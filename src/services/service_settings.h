// The ids under which the platform's services know this build. They are settings, never constants of the code.
#pragma once

#include <string>

namespace services {

struct ServiceSettings {
    std::string advertApplicationId;
    std::string rewardedUnitId;
    std::string testDeviceId;
    std::string leaderboardId;
};

/// An absent setting is empty; one that is no text is a `ContentError`.
std::string textSetting(const std::string& key);

ServiceSettings serviceSettings();

} // namespace services
