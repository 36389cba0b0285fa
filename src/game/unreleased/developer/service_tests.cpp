/*
 * Builds a column of buttons on start, each tied to one call of an online service. Both components
 * prepare their service before adding buttons, so no press can come ahead of that. `addButton`
 * stacks the buttons downwards and keeps the running offset, so the order of the calls is the
 * order on screen.
 */
#include "game/unreleased/developer/service_tests.h"

#include "game/config/language/ui_text.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/online/games_service.h"
#include "game/shell/online/social_api.h"

namespace game {
namespace {

constexpr float kTestButtonPitch = 75;
constexpr int kTestScore = 123;

} // namespace

REGISTER_COMPONENT(SocialTest);
REGISTER_COMPONENT(GamesServiceTest);

void TestButtonColumn::addButton(const std::string& key, std::function<void()> press) {
    engine::Node& button = engine::instantiate(Util::LoadPrefabs("Unreleased/TestButton"), node());
    button.setName(key);
    button.get<UIText>().setKey(key);
    // The offset is negated to go down from the anchor: buttons land at -10, -85, -160 and so on.
    button.get<engine::Rect>().setAnchoredPosition({0, -high});
    button.get<engine::Button>().onClick.add(this, std::move(press));
    high += kTestButtonPitch;
}

void SocialTest::onStart() {
    SocialAPI::Init();
    addButton("DevLogIn", [] { SocialAPI::SocialLogin(SocialAPI::onLoginSucced, SocialAPI::onLoginFaild); });
    addButton("DevLogOut", [] {}); // The social service has no way out.
    addButton("DevShare", [] { SocialAPI::SocialShareLink("https://example.com/", "Fivefold Vigil", "", ""); });
}

void GamesServiceTest::onStart() {
    GamesService::InitSave();
    addButton("DevLogIn", [] { GamesService::AuthenticatingWithSave(); });
    addButton("DevLogOut", GamesService::SignOut);
    // The leaderboard name is read when the button is pressed, not when it is made, so it must be
    // set by then.
    addButton("DevPostScore", [] { GamesService::PostScore(kTestScore, *GamesService::m_LeaderName); });
    addButton("DevLeaderboard", [] { GamesService::ShowLeaderboard(*GamesService::m_LeaderName); });
}

void GamesServiceTest::AuthenticatingCallBack(bool success, const std::string& uname) {
    engine::logInfo("{}", success ? "Authenticating success : " + uname : "Authenticating failed  ");
}

} // namespace game
