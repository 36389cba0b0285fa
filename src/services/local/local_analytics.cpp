/*
 * Passes each event to `recordEvent` under the service name "analytics" and takes the device id
 * from the local profile, which other local services share.
 */
#include "services/local/local_analytics.h"

#include "services/local/local_files.h"
#include "services/services.h"

namespace services {

REGISTER_COMPONENT(LocalAnalytics);

void LocalAnalytics::onCreate() {
    provide<Analytics>(*this);
}

void LocalAnalytics::checkDependencies(std::function<void(bool, const std::string&)> done) {
    answerLater([done = std::move(done)] {
        const bool available = !localOptions().analyticsFail;
        done(available, available ? "available" : "disabled");
    });
}

void LocalAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
    // Read anew for each event; while the option is set, events are dropped without a word.
    if (!localOptions().analyticsFail) {
        recordEvent("analytics", name, parameters);
    }
}

std::string LocalAnalytics::deviceId() {
    return LocalProfile::current().deviceId;
}

} // namespace services
