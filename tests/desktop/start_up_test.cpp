/*
 * Checks how two settings files are merged or refused and how a data folder is locked, all against
 * real files in a temporary folder. Each settings test writes a base settings.json once, then
 * replaces mine.json before a read, so every result depends on what was written last. Refusals are
 * checked by the exception's type and part of its text.
 */
#include "desktop/data_folder.h"
#include "desktop/settings.h"
#include "engine/resources/content_error.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, AFilesKeysAreLaidOverTheBuildsAndErrorsNeverQuoteIt) {
    const playtest::TemporaryFolder folder;
    std::ofstream(folder.path() + "/settings.json")
        << R"({"a": 1, "login": {"user": "u", "password": "p"}, "list": [1, 2]})";
    // The unnamed stream closes at the end of its statement, so the text is on disk before
    // readSettings opens the file.
    const auto overlaid = [&](const std::string& text) {
        std::ofstream(folder.path() + "/mine.json") << text;
        return desktop::readSettings(folder.path(), folder.path() + "/mine.json");
    };
    // Objects merge key by key, so login keeps its password while user is replaced and a is added.
    // A list is replaced whole: [1, 2] becomes [3], not [3, 2].
    const desktop::Settings settings = overlaid("{\"login\": {\"user\": \"me\", \"a\": 0},\n \"list\": [3]}");
    EXPECT_EQ(settings.json, R"({"a":1,"list":[3],"login":{"a":0,"password":"p","user":"me"}})");
    const auto placeOf = [&](const std::string& key) {
        const engine::SettingPlace& place = settings.places.at(key);
        return std::filesystem::path(place.file).filename().string() + ":" + std::to_string(place.line);
    };
    EXPECT_EQ(placeOf("a"), "settings.json:1");
    EXPECT_EQ(placeOf("list"), "mine.json:2");
    EXPECT_EQ(settings.places.count("user"), 0);

    const std::pair<std::string, std::string> broken[] = {{"{\n\n\"key\": \"secret\n}", "mine.json:3: syntax error"},
                                                          {"[\"secret\"]", "must be a JSON object"},
                                                          {"", "mine.json:1:"}};
    for (const auto& test : broken) {
        EXPECT_THAT([&] { overlaid(test.first); },
                    ThrowsMessage<engine::ContentError>(AllOf(HasSubstr(test.second), Not(HasSubstr("secret")))));
    }
    EXPECT_THROW(desktop::readSettings(folder.path(), folder.path() + "/absent.json"), engine::ContentError);
}

TEST(Settings, WhatNoProgramCouldReadIsRefusedWithItsPlace) {
    const playtest::TemporaryFolder folder;
    std::ofstream(folder.path() + "/settings.json") << R"({"list": [], "deep": {"a": 1}})";
    const std::string mine = folder.path() + "/mine.json";
    const auto deeply = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // The 65 lists are one level past the limit, and 1e400 is beyond the largest double, about
    // 1.8e308.
    const std::pair<std::string, std::string> refused[] = {
        {"{\"a\": 1,\n \"list\": " + deeply(100'000) + "}", "mine.json:2: list is nested deeper than 64 levels"},
        {deeply(65), "mine.json:1: the file is nested deeper than 64 levels"},
        {"{\"a\": 1,\n \"list\": [{\"port\": 1e400}]}", "mine.json:2: number overflow"},
    };
    for (const auto& [text, message] : refused) {
        std::ofstream(mine) << text;
        EXPECT_THAT([&] { desktop::readSettings(folder.path(), mine); },
                    ThrowsMessage<engine::ContentError>(HasSubstr(message)));
    }
    // This device never ends, so the size limit has to stop the reading itself.
    EXPECT_THAT([&] { desktop::readSettings(folder.path(), "/dev/zero"); },
                ThrowsMessage<engine::ContentError>(HasSubstr("/dev/zero: is larger than 16 MiB")));
    // A pipe that nothing writes to reads as empty, rather than waiting.
    std::filesystem::remove(mine);
    // mkfifo fails if the path exists, hence the removal before it. The pipe is removed in turn
    // before the next write, which would otherwise wait for a reader.
    ASSERT_EQ(mkfifo(mine.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_THAT([&] { desktop::readSettings(folder.path(), mine); },
                ThrowsMessage<engine::ContentError>(HasSubstr("mine.json:1: syntax error")));

    // A list may become an object, for the setting's own reader to refuse.
    std::filesystem::remove(mine);
    std::ofstream(mine) << R"({"list": {"host": "a"}, "deep": [2]})";
    EXPECT_EQ(desktop::readSettings(folder.path(), mine).json, R"({"deep":[2],"list":{"host":"a"}})");
    // The object around the 63 lists is a level too, which makes exactly the 64 allowed.
    std::ofstream(mine) << "{\"list\": " + deeply(63) + "}";
    EXPECT_NO_THROW(desktop::readSettings(folder.path(), mine));
}

TEST(DataFolder, HasOneOwnerAtATime) {
    const playtest::TemporaryFolder parent;
    const std::string folder = parent.path() + "/not/yet/there";
    {
        const desktop::DataFolderLock first(folder);
        // Both locks are in one process, so the refusal must not depend on the owners being
        // different processes.
        EXPECT_THAT([&] { desktop::DataFolderLock second(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The block above has destroyed the first lock, so the folder can be taken again.
    EXPECT_NO_THROW(desktop::DataFolderLock{folder});
}

} // namespace
