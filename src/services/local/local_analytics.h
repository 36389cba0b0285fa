// Analytics that stay on this machine: every event is a line of "events.jsonl" in the data folder.
#pragma once

#include "services/analytics.h"
#include "services/local/stand_in.h"

namespace services {

class LocalAnalytics : public StandIn, public Analytics {
public:
    void onCreate() override;

    void checkDependencies(std::function<void(bool available, const std::string& status)> done) override;
    void logEvent(const std::string& name, const EventParameters& parameters) override;
    std::string deviceId() override;
};

} // namespace services
