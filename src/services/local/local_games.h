// A games service for this machine alone: one player, whose best scores and saved games are kept in the
// local profile, and a dialog that shows the board.
#pragma once

#include "services/games.h"
#include "services/local/stand_in.h"

namespace services {

// StandIn makes it a scene component and lends it answerLater, while Games is the interface that
// callers see. What is served depends on the sign-in, the test options and the configuration
// together, and the two private predicates combine them in one place.
class LocalGames : public StandIn, public Games {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override;

    // Replaces the earlier configuration whole, so a change of savedGames counts from the next
    // check, without a new sign-in.
    void activate(const GamesConfig& config) override { m_config = config; }
    void signIn(Done done) override;
    // Drops only the flag: the configuration stays for the next sign-in.
    void signOut() override { m_signedIn = false; }
    bool isSignedIn() const override { return m_signedIn; }
    std::string userName() const override;

    void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override;
    void loadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> done) override;
    void loadUsers(const std::vector<std::string>& ids,
                   std::function<void(const std::vector<PlayerProfile>&)> done) override;

    void pickSavedGame(const SavedGamePicker& picker, Opened done) override;
    void openSavedGame(const std::string& filename, Opened done) override;
    void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, Done done) override;
    void readSavedGame(const SavedGame& game, std::function<void(const std::vector<std::uint8_t>&)> done) override;
    void deleteSavedGame(const SavedGame& game) override;

private:
    // The option is read afresh at each call, so a test can set gamesFail in mid-scene.
    // isSignedIn() does not look at it and may still be true when this is false.
    bool serves() const { return m_signedIn && !localOptions().gamesFail; }
    bool servesSavedGames() const { return serves() && m_config.savedGames; }

    GamesConfig m_config;
    bool m_signedIn = false;
    engine::Handle<engine::Node> m_dialog;
};

} // namespace services
