#include "desktop/data_folder.h"
#include "desktop/settings.h"
#include "engine/resources/content_error.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>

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
    const auto overlaid = [&](const std::string& text) {
        std::ofstream(folder.path() + "/mine.json") << text;
        return desktop::readSettings(folder.path(), folder.path() + "/mine.json");
    };
    EXPECT_EQ(overlaid(R"({"login": {"user": "me"}, "list": [3]})"),
              R"({"a":1,"list":[3],"login":{"password":"p","user":"me"}})");

    const std::pair<std::string, std::string> broken[] = {{"{\n\n\"key\": \"secret\n}", "mine.json:3: syntax error"},
                                                          {"[\"secret\"]", "must be a JSON object"},
                                                          {"", "mine.json:1:"}};
    for (const auto& test : broken) {
        EXPECT_THAT([&] { overlaid(test.first); },
                    ThrowsMessage<engine::ContentError>(AllOf(HasSubstr(test.second), Not(HasSubstr("secret")))));
    }
    EXPECT_THROW(desktop::readSettings(folder.path(), folder.path() + "/absent.json"), engine::ContentError);
}

TEST(DataFolder, HasOneOwnerAtATime) {
    const playtest::TemporaryFolder parent;
    const std::string folder = parent.path() + "/not/yet/there";
    {
        const desktop::DataFolderLock first(folder);
        EXPECT_THAT([&] { desktop::DataFolderLock second(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(desktop::DataFolderLock{folder});
}

} // namespace
