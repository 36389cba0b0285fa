// The platform's analytics: named events with typed parameters, of which nothing is read back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// In sending order.
using EventParameters = std::vector<EventParameter>;

class Analytics {
public:
    /// The service's own name for a parameter that holds a level.
    static constexpr const char* kLevelParameter = "level";

    virtual ~Analytics() = default;

    /// Answers on a later frame.
    virtual void checkDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual std::string deviceId() = 0;
};

} // namespace services
