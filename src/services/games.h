// The platform's games service: a signed-in player, leaderboards and saved-game slots.
// Every answer arrives on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

// Declares the interface to a games service and the plain records that travel through it. Requests
// go in as values and results come back through callbacks. A `ScoreQuery` yields a `ScorePage`,
// whose `next` can be handed to `loadScores` to go on reading. A `SavedGame` comes from
// `pickSavedGame` or `openSavedGame` and is then what committing, reading and deleting take.
struct GamesConfig {
    bool savedGames = false;
    bool debugLog = false;
};

struct PlayerProfile {
    std::string id;
    std::string userName;
};

struct Score {
    std::string userId;
    std::int64_t value = 0;
};

struct ScoreQuery {
    std::string leaderboardId;
    bool friendsOnly = false;
    // Counted from 0: the best score has rank 0.
    int firstRank = 0;
    int count = 0;
};

struct ScorePage {
    // Tells a refused query from an empty board, since `scores` is empty for both.
    bool valid = false;
    std::string title;
    int approximateCount = 0;
    std::vector<Score> scores;
    /// Where the following page starts.
    ScoreQuery next;
};

// Names a slot and holds no contents; those are fetched with `readSavedGame`.
struct SavedGame {
    std::string filename;
};

struct SavedGameUpdate {
    std::vector<std::uint8_t> bytes;
    std::int64_t playedSeconds = 0;
    std::string description;
};

struct SavedGamePicker {
    std::string title;
    int maxEntries = 0;
    bool allowCreate = false;
    bool allowDelete = false;
};

// Success or failure reaches the caller only through the callbacks: `Done` gets false, and
// `Opened` gets no value when no game was opened. Calls without a callback, such as `signOut` and
// `deleteSavedGame`, report nothing.
class Games {
public:
    using Done = std::function<void(bool success)>;
    using Opened = std::function<void(const std::optional<SavedGame>&)>;

    virtual ~Games() = default;

    virtual void activate(const GamesConfig& config) = 0;
    virtual void signIn(Done done) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::string userName() const = 0;

    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) = 0;
    /// An empty id shows all leaderboards.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
    virtual void loadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> done) = 0;
    virtual void loadUsers(const std::vector<std::string>& ids,
                           std::function<void(const std::vector<PlayerProfile>&)> done) = 0;

    virtual void pickSavedGame(const SavedGamePicker& picker, Opened done) = 0;
    /// Of two copies in conflict, the one that was played longest wins.
    virtual void openSavedGame(const std::string& filename, Opened done) = 0;
    virtual void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, Done done) = 0;
    virtual void readSavedGame(const SavedGame& game, std::function<void(const std::vector<std::uint8_t>&)> done) = 0;
    virtual void deleteSavedGame(const SavedGame& game) = 0;
};

} // namespace services
