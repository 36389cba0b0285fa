// The platform's adverts. There is one slot for each format, which is loaded, shown and loaded
// again. The handlers run on a later frame, never inside a call.
#pragma once

#include <functional>
#include <string>

namespace services {

enum class AdvertFormat { RewardedVideo, Interstitial, Banner };

struct AdvertRequest {
    std::string unitId;
    std::string testDeviceId;
};

struct AdvertReward {
    std::string type;
    double amount = 0;
};

struct AdvertHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    /// Only for a rewarded video that was watched to its end; `closed` follows.
    std::function<void(const AdvertReward&)> rewarded;
    std::function<void()> closed;
};

class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void initialise(const std::string& applicationId) = 0;
    virtual void setHandlers(AdvertFormat format, AdvertHandlers handlers) = 0;
    virtual void load(AdvertFormat format, const AdvertRequest& request) = 0;
    virtual bool isLoaded(AdvertFormat format) const = 0;
    virtual void show(AdvertFormat format) = 0;
    /// Drops what the slot has loaded, and its handlers.
    virtual void destroy(AdvertFormat format) = 0;
};

} // namespace services
