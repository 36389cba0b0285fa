#include "economy_test.h"

#include "engine/base/durable_file.h"
#include "engine/base/log.h"
#include "game/shell/online/analytics_api.h"
#include "game/shell/online/event_texts.h"
#include "game/shell/online/games_service.h"
#include "game/shell/online/sdk_warp.h"
#include "game/shell/online/social_api.h"
#include "playtest/temporary_folder.h"
#include "services/local/local_files.h"
#include "services/local/stand_in.h"

#include <sys/stat.h>

#include <filesystem>

namespace game {
namespace {

using nlohmann::json;
using Online = EconomyTest;

TEST_F(Online, EventsCarryTheirExactNamesAndTypes) {
    PlayerCache& player = playerCache();
    player.m_iCurLevel = 60;
    // The fraction shows how each event writes a balance: LogUpgradeGem sends the text "1234.9",
    // while LogTotalDiamondCount cuts it to the whole number 1234.
    player.m_iCurDiamond = 1234.9f;
    // Large enough to switch the text to its exponent form, 2.5E+07.
    player.m_fCurGold = 25'000'000;
    player.m_fCurPurDiamon = 2;
    player.m_fCurYeDiamon = 0;
    takeEvents();
    GameDateManager::Instance().UpgradeGem();
    GameDateManager::Instance().TotalDiamondCount();
    // The text lists the third balance before the second: {1, 2, 3, 4.5} becomes Diam:1, MySt:3,
    // YelSt:2, Gold:4.5. The blank at its end is part of the expected value.
    AnalyticsAPI::Instance().LogShadowAgain(120, 3, {1, 2, 3, 4.5f}, 77);
    AnalyticsAPI::Instance().LogGemInfo(11, 5, {{1111, 10, 2, 5, 3, 3, 3}});
    SocialAPI::LogWatchADS(9, 700003, 2);

    const auto events = takeEvents();
    ASSERT_THAT(namesOf(events), testing::ElementsAre("LogUpgradeGem", "LogTotalDiamondCount", "LogShadowAgain",
                                                      "LogGemInfo", "LogWatchADS"));
    EXPECT_EQ(events[0]["parameters"], json::parse(R"({"iStageID": 60, "iCurGemLv": 60, "Diamond": "1234.9",
                                                        "fPurStone": "2", "fYellowStone": "0", "fGold": "2.5E+07"})"));
    EXPECT_EQ(events[1]["parameters"]["iTotalGetDiamond"], 1234);
    EXPECT_EQ(events[2]["parameters"]["fGold"], 4.5);
    EXPECT_EQ(events[2]["parameters"]["ShadowParam"],
              "v1.1-Stage:120,Time:77,Diam:1,MySt:3,YelSt:2,Gold:4.5, SH_Count:3, Device:" + deviceId() + " ");
    EXPECT_EQ(events[3]["parameters"]["GemInfoList"], deviceId() + "1111->[10:3, 2:3, 5:3]  Stage:11 Time:5");
    EXPECT_EQ(events[4]["service"], "social");
    EXPECT_EQ(events[4]["value"], 0);
}

TEST_F(Online, AnalyticsWaitForTheirCheckButSocialEventsDoNot) {
    takeEvents();
    AnalyticsAPI::Instance().m_bCanUse = false;
    services::localOptions().analyticsFail = true;
    AnalyticsAPI::CheckServices();
    // Lets the failing check be answered before the option is switched back; otherwise the failure
    // might never be seen.
    play("wait 0.1");
    services::localOptions().analyticsFail = false;
    // This check will succeed, but its answer comes later. The RebuildGem right after it therefore
    // reaches only the social service and leaves one event.
    AnalyticsAPI::CheckServices();
    GameDateManager::Instance().RebuildGem();
    EXPECT_EQ(takeEvents().size(), 1U);
    play("wait 0.1");
    GameDateManager::Instance().RebuildGem();
    // The same call now leaves two events, since analytics has been let through as well.
    EXPECT_EQ(takeEvents().size(), 2U);
}

TEST_F(Online, APartyIsReportedFromFourHeroesOn) {
    takeEvents();
    // HeroGroup is called after each hero joins. The first three calls report nothing, and the
    // fourth gives the single event expected below.
    for (const auto& [id, slot] : {std::pair{101, 1}, {104, 2}, {102, 5}, {110, 3}}) {
        HeroMoreData& hero = playerCache().findHero(id)->m_HeroData;
        hero.m_iHeroFight = 1;
        hero.m_iIndexCount = slot;
        GameDateManager::Instance().HeroGroup();
    }
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 1U);
    // The ids stand in slot order, not in the order of joining: hero 102 joined third but has slot
    // 5. The empty slot 4 is written as 0.
    EXPECT_EQ(events[0]["parameters"]["Group"], "101,104,110,0,102");
}

TEST_F(Online, TheEventFileIsCapped) {
    for (int i = 0; i < 40; ++i) {
        // Forty texts of 50,000 bytes make two million bytes. The byte 0xff is never valid in
        // UTF-8, and nlohmann::json throws on it by default when writing, so the recorder has to
        // cope with that too.
        services::recordEvent("analytics", "Long", {{"text", std::string(50'000, '\xff')}});
    }
    for (const char* file : {"/events.jsonl", "/events.old.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(dataFolder() + file), services::kEventFileLimit);
    }
    // Reading parses each line, so an event cut in half at the limit would throw here.
    EXPECT_FALSE(takeEvents().empty());
}

TEST_F(Online, ALoginAnswersLaterAndItsTokenIsNeverLogged) {
    std::string token;
    std::string failure;
    const auto logIn = [&] {
        SocialAPI::SocialLogin([&](const std::string& given) { SocialAPI::onLoginSucced(token = given); },
                               [&](bool /*cancelled*/, const std::string& error) { failure = error; });
        // The answer must not arrive from inside the call. The token is still empty at both logins
        // because the first one fails, which is why the failing case comes first.
        EXPECT_EQ(token, "");
        play("wait 0.1");
    };
    services::localOptions().socialFails = true;
    logIn();
    EXPECT_NE(failure, "");

    services::localOptions().socialFails = false;
    // Every line that the log could show.
    engine::setLogLevel(engine::LogLevel::Debug);
    testing::internal::CaptureStderr();
    logIn();
    SocialAPI::GetMyInfo({});
    play("wait 0.1");
    // Joins the log and the recorded events, so one search covers both places where the token
    // could turn up.
    const std::string written = testing::internal::GetCapturedStderr() + json(takeEvents()).dump();
    // The log level is global, so it is set back before other tests run.
    engine::setLogLevel(engine::LogLevel::Warning);
    // The search below means something only if a token was really received.
    ASSERT_NE(token, "");
    EXPECT_THAT(written, testing::Not(testing::HasSubstr(token)));
}

TEST_F(Online, TheBestScoreAndTheDeviceIdOutlastARestart) {
    const std::string device = deviceId();
    GamesService::PostScore(310, *GamesService::m_LeaderName);
    // A lower score must not replace 310, and neither must the 900 that is posted after signing
    // out.
    GamesService::PostScore(300, *GamesService::m_LeaderName);
    GamesService::SignOut();
    GamesService::PostScore(900, *GamesService::m_LeaderName);

    start();
    // Asking for the leaderboard while signed out signs the player in again, as the check of
    // Authenticated() shows.
    GamesService::SignOut();
    GamesService::ShowLeaderboard(*GamesService::m_LeaderName);
    play(
        "wait 0.1\n expect LeaderboardDialog/Entry/Score 310\n tap LeaderboardDialog/Close\n hidden LeaderboardDialog");
    EXPECT_TRUE(GamesService::Authenticated());
    EXPECT_EQ(deviceId(), device);

    GamesService::GetLeaderboardData(*GamesService::m_LeaderName);
    play("wait 0.1");
    EXPECT_EQ(*GamesService::m_strStatus, "Leaderboard data valid: true\n approx:1 have 1");

    stop();
    // Written while the game is stopped, so that the game cannot overwrite it. The text breaks off
    // in the middle of the JSON, and the next start has to make a new id of 32 characters instead
    // of failing.
    std::ofstream(dataFolder() + "/services.json") << "{\"device_id\": 5";
    start();
    EXPECT_THAT(deviceId(), testing::AllOf(testing::SizeIs(32), testing::Ne(device)));
}

TEST_F(Online, TheKitsPlaceStandsWithTheOnlineServicesAndDoesNothing) {
    const engine::Node* online = engine::world().findNamed("Online");
    ASSERT_NE(online, nullptr);
    EXPECT_NE(online->findComponent<SDKWarp>(), nullptr);
    EXPECT_NE(online->findComponent<GamesService>(), nullptr);
    // Compares with the count before the wait, so faults from the start do not matter, only those
    // raised while the components run.
    const int faultsBefore = engine::faults().count();
    play("wait 0.5");
    EXPECT_EQ(engine::faults().count(), faultsBefore);
}

TEST_F(Online, ItsFilesReplaceAPlantedLinkOrPipeAndNeverWaitForIt) {
    const playtest::TemporaryFolder elsewhere;
    const std::string target = elsewhere.path() + "/precious.txt";
    const auto link = [&](const std::string& path) { std::filesystem::create_symlink(target, path); };
    // A hard link looks like a regular file but shares its contents with the target, so writing in
    // place would change precious.txt. Only replacing the file leaves the target alone.
    const auto hardLink = [&](const std::string& path) { std::filesystem::create_hard_link(target, path); };
    // Opening a pipe normally blocks until the other end is opened as well, so a game that simply
    // opened it would hang.
    const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); };
    const struct {
        const char* file;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"events.jsonl", link},      {"events.jsonl", hardLink}, {"events.jsonl", pipe},
        {"services.json.new", link}, {"services.json", link},    {"services.json", pipe},
    };
    for (const auto& [file, plant] : cases) {
        SCOPED_TRACE(file);
        // The game has to be stopped first, or it could write its files again between the removal
        // and the planting.
        stop();
        std::ofstream(target) << "precious";
        const std::string path = dataFolder() + "/" + file;
        // Creating a link or a pipe fails where a file already exists. Removing a file that is
        // absent is no error.
        std::filesystem::remove(path);
        std::filesystem::remove(dataFolder() + "/services.json");
        plant(path);
        // A new install writes its device id, and every start records events.
        start();
        play("wait 0.5");
        GamesService::PostScore(310, *GamesService::m_LeaderName);
        play("wait 0.1");

        EXPECT_EQ(engine::readWholeFile(target), "precious");
        for (const char* kept : {"events.jsonl", "services.json"}) {
            // Looks at the entry itself without following links, so a link that leads to a regular
            // file still fails.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dataFolder() + "/" + kept)))
                << kept;
        }
        EXPECT_FALSE(takeEvents().empty());
        // Another start makes the score come from the file and not from memory.
        start();
        EXPECT_EQ(services::LocalProfile::current().bestScores.at(*GamesService::m_LeaderName), 310);
    }
}

TEST_F(Online, ACoverPictureIsTheBottomOfTheScreen) {
    const engine::Bitmap cover = GamesService::getScreenshot();
    const engine::Bitmap screen = engine::device().photographScreen(1080);
    ASSERT_EQ(cover.size, glm::ivec2(1024, 700));
    for (const int x : {0, 500, 1023}) {
        // The last row of the cover, 699, is the last row of the screen, 1919, and its first row
        // is 1220, the same 1220 rows further down. Columns are not shifted, so the cover begins
        // at the left edge.
        EXPECT_EQ(cover.at(x, 699).g, screen.at(x, 1919).g);
        EXPECT_EQ(cover.at(x, 0).g, screen.at(x, 1220).g);
    }
}

TEST_F(Online, ASavedGameSlotKeepsItsBytesUntilItIsDeleted) {
    // A reference to the live profile, so the later check sees the deletion without fetching the
    // slots again.
    const auto& slots = services::LocalProfile::current().savedGames;
    // The name looks like a path, but it serves only as a key and has to be kept letter for
    // letter.
    GamesService::SaveGame({"../slot"}, {1, 2, 3}, 60);
    EXPECT_THAT(slots.at("../slot"), testing::ElementsAre(1, 2, 3));
    GamesService::DeleteGameData("../slot");
    play("wait 0.1");
    EXPECT_TRUE(slots.empty());
}

} // namespace
} // namespace game
