// The game's side of the games service. It signs the player in at the first frame, posts the stages cleared to
// one leaderboard and opens that board. Failures are only logged.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_local.h"
#include "services/games.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
struct Bitmap;
}

namespace game {

using GamesDelegate = std::function<void(bool success, const std::string& userName)>;

class GamesService : public engine::Component {
public:
    static constexpr services::GamesConfig config{.savedGames = true};

    /// The leaderboard's id, from the settings.
    static inline engine::SceneLocal<std::string> m_LeaderName;
    static inline engine::SceneLocal<GamesDelegate> authenticatingCallback;
    /// How the last sign-in with saved games went. `Authenticated` tells how things stand now.
    static inline engine::SceneLocal<bool> m_bGamesLoginState;
    /// What the last request for scores brought.
    static inline engine::SceneLocal<std::string> m_strStatus;

    void onCreate() override;
    void onStart() override;

    static void Init();
    static void InitSave();
    static void Authenticating(GamesDelegate cb = {});
    static void AuthenticatingWithSave(GamesDelegate cb = {});
    static bool Authenticated();
    static void SignOut();

    static void PostScore(int scores, const std::string& lbid);
    /// An empty id shows all boards.
    static void ShowLeaderboard(const std::string& lbid);
    static void ShowAchievements();

    static void GetLeaderboardData(const std::string& lbid);
    static void GetNextPage(const services::ScorePage& data);
    static void DoLoadLeaderboard(const std::string& lbid);
    static void LoadUsersAndDisplay(const services::ScorePage& board);
    /// Null when none has the id.
    static const services::PlayerProfile* FindUser(const std::vector<services::PlayerProfile>& users,
                                                   const std::string& id);

    static void ShowSelectUI();
    static void OpenSavedGame(const std::string& filename);
    static void SaveGame(const services::SavedGame& game, const std::vector<std::uint8_t>& savedData,
                         std::int64_t totalPlaytime);
    static void LoadGameData(const services::SavedGame& game);
    static void DeleteGameData(const std::string& filename);
    /// A cover picture for a saved game: 1024 × 700 points from the bottom left of the screen.
    static engine::Bitmap getScreenshot();
};

} // namespace game
