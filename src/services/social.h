// The platform's social network: login, sharing, profile queries and app events.
// Every answer arrives on a later frame.
#pragma once

#include "services/analytics.h"

#include <functional>
#include <string>
#include <vector>

namespace services {

struct SocialResult {
    bool cancelled = false;
    std::string error;
    /// The answer as the service sent it. It never holds the access token.
    std::string raw;
    std::string postId;
};

struct AppLink {
    std::string raw;
    std::string referrer;
    std::string targetUrl;
    std::string url;
};

struct SharedLink {
    std::string url;
    std::string title;
    std::string description;
    std::string pictureUrl;
};

class Social {
public:
    using Answer = std::function<void(const SocialResult&)>;

    virtual ~Social() = default;

    /// `hide` is the service asking the game to pause or resume.
    virtual void initialise(std::function<void()> done, std::function<void(bool gameShown)> hide) = 0;
    virtual std::string applicationId() const = 0;
    virtual std::string graphVersion() const = 0;
    virtual void activateApp() = 0;
    virtual void fetchAppLink(std::function<void(const AppLink&)> done) = 0;

    virtual void logIn(const std::vector<std::string>& readPermissions, Answer done) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::string accessToken() const = 0;

    virtual void shareLink(const SharedLink& link, Answer done) = 0;
    virtual void query(const std::string& graphPath, Answer done) = 0;
    virtual void invite(const std::string& link, const std::string& previewImageUrl, Answer done) = 0;

    virtual void logAppEvent(const std::string& name, float value, const EventParameters& parameters) = 0;
};

} // namespace services
