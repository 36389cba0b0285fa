/*
 * Answers for a games service with a single player, whose best scores and saved games lie in
 * `LocalProfile`. Changes go into the profile at once and are written to disk in the same call;
 * only the answer waits for a later frame. Whether the service plays along is decided by the local
 * options and by `serves` and `servesSavedGames`, and a refusal arrives as false, an empty list or
 * no value.
 */
#include "services/local/local_games.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "services/local/local_files.h"
#include "services/services.h"

#include <algorithm>

namespace services {
namespace {

constexpr const char* kLocalPlayerId = "local";

/// On one board, or on any for an empty id.
std::optional<std::int64_t> bestScore(const std::string& leaderboardId) {
    std::optional<std::int64_t> best;
    for (const auto& [board, score] : LocalProfile::current().bestScores) {
        if (leaderboardId.empty() || board == leaderboardId) {
            // The first score found is its own starting point; starting from 0 would hide a best
            // score of -20.
            best = std::max(best.value_or(score), score);
        }
    }
    return best;
}

} // namespace

REGISTER_COMPONENT(LocalGames);

void LocalGames::configure(engine::Attributes& attributes) {
    m_dialog = attributes.node("dialog");
}

void LocalGames::onCreate() {
    provide<Games>(*this);
    m_dialog->get<engine::Button>("Close").onClick.add(this, [this] { m_dialog->setActive(false); });
}

void LocalGames::signIn(Done done) {
    answerLater([this, done = std::move(done)] {
        // Set only when the answer runs, so the player is not yet signed in when `signIn` returns.
        m_signedIn = !localOptions().gamesFail;
        done(m_signedIn);
    });
}

std::string LocalGames::userName() const {
    return m_signedIn ? "Player" : "";
}

void LocalGames::reportScore(std::int64_t score, const std::string& leaderboardId, Done done) {
    bool kept = serves();
    // A score that does not beat the best is still a success, but nothing is written: with a best
    // of 500, 400 and 500 report true and leave the file alone, while 600 replaces it.
    if (const auto best = bestScore(leaderboardId); kept && (!best || score > *best)) {
        LocalProfile& profile = LocalProfile::current();
        profile.bestScores[leaderboardId] = score;
        kept = profile.write();
    }
    answerLater([kept, done = std::move(done)] { done(kept); });
}

void LocalGames::showLeaderboard(const std::string& leaderboardId) {
    if (localOptions().gamesFail) {
        return;
    }
    const auto best = bestScore(leaderboardId);
    // Exactly one of the two is shown: the entry with its score, or the note for an empty board.
    m_dialog->at("Entry").setActive(best.has_value());
    m_dialog->at("Empty").setActive(!best);
    m_dialog->get<engine::Text>("Entry/Score").setText(std::to_string(best.value_or(0)));
    m_dialog->setActive(true);
}

void LocalGames::showAchievements() {
    engine::logInfo("The local games service keeps no achievements of its own");
}

void LocalGames::loadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> done) {
    // A board without a score still gives a valid page, just with no entries.
    ScorePage page{.valid = serves(), .title = query.leaderboardId, .next = query};
    if (const auto best = bestScore(query.leaderboardId); best && page.valid) {
        page.approximateCount = 1;
        // The only score has rank 0, so a query that starts further down gets none, though the
        // count still says 1.
        if (query.firstRank == 0 && query.count > 0) {
            page.scores.push_back({kLocalPlayerId, *best});
            // Following `next` now starts behind the only score, so the second page is empty and a
            // paging caller comes to an end.
            page.next.firstRank = 1;
        }
    }
    answerLater([page, done = std::move(done)] { done(page); });
}

void LocalGames::loadUsers(const std::vector<std::string>& ids,
                           std::function<void(const std::vector<PlayerProfile>&)> done) {
    std::vector<PlayerProfile> users;
    // Ids other than the local player's are left out, so the answer can be shorter than the
    // request.
    if (serves() && std::ranges::find(ids, kLocalPlayerId) != ids.end()) {
        users.push_back({kLocalPlayerId, userName()});
    }
    answerLater([users, done = std::move(done)] { done(users); });
}

void LocalGames::pickSavedGame(const SavedGamePicker& /*picker*/, Opened done) {
    // There is no picker: the first saved game is the choice.
    const auto& games = LocalProfile::current().savedGames;
    if (games.empty()) {
        answerLater([done = std::move(done)] { done(std::nullopt); });
    } else {
        // The map is sorted, so the first game is the one whose name sorts lowest, not the newest.
        openSavedGame(games.begin()->first, std::move(done));
    }
}

void LocalGames::openSavedGame(const std::string& filename, Opened done) {
    answerLater([this, filename, done = std::move(done)] {
        // The name is not looked up: an unknown one opens too, reads as empty and enters the
        // profile only when it is committed.
        done(servesSavedGames() ? std::optional(SavedGame{filename}) : std::nullopt);
    });
}

void LocalGames::commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, Done done) {
    bool kept = servesSavedGames();
    if (kept) {
        LocalProfile& profile = LocalProfile::current();
        // Only the bytes are kept; the played time and the description are dropped.
        profile.savedGames[game.filename] = update.bytes;
        kept = profile.write();
    }
    answerLater([kept, done = std::move(done)] { done(kept); });
}

void LocalGames::readSavedGame(const SavedGame& game, std::function<void(const std::vector<std::uint8_t>&)> done) {
    const auto& games = LocalProfile::current().savedGames;
    std::vector<std::uint8_t> bytes;
    // An unknown name and a refusal both give empty bytes.
    if (const auto saved = games.find(game.filename); saved != games.end() && servesSavedGames()) {
        bytes = saved->second;
    }
    answerLater([bytes, done = std::move(done)] { done(bytes); });
}

void LocalGames::deleteSavedGame(const SavedGame& game) {
    LocalProfile& profile = LocalProfile::current();
    // The file is rewritten only if something was really removed.
    if (servesSavedGames() && profile.savedGames.erase(game.filename) > 0) {
        profile.write();
    }
}

} // namespace services
