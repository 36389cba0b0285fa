/*
 * Answers social calls with fixed JSON on a later frame and notes app events through recordEvent.
 * logIn, shareLink, query and invite go through answerWith, which turns the reply into an error
 * while socialFails is set; logAppEvent then records nothing. initialise and fetchAppLink use
 * answerLater directly, so they succeed even then.
 */
#include "services/local/local_social.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "services/local/local_files.h"
#include "services/services.h"

namespace services {

REGISTER_COMPONENT(LocalSocial);

void LocalSocial::onCreate() {
    provide<Social>(*this);
}

void LocalSocial::answerWith(std::string raw, Answer done) {
    SocialResult result{.raw = std::move(raw)};
    if (localOptions().socialFails) {
        result = {.error = "the service is unavailable", .raw = R"({"error":"unavailable"})"};
    }
    // The outcome is fixed now and travels by copy: changing socialFails before the next frame
    // does not alter it.
    answerLater([result, done = std::move(done)] { done(result); });
}

void LocalSocial::initialise(std::function<void()> done, std::function<void(bool)> /*hide*/) {
    answerLater(std::move(done));
}

void LocalSocial::activateApp() {
    logAppEvent("app_activated", 0, {});
}

void LocalSocial::fetchAppLink(std::function<void(const AppLink&)> done) {
    answerLater([done = std::move(done)] { done({.raw = "{}"}); });
}

void LocalSocial::logIn(const std::vector<std::string>& /*readPermissions*/, Answer done) {
    answerWith(R"({"user_id":"local"})", [this, done = std::move(done)](const SocialResult& result) {
        // Set before done runs, so the caller's callback already sees the new isLoggedIn(). A
        // failed login also clears the token of an earlier one. Padding gives at least 16 digits,
        // so 255 becomes "00000000000000ff".
        m_token = result.error.empty() ? fmt::format("{:016x}", engine::cosmeticRandom().bits()) : "";
        done(result);
    });
}

void LocalSocial::shareLink(const SharedLink& link, Answer done) {
    logAppEvent("link_shared", 0, {{"url", link.url}, {"title", link.title}});
    answerWith("{}", std::move(done));
}

void LocalSocial::query(const std::string& graphPath, Answer done) {
    // The question mark counts: "me?fields=name" gets the profile, but "me" or "me/friends" gets
    // the empty list.
    answerWith(graphPath.starts_with("me?") ? R"({"id":"local","name":"Player"})" : R"({"data":[]})", std::move(done));
}

void LocalSocial::invite(const std::string& link, const std::string& /*previewImageUrl*/, Answer done) {
    logAppEvent("friends_invited", 0, {{"url", link}});
    answerWith("{}", std::move(done));
}

void LocalSocial::logAppEvent(const std::string& name, float value, const EventParameters& parameters) {
    if (!localOptions().socialFails) {
        recordEvent("social", name, parameters, value);
    }
}

} // namespace services
