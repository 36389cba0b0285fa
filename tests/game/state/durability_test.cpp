// Whatever happens to the process or the disk, the last good save stays.
#include "engine/base/durable_file.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/text/text_fill.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "game/state/save/mended_copies.h"
#include "mendable_saves.h"
#include "playtest/elements.h"
#include "support/game_test.h"
#include "support/party_patch.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace game {
namespace {

/// A copy of this process that adds a diamond and saves, again and again.
class Saver {
public:
    Saver() {
        if (pipe(m_savesDone.data()) != 0 || (m_process = fork()) < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (m_process == 0) {
            saveForEver();
        }
        close(m_savesDone[1]);
    }

    /// Gives the number of saves that it had finished.
    int kill() {
        ::kill(m_process, SIGKILL);
        int status = 0;
        waitpid(m_process, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
        int saves = 0;
        for (char mark = 0; read(m_savesDone[0], &mark, 1) == 1;) {
            ++saves;
        }
        close(m_savesDone[0]);
        return saves;
    }

private:
    [[noreturn]] void saveForEver() const {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        do {
            playerCache().m_iCurDiamond += 1;
            GameDateManager::Instance().Save();
        } while (engine::faults().count() == 0 && write(m_savesDone[1], ".", 1) == 1);
        _exit(EXIT_FAILURE);
    }

    std::array<int, 2> m_savesDone{};
    pid_t m_process = 0;
};

/// Returns when files in the folder have been opened, written, closed or moved that many times.
void awaitFileOperations(const std::string& folder, unsigned count) {
    constexpr int kPatienceMs = 60'000;
    pollfd watch{.fd = inotify_init(), .events = POLLIN};
    ASSERT_GE(inotify_add_watch(watch.fd, folder.c_str(), IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO), 0);
    // Room for one event with a short name, and not for two.
    std::array<char, 3 * sizeof(inotify_event) + 15> event{};
    while (count > 0 && poll(&watch, 1, kPatienceMs) == 1 && read(watch.fd, event.data(), event.size()) > 0) {
        --count;
    }
    EXPECT_EQ(count, 0);
    close(watch.fd);
}

TEST(Durability, AKillWhileSavingLeavesTheLastSaveOrTheNext) {
    constexpr int kKills = 20;
    support::StateRig rig;
    rig.start();
    support::StateRig::playToLateGame(100);
    GameDateManager::Instance().Save();
    rig.start();

    std::mt19937 chance(std::random_device{}());
    int halfWritten = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const float before = playerCache().m_iCurDiamond;
        Saver saver;
        // Most of a save is spent in memory, where a kill proves nothing, so most kills aim at the work on the files.
        awaitFileOperations(rig.data.path(), 1 + chance() % 8);
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % (kill % 4 == 0 ? 50'000 : 100)));
        const float lastSaved = before + static_cast<float>(saver.kill());
        halfWritten += rig.data.has("GameInfo.txt.new") ? 1 : 0;

        rig.start();
        ASSERT_EQ(engine::faults().count(), 0) << engine::faults().first();
        ASSERT_EQ(playerCache().m_GemBagList.size(), 100);
        ASSERT_GE(playerCache().m_iCurDiamond, lastSaved);
        ASSERT_LE(playerCache().m_iCurDiamond, lastSaved + 1);
    }
    engine::logInfo("{} of {} kills left a draft behind", halfWritten, kKills);
}

TEST(Durability, APlantedLinkIsReplacedAndWhereItLeadsStaysUntouched) {
    support::StateRig rig;
    rig.start();
    const playtest::TemporaryFolder elsewhere;
    const std::string target = elsewhere.path() + "/precious.txt";
    // A damaged save makes a start write a load dump, set the save aside and save a new game.
    for (const char* planted : {"GameInfo.txt.new", "1_catchLoad.txt", "1_catchLoad.txt.new"}) {
        SCOPED_TRACE(planted);
        const std::string link = rig.data.path() + "/" + planted;
        rig.data.write("GameInfo.txt", "damaged");
        std::ofstream(target) << "precious";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        rig.start();
        EXPECT_EQ(engine::readWholeFile(target), "precious");
        EXPECT_FALSE(std::filesystem::is_symlink(link));
        EXPECT_EQ(playerCache().m_AllHeroList.size(), 10U);
        EXPECT_TRUE(rig.data.has("1_catchLoad.txt"));
        rig.start();
        EXPECT_EQ(engine::faults().count(), 0) << engine::faults().first();
    }
}

TEST(Durability, AFolderInTheDraftsPlaceIsSetAsideAndTheSaveGoesOn) {
    support::StateRig rig;
    rig.start();
    const std::string draft = GameDateManager::savePath() + ".new";
    rig.data.write("GameInfo.txt.new/kept.txt", "kept");
    playerCache().m_fCurGold = 4242;
    GameDateManager::Instance().Save();
    EXPECT_EQ(engine::faults().count(), 0) << engine::faults().first();
    EXPECT_EQ(rig.data.read("GameInfo.txt.new.damaged-1/kept.txt"), "kept");
    EXPECT_FALSE(engine::mayExist(draft));
    rig.start();
    EXPECT_EQ(playerCache().m_fCurGold, 4242);
}

/// No file of this process can grow past `room` bytes. The game itself must turn the signal that the system sends then
/// into a failed write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &m_normal);
        const rlimit cramped{room, m_normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &cramped);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_normal); }

private:
    rlimit m_normal{};
};

/// Root too must heed the modes of files and folders meanwhile: this thread lays down its powers over them.
class NoPowersOverFiles {
public:
    NoPowersOverFiles() {
        syscall(SYS_capget, &m_thisThread, m_normal.data());
        auto humble = m_normal;
        humble[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_thisThread, humble.data());
    }
    NoPowersOverFiles(const NoPowersOverFiles&) = delete;
    NoPowersOverFiles& operator=(const NoPowersOverFiles&) = delete;
    ~NoPowersOverFiles() { syscall(SYS_capset, &m_thisThread, m_normal.data()); }

private:
    __user_cap_header_struct m_thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_normal{};
};

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : m_folder(std::move(folder)) {
        chmod(m_folder.c_str(), S_IRUSR | S_IXUSR);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { chmod(m_folder.c_str(), S_IRWXU); }

private:
    std::string m_folder;
    NoPowersOverFiles m_humble;
};

// Without a copy of the save as it was read, the first save would write the mended state over the only one. Each save
// tries to keep the copy again, and the player is told while it cannot.
TEST(Durability, AMendedSaveThatCannotBeCopiedIsNotSavedOver) {
    support::StateRig rig;
    rig.start();
    const std::string path = GameDateManager::savePath();
    JsonSaver::writeDocument(path, support::StateRig::document().patch(mendableSaves().at(0).patch).dump());
    const std::string mended = engine::readWholeFile(path);
    testing::internal::CaptureStderr();
    {
        const ReadOnlyFolder readOnly(rig.data.path());
        rig.start();
        GameDateManager::Instance().AddDiamon(1);
        GameDateManager::Instance().Save();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("could not be kept as it was read"));
    EXPECT_THAT(mendedCopies(rig.data.path()), testing::IsEmpty());
    EXPECT_EQ(engine::readWholeFile(path), mended);
    EXPECT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::MendedCopyUnkept);

    // Once the folder takes files again, the next save keeps the copy first.
    GameDateManager::Instance().Save();
    const std::vector<std::string> copies = mendedCopies(rig.data.path());
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(engine::readWholeFile(rig.data.path() + "/" + copies.front()), mended);
    EXPECT_NE(engine::readWholeFile(path), mended);
    EXPECT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::None);
}

class DurabilityInPlay : public support::GameTest {
protected:
    /// Saves, quits and starts again while a `Trouble` lasts, and saves once more after it.
    template <class Trouble>
    void playThrough(const auto& how) {
        start({.statePatch = support::partyPatch({101}, {{"/m_playerStatue/m_iCurDiamond", 77}}), .allowFaults = true});
        const std::string path = GameDateManager::savePath();
        const std::string good = engine::readWholeFile(path);
        {
            const Trouble trouble(how);
            GameDateManager::Instance().AddDiamon(1);
            play("away 1\n wait 1");
            EXPECT_GT(engine::faults().count(), 0) << "the failure went unreported";
            start({.allowFaults = true});
            EXPECT_EQ(playerCache().m_iCurDiamond, 77);
        }
        EXPECT_EQ(engine::readWholeFile(path), good);
        EXPECT_FALSE(engine::mayExist(path + ".new"));

        GameDateManager::Instance().AddDiamon(2);
        start();
        EXPECT_EQ(playerCache().m_iCurDiamond, 79);
    }
};

TEST_F(DurabilityInPlay, AFileSizeLimitLeavesTheLastSave) {
    playThrough<FileSizeLimit>(0);
    playThrough<FileSizeLimit>(5000);
}

TEST_F(DurabilityInPlay, AReadOnlyFolderLeavesTheLastSave) {
    playThrough<ReadOnlyFolder>(dataFolder());
}

// The banner stands while the progress is not kept, names the cause, and goes once a save succeeds.
TEST_F(DurabilityInPlay, APlayerIsToldWhileTheSaveCannotBeWrittenAndWhy) {
    const auto expectTold = [this](SaveTrouble cause, const std::string& words) {
        GameDateManager::Instance().AddDiamon(1); // or the save would find its bytes on the disk already
        GameDateManager::Instance().Save();
        play("wait 0.1\n shown SaveTrouble/Banner\n expect SaveTrouble/Banner/Title Your progress is not being saved\n"
             "expect SaveTrouble/Banner/Text " +
             words);
        EXPECT_EQ(GameDateManager::Instance().saveTrouble(), cause);
        EXPECT_THAT(engine::device().progressNotKept, testing::HasSubstr("the last save failed"));
        // Quitting now would not save, and the dialog must not say that it will.
        showPanel(UIPanelID::ID_ExitPanel);
        play("wait 0.1\n expect EixtPanel/Window/Text Your progress is not being saved. Whatever you did since the "
             "last save that worked will be lost.\n expect EixtPanel/Window/ExitBtn Quit anyway");
        hidePanel(UIPanelID::ID_ExitPanel);
    };
    start({.statePatch = support::partyPatch({101}, {}), .allowFaults = true});
    play("hidden SaveTrouble/Banner");
    // A limit on the size of a file is not a full disk, and the banner must not say that it is.
    for (const rlim_t room : {0, 5000}) {
        const FileSizeLimit limit(room);
        expectTold(SaveTrouble::FileTooLarge, "The save is larger than the system lets a file of the game grow. The "
                                              "game tries again every two minutes.");
    }
    GameDateManager::Instance().Save();
    play("wait 0.1\n hidden SaveTrouble/Banner");
    EXPECT_EQ(engine::device().progressNotKept, "");
    {
        const ReadOnlyFolder folder(dataFolder());
        expectTold(SaveTrouble::FolderClosed,
                   "The game's folder does not let it write files. The game tries again every two minutes.");
    }
    GameDateManager::Instance().Save();
    play("wait 0.1\n hidden SaveTrouble/Banner");
    const std::string promise =
        "wait 0.1\n expect EixtPanel/Window/Text Your game will be saved, and your heroes will "
        "keep gathering gold while you are away.\n expect EixtPanel/Window/ExitBtn Save and quit";
    showPanel(UIPanelID::ID_ExitPanel);
    play(promise);
    // A save that fails while the dialog stands open takes back its promise, and one that works gives it again.
    {
        const ReadOnlyFolder folder(dataFolder());
        GameDateManager::Instance().AddDiamon(1);
        GameDateManager::Instance().Save();
        play(
            "wait 0.1\n expect EixtPanel/Window/Text Your progress is not being saved. Whatever you did since the last "
            "save that worked will be lost.\n expect EixtPanel/Window/ExitBtn Quit anyway");
    }
    GameDateManager::Instance().Save();
    play(promise);
}

/// The shown controls and texts outside the banner that lie under it, where they are not clipped away.
std::vector<std::string> coveredByBanner() {
    engine::Node& notice = playtest::shownElement("SaveTrouble");
    const engine::Box banner = engine::screenBox(notice.at("Banner"));
    std::vector<std::string> covered;
    for (engine::Node* node : playtest::shownElements()) {
        const std::string path = playtest::pathOf(*node);
        const auto* text = node->findComponent<engine::Text>();
        const bool matters = node->findComponent<engine::Control>() || (text && !text->plainText().empty());
        // The labels of the field follow the fighters, as the field does.
        if (!matters || path.starts_with("Canvas/SaveTrouble") || path.starts_with("Canvas/FieldLabels")) {
            continue;
        }
        const engine::Box seen = engine::screenBox(*node).intersection(engine::contextOf(*node).clip);
        if (!seen.empty() && !seen.intersection(banner).empty()) {
            covered.push_back(path);
        }
    }
    return covered;
}

// The banner stays up on every screen and over every dialog while saves fail, so it must cover none of their
// controls and counters.
TEST_F(DurabilityInPlay, TheBannerCoversNoControlAndNoCounterOnAnyScreen) {
    start({.statePatch = support::partyPatch({101}, {{"/m_playerStatue/m_fCurGold", 1e6}}), .allowFaults = true});
    const FileSizeLimit limit(0);
    GameDateManager::Instance().AddDiamon(1);
    GameDateManager::Instance().Save();
    play("wait 0.1\n shown SaveTrouble/Banner");
    EXPECT_THAT(coveredByBanner(), testing::IsEmpty()) << "the battle screen";

    play("tap GamePanel/GS_Fight/FightBtn\n wait 1");
    EXPECT_THAT(coveredByBanner(), testing::IsEmpty()) << "the fight bag";
    play("tap GamePanel/FightBag/ReturnBtn\n wait 1");

    for (const UIPanelID screen :
         {UIPanelID::ID_Store, UIPanelID::ID_HeroBook, UIPanelID::ID_MainPanel, UIPanelID::ID_Setting,
          UIPanelID::ID_Mission, UIPanelID::ID_AdvertisingPanel, UIPanelID::ID_ExitPanel, UIPanelID::ID_DeleteSavePanel,
          UIPanelID::ID_TipsPanel, UIPanelID::ID_GamesTipPanel}) {
        showPanel(screen);
        play("wait 1");
        EXPECT_THAT(coveredByBanner(), testing::IsEmpty()) << "panel " << static_cast<int>(screen);
        hidePanel(screen);
    }
}

// What may not be read stays, nothing is saved over it, and the player is told in their language.
TEST_F(DurabilityInPlay, ASaveThatMayNotBeReadStaysAndThePlayerIsTold) {
    const std::string path = dataFolder() + "/" + GameDateManager::m_DataFileName;
    start({.statePatch = support::partyPatch({101}, {{"/m_playerStatue/m_iCurDiamond", 77}})});
    stop();
    const std::string bytes = engine::readWholeFile(path);
    chmod(path.c_str(), 0);
    {
        const NoPowersOverFiles humble;
        for (const auto& [locale, title] :
             {std::pair{"en_US", "Your progress is not being saved"}, std::pair{"zh_CN", "你的进度没有被保存"}}) {
            SCOPED_TRACE(locale);
            start({.locale = locale, .allowFaults = true});
            play(fmt::format("away 1\n wait 1\n shown SaveTrouble/Banner\n expect SaveTrouble/Banner/Title {}", title));
            EXPECT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::Unreadable);
            EXPECT_THAT(engine::device().progressNotKept, testing::HasSubstr("could not be read"));
            stop();
        }
    }
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
    EXPECT_EQ(engine::readWholeFile(path), bytes);
    EXPECT_FALSE(engine::mayExist(path + ".damaged-1"));

    // The game that the player deletes is the new one: the save that it could not read is set aside, not lost.
    chmod(path.c_str(), 0);
    {
        const NoPowersOverFiles humble;
        start({.allowFaults = true});
        // What the settings' button to delete the save calls, past the new game's guide.
        GameDateManager::Instance().DelectSaveInfo();
        play("wait 5\n until Guide/Step/GuideBtn");
        stop();
    }
    chmod((path + ".damaged-1").c_str(), S_IRUSR | S_IWUSR);
    EXPECT_EQ(engine::readWholeFile(path + ".damaged-1"), bytes);
    EXPECT_NE(engine::readWholeFile(path), bytes);
}

// A damaged save that the folder would not let the game move aside is still set aside, never removed, when the player
// deletes their save: at once if the folder takes it by then, and not at all while it does not.
TEST_F(DurabilityInPlay, DeletingADamagedSaveThatStayedSetsItAside) {
    const std::string path = dataFolder() + "/" + GameDateManager::m_DataFileName;
    start({.statePatch = support::partyPatch({101}, {})});
    stop();
    std::ofstream(path) << "damaged";
    {
        const ReadOnlyFolder closed(dataFolder());
        start({.allowFaults = true});
        ASSERT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::NotSetAside);
        EXPECT_ANY_THROW(GameDateManager::Instance().DelectSaveInfo());
        EXPECT_EQ(engine::readWholeFile(path), "damaged");
    }
    GameDateManager::Instance().DelectSaveInfo();
    play("wait 5\n until Guide/Step/GuideBtn");
    stop();
    EXPECT_EQ(engine::readWholeFile(path + ".damaged-1"), "damaged");
    EXPECT_NE(engine::readWholeFile(path), "damaged");
}

// After a start that could not take the save as it was, the window says once, in the player's language, what became
// of it and names the file that holds it as it was.
TEST_F(DurabilityInPlay, ThePlayerIsToldOnceWhatBecameOfTheSave) {
    struct Case {
        const char* what;
        std::function<void(const std::string& save)> plant;
        /// With {0} for the file that holds the old save.
        const char* told;
        std::string keptAs = "GameInfo.txt.damaged-1";
        const char* locale = "en_US";
    };
    const auto mended = mendableSaves().at(0).patch.dump();
    const Case cases[] = {
        {"a damaged file", [](const std::string& save) { std::ofstream(save) << "damaged"; },
         "Your save was damaged, so a new game has begun. The old save is kept in the game's folder as {0}."},
        {"a damaged file, in Chinese", [](const std::string& save) { std::ofstream(save) << "damaged"; },
         "你的存档已损坏，因此开始了新游戏。旧存档以 {0} 的名字保留在游戏的文件夹中。", "GameInfo.txt.damaged-1",
         "zh_CN"},
        {"a link that leads nowhere", [](const std::string& save) { std::filesystem::create_symlink("nowhere", save); },
         "Your save was a link that leads to no file, so a new game has begun. The link is kept in the game's "
         "folder as {0}."},
        {"a file too large",
         [](const std::string& save) {
             std::ofstream(save) << "large";
             std::filesystem::resize_file(save, engine::kLargestFile + 1);
         },
         "Your save was larger than the game can read, so a new game has begun. The old save is kept in the game's "
         "folder as {0}."},
        {"a file that the game may not read",
         [](const std::string& save) {
             std::ofstream(save) << "private";
             chmod(save.c_str(), 0);
         },
         "The game may not read your save, so a new game has begun, and nothing is saved over the old one. It stays "
         "in the game's folder as {0}.",
         "GameInfo.txt"},
        {"a mended save", [](const std::string&) {},
         "Your save held things that this version of the game does not know, and they were left out. The save as it "
         "was is kept in the game's folder as {0}.",
         ""},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.what);
        const std::string save = dataFolder() + "/" + GameDateManager::m_DataFileName;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
            std::filesystem::remove_all(entry.path());
        }
        {
            const NoPowersOverFiles humble;
            if (fixture.keptAs.empty()) {
                start({.statePatch = mended, .allowFaults = true});
            } else {
                fixture.plant(save);
                start({.locale = fixture.locale, .allowFaults = true});
            }
            const std::string keptAs = fixture.keptAs.empty() ? mendedCopies(dataFolder()).at(0) : fixture.keptAs;
            play("wait 0.1\n shown SaveTrouble/Fate/Window\n expect SaveTrouble/Fate/Window/Text " +
                 filledIn(fixture.told, "{0}", keptAs) + "\n tap SaveTrouble/Fate/Window/ConfirmBtn\n wait 0.1\n" +
                 "hidden SaveTrouble/Fate");
            // A save that stays where it is is told of at each start; one set aside or mended only once.
            if (keptAs != GameDateManager::m_DataFileName) {
                start({.locale = fixture.locale, .allowFaults = true});
                play("wait 0.1\n hidden SaveTrouble/Fate");
            }
            stop();
        }
        chmod(save.c_str(), S_IRUSR | S_IWUSR);
    }
}

// Whatever a load mends, play writes it back, and the next start must take that save as its own.
TEST_F(DurabilityInPlay, WhatALoadMendsIsSavedSoThatTheNextStartTakesIt) {
    for (const MendableSave& fixture : mendableSaves()) {
        SCOPED_TRACE(fixture.what);
        const auto copiesBefore = static_cast<int>(mendedCopies(dataFolder()).size());
        start({.statePatch = fixture.patch.dump()});
        play("autoplay 20");
        stop();

        start();
        // Loading writes nothing, so the file is still what the last run wrote.
        const auto saved = nlohmann::json::parse(JsonSaver::readDocument(GameDateManager::savePath()));
        EXPECT_FALSE(engine::mayExist(GameDateManager::savePath() + ".damaged-1"));
        // What the game wrote itself needs no mend, so the first load's copy is the only one.
        EXPECT_EQ(std::ssize(mendedCopies(dataFolder())), std::min(copiesBefore + 1, kMendedCopiesKept));
        const PlayerCache& state = playerCache();
        EXPECT_EQ(state.m_FightHeroIndexList, saved.at("m_FightHeroIndexList").get<std::vector<int>>());
        EXPECT_EQ(std::ranges::count_if(state.m_AllHeroList, [](const auto& hero) { return hero->isInParty(); }),
                  std::ssize(state.m_FightHeroIndexList));
        EXPECT_EQ(state.m_iCurLevel, saved.at("/m_playerStatue/m_iCurLevel"_json_pointer));
    }
}

// The fight runs what the heroes' slots say, so a halidom that the load drops must take its slot with it.
TEST_F(DurabilityInPlay, AHalidomThatTheLoadDropsNoLongerRunsOnTheField) {
    const auto fixtures = mendableSaves();
    start({.statePatch = std::ranges::find(fixtures, "unknown dressed halidoms", &MendableSave::what)->patch.dump()});
    play("wait 1");
    for (const int id : {101, 102}) {
        std::vector<int> running;
        for (const SkillCfgData& skill : HeroManager::Instance().GetUsingHeroByID(id)->m_Holy->m_UpdateSkills) {
            running.push_back(skill.m_iSkillID);
        }
        EXPECT_EQ(running, std::vector<int>{50003}) << id;
    }
}

} // namespace
} // namespace game
