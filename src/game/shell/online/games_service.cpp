/*
 * Wraps the games service in static calls for sign-in, leaderboards, achievements and saved games.
 * When the component starts, it activates the service and then signs the player in. Answers arrive
 * in callbacks, which leave their result in the scene-local members, in the log or with the
 * caller's delegate. PostScore and ShowAchievements do nothing but log when the player is not
 * signed in. Loading a board with names takes two requests, first for the scores and then for the
 * players.
 */
#include "game/shell/online/games_service.h"

#include "engine/app/device.h"
#include "engine/draw/box.h"
#include "engine/draw/rasteriser.h"
#include "engine/engine.h"
#include "services/service_settings.h"
#include "services/services.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace game {
namespace {

using services::SavedGame;
using services::ScorePage;

constexpr int kFirstPageScores = 100;
constexpr int kNextPageScores = 10;

services::Games& games() {
    return services::use<services::Games>();
}

/// Logs it when the player is not.
bool checkSignedIn() {
    if (!games().isSignedIn()) {
        engine::logInfo("没有登录");
    }
    return games().isSignedIn();
}

void reportPage(const ScorePage& page) {
    *GamesService::m_strStatus = fmt::format("Leaderboard data valid: {}\n approx:{} have {}", page.valid,
                                             page.approximateCount, page.scores.size());
}

} // namespace

REGISTER_COMPONENT(GamesService);

void GamesService::onCreate() {
    *m_LeaderName = services::serviceSettings().leaderboardId;
}

void GamesService::onStart() {
    // Activation comes first, because the sign-in on the next line relies on the configuration it
    // passes.
    InitSave();
    AuthenticatingWithSave();
}

void GamesService::Init() {
    games().activate({});
}

void GamesService::InitSave() {
    // The shared config is a constant, so a copy is changed to turn on the debug log.
    services::GamesConfig logged = config;
    logged.debugLog = true;
    games().activate(logged);
}

void GamesService::Authenticating(GamesDelegate cb) {
    games().signIn([cb = std::move(cb)](bool success) {
        engine::logInfo("{}", success ? "Authentication success : " + games().userName() : "Authentication failed");
        // The delegate is empty by default, and calling an empty std::function throws. A given one
        // is called after success and failure alike. Unlike AuthenticatingWithSave, this method
        // leaves m_bGamesLoginState as it was.
        if (cb) {
            cb(success, games().userName());
        }
    });
}

void GamesService::AuthenticatingWithSave(GamesDelegate cb) {
    *authenticatingCallback = cb;
    // The delegate was copied into authenticatingCallback first and is moved only now; in the
    // other order the stored one would be a moved-from function.
    games().signIn([cb = std::move(cb)](bool success) {
        if (success) {
            engine::logDebug("userName:{} 登录成功", games().userName());
        } else {
            engine::logWarning("登录失败");
        }
        *m_bGamesLoginState = success;
        if (cb) {
            cb(success, games().userName());
        }
    });
}

bool GamesService::Authenticated() {
    return games().isSignedIn();
}

void GamesService::SignOut() {
    games().signOut();
}

void GamesService::PostScore(int scores, const std::string& lbid) {
    if (checkSignedIn()) {
        // The service's answer is only logged, so a caller does not learn whether the score
        // arrived.
        games().reportScore(scores, lbid, [](bool success) { engine::logDebug("post score : {}", success); });
    }
}

void GamesService::ShowLeaderboard(const std::string& lbid) {
    if (!checkSignedIn()) {
        AuthenticatingWithSave();
    }
    games().showLeaderboard(lbid);
}

void GamesService::ShowAchievements() {
    if (checkSignedIn()) {
        games().showAchievements();
    }
}

void GamesService::GetLeaderboardData(const std::string& lbid) {
    // The answer goes to reportPage, which writes validity, approximate total and number of scores
    // received to m_strStatus.
    games().loadScores({.leaderboardId = lbid, .count = kFirstPageScores}, reportPage);
}

void GamesService::GetNextPage(const ScorePage& data) {
    services::ScoreQuery query = data.next;
    query.count = kNextPageScores;
    games().loadScores(query, [data](const ScorePage& /*next*/) { reportPage(data); });
}

void GamesService::DoLoadLeaderboard(const std::string& lbid) {
    // Only friends' scores are asked for. A valid board leads on to the request for names, and an
    // invalid one ends here with a line in m_strStatus.
    games().loadScores({.leaderboardId = lbid, .friendsOnly = true, .count = kFirstPageScores},
                       [](const ScorePage& board) {
                           if (board.valid) {
                               LoadUsersAndDisplay(board);
                           } else {
                               *m_strStatus = fmt::format("Leaderboard loading: {} ok = false", board.title);
                           }
                       });
}

void GamesService::LoadUsersAndDisplay(const ScorePage& board) {
    std::vector<std::string> ids;
    ids.reserve(board.scores.size());
    for (const services::Score& score : board.scores) {
        ids.push_back(score.userId);
    }
    // The board is captured by value, since the reference may no longer be good when the answer
    // comes.
    games().loadUsers(ids, [board](const std::vector<services::PlayerProfile>& users) {
        std::string text = fmt::format("Leaderboard loading: {} count = {}", board.title, board.scores.size());
        for (const services::Score& score : board.scores) {
            // Each score looks up its player by id, so the order of the returned profiles does not
            // matter. A missing profile does not drop the score: its line shows the id after
            // "unk_" in place of a name.
            const services::PlayerProfile* user = FindUser(users, score.userId);
            text += fmt::format("\n{} by {}", score.value, user ? user->userName : "**unk_" + score.userId + "**");
        }
        engine::logInfo("{}", text);
    });
}

const services::PlayerProfile* GamesService::FindUser(const std::vector<services::PlayerProfile>& users,
                                                      const std::string& id) {
    const auto user = std::ranges::find(users, id, &services::PlayerProfile::id);
    // The pointer leads into the caller's vector and is good only while that vector lives and is
    // not changed.
    return user == users.end() ? nullptr : &*user;
}

void GamesService::ShowSelectUI() {
    games().pickSavedGame({.title = "Select saved game", .maxEntries = 5, .allowDelete = true}, [](const auto&) {});
}

void GamesService::OpenSavedGame(const std::string& filename) {
    games().openSavedGame(filename, [](const auto&) {});
}

void GamesService::SaveGame(const SavedGame& game, const std::vector<std::uint8_t>& savedData,
                            std::int64_t totalPlaytime) {
    // The time in the description is local time, not UTC.
    const std::string description =
        fmt::format("Saved game at {:%Y-%m-%d %H:%M:%S}", fmt::localtime(engine::device().unixSeconds()));
    games().commitSavedGame(game, {savedData, totalPlaytime, description}, [](bool) {});
}

void GamesService::LoadGameData(const SavedGame& game) {
    games().readSavedGame(game, [](const auto&) {});
}

void GamesService::DeleteGameData(const std::string& filename) {
    // Deleting needs the opened game rather than its name, so the file is opened first. If that
    // yields no game, nothing is deleted and nothing is reported.
    games().openSavedGame(filename, [](const std::optional<SavedGame>& game) {
        if (game) {
            games().deleteSavedGame(*game);
        }
    });
}

engine::Bitmap GamesService::getScreenshot() {
    constexpr glm::ivec2 kCover{1024, 700};
    // The picture is taken at the width of the game's screen in points, so the cover's size can be
    // given in points too.
    const engine::Bitmap screen = engine::device().photographScreen(engine::toInt(engine::kScreenSize.x));
    // Rows count from the top, so the cut starts 700 rows above the lower edge: in a picture 900
    // high, at row 200. The picture must be at least 1024 by 700 for the cut to lie inside it.
    return screen.cut({0, screen.size.y - kCover.y}, kCover);
}

} // namespace game
