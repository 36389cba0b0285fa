// A social network of one. Logging in always works, there are no friends, app events go to "events.jsonl",
// and a shared link is noted there but never opened.
#pragma once

#include "services/local/stand_in.h"
#include "services/social.h"

namespace services {

class LocalSocial : public StandIn, public Social {
public:
    void onCreate() override;

    void initialise(std::function<void()> done, std::function<void(bool gameShown)> hide) override;
    std::string applicationId() const override { return "local"; }
    std::string graphVersion() const override { return "v1"; }
    void activateApp() override;
    void fetchAppLink(std::function<void(const AppLink&)> done) override;
    void logIn(const std::vector<std::string>& readPermissions, Answer done) override;
    bool isLoggedIn() const override { return !m_token.empty(); }
    std::string accessToken() const override { return m_token; }
    void shareLink(const SharedLink& link, Answer done) override;
    void query(const std::string& graphPath, Answer done) override;
    void invite(const std::string& link, const std::string& previewImageUrl, Answer done) override;
    void logAppEvent(const std::string& name, float value, const EventParameters& parameters) override;

private:
    void answerWith(std::string raw, Answer done);

    std::string m_token;
};

} // namespace services
