/*
 * Tests set files aside and create new ones in a temporary folder of their own, then check that no
 * content was lost or replaced and that the folder was opened, as a flush to disk needs. One test
 * races a second thread for the very name that a set-aside wants, handing rounds back and forth
 * through atomic counters. The others count openings of the folder with inotify around a single
 * call.
 */
#include "engine/base/durable_file.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;

class DurableFile : public testing::Test {
protected:
    DurableFile() {
        std::string name = (fs::temp_directory_path() / "durable-XXXXXX").string();
        // The call writes the chosen letters over the X's in place, so it needs a mutable string,
        // and it creates the folder as well.
        m_folder = mkdtemp(name.data());
    }
    ~DurableFile() override { fs::remove_all(m_folder); }

    std::string path(std::string_view name) const { return m_folder + "/" + std::string(name); }
    static void write(const std::string& file, std::string_view content) { std::ofstream(file) << content; }

    std::string m_folder;
};

/// Counts the times that the folder itself was opened, as flushing it to disk does, while `work` runs.
int folderOpenings(const std::string& folder, const auto& work) {
    // Without the non-blocking flag the last read would wait forever for another event; with it
    // the read fails once the queue is empty, which ends the loop below.
    const int watch = inotify_init1(IN_NONBLOCK);
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_OPEN), 0);
    work();
    int openings = 0;
    std::array<char, 4096> events{};
    for (ssize_t size = 0; (size = read(watch, events.data(), events.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            // An event for the watched folder itself carries no name, so its length is 0. Opening
            // a file or a subfolder inside gives an event with a name, which is not counted.
            openings += (event->mask & IN_ISDIR) != 0 && event->len == 0 ? 1 : 0;
            // Records vary in size: the name that follows the fixed part takes up as many bytes as
            // the event says.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return openings;
}

// Another program may put a file beside the save at any moment: it must never be lost to a set-aside.
TEST_F(DurableFile, SettingAsideNeverReplacesAFileThatComesMeanwhile) {
    constexpr int kRounds = 100;
    // The handshake of the two threads: the main thread raises ready to open a round, and the
    // planter raises plantedIn once it is done with that round. Neither goes on before the other
    // has caught up.
    std::atomic<int> ready = 0;
    std::atomic<int> planted = 0;
    std::atomic<int> plantedIn = 0;
    std::thread planter([&] {
        std::mt19937 chance(std::random_device{}());
        for (int round = 1; round <= kRounds; ++round) {
            while (ready < round) {
            }
            // Somewhere in the moments while the set-aside looks for a free name and takes it.
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::nanoseconds(round % 2 == 0 ? 0 : chance() % 30'000);
            // Spinning keeps to the delay of under 30 microseconds, which a sleep could overshoot
            // by far. Even rounds have no delay at all.
            while (std::chrono::steady_clock::now() < until) {
            }
            // O_EXCL makes the planter fail when the name is taken, so it can't overwrite a file
            // that was set aside first. Only plants that succeed are counted.
            const int plant = open(path(fmt::format("save-{}.damaged-1", round)).c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (plant >= 0) {
                EXPECT_EQ(::write(plant, "planted", 7), 7);
                close(plant);
                ++planted;
            }
            // Stored last, after the content is written and counted, so that the main thread can't
            // start the next round or the final count too early.
            plantedIn = round;
        }
    });
    for (int round = 1; round <= kRounds; ++round) {
        const std::string file = path(fmt::format("save-{}", round));
        write(file, "mine");
        // Whether the planter wins a race is up to the scheduler, so some names are surely taken beforehand.
        if (round % 5 == 0) {
            // Written before the round opens, so the planter's own attempt at this name fails and
            // the set-aside has to find another one.
            write(file + ".damaged-1", "planted");
            ++planted;
        }
        ready = round;
        engine::setFileAside(file);
        while (plantedIn < round) {
        }
    }
    planter.join();

    int mine = 0;
    int plants = 0;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        const std::string content = engine::readWholeFile(entry.path());
        mine += content == "mine" ? 1 : 0;
        plants += content == "planted" ? 1 : 0;
    }
    // Had a set-aside replaced a plant, the count of plants would fall short; had a save been
    // lost, the count of saves would.
    EXPECT_EQ(mine, kRounds);
    EXPECT_EQ(plants, planted);
}

TEST_F(DurableFile, ASetAsideIsFlushedInTheFolderEvenOfARelativeName) {
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. It is changed so that the relative name
    // leads into the watched folder, and restored at the end for the tests that follow.
    fs::current_path(m_folder);
    for (const std::string& file : {path("absolute"), std::string("relative")}) {
        SCOPED_TRACE(file);
        write(file, "kept");
        std::string aside;
        EXPECT_GE(folderOpenings(m_folder, [&] { aside = engine::setFileAside(file); }), 1);
        EXPECT_EQ(aside, file + ".damaged-1");
        EXPECT_EQ(engine::readWholeFile(aside), "kept");
        EXPECT_FALSE(engine::mayExist(file));
    }
    fs::current_path(before);
}

TEST_F(DurableFile, ANewFileNeverTakesTheNameOfAnother) {
    const std::string file = path("copy");
    // The lambdas capture nothing, which lets them turn into plain function pointers; they can
    // still call write because it is static.
    const std::pair<const char*, void (*)(const std::string&)> taken[] = {
        {"a file", [](const std::string& name) { write(name, "other"); }},
        {"a link that leads nowhere", [](const std::string& name) { fs::create_symlink("nowhere/at-all", name); }},
        {"a folder", [](const std::string& name) { fs::create_directory(name); }},
    };
    for (const auto& [what, plant] : taken) {
        SCOPED_TRACE(what);
        fs::remove_all(file);
        plant(file);
        // Taken without following links, so a link that leads nowhere counts as a link and not as
        // a missing file.
        const fs::file_type planted = fs::symlink_status(file).type();
        EXPECT_FALSE(engine::createNewFile(file, "new"));
        EXPECT_EQ(fs::symlink_status(file).type(), planted);
        if (planted == fs::file_type::regular) {
            EXPECT_EQ(engine::readWholeFile(file), "other");
        }
        // The link's target must not come into being either, which would show that the name had
        // been followed.
        EXPECT_FALSE(engine::mayExist(m_folder + "/nowhere"));
    }

    // The folder planted by the last case still holds the name. With it gone, the same call must
    // succeed, which shows that the refusals above came from the taken name.
    fs::remove_all(file);
    EXPECT_GE(folderOpenings(m_folder, [&] { EXPECT_TRUE(engine::createNewFile(file, "new")); }), 1);
    EXPECT_EQ(engine::readWholeFile(file), "new");
}

} // namespace
