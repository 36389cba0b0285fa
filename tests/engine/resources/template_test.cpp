/*
 * Tests write small content files to a temporary folder, instantiate templates that use them, and
 * look at the resulting nodes, the error messages or the texts found. The world reads from the
 * content subfolder, so a file written beside it lies outside its reach.
 */
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/resources/content_error.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

struct Templates : testing::Test {
    // The process id keeps test runs at the same time apart. This member must stay above the
    // world, which is built from it.
    std::string folder = testing::TempDir() + "templates_" + std::to_string(getpid());
    World running{{.contentFolder = folder + "/content"}};

    void SetUp() override { std::filesystem::create_directories(folder + "/content/styles"); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void write(const std::string& file, const std::string& text) { std::ofstream(folder + "/" + file) << text; }
};

TEST_F(Templates, IncludesStylesParametersAndOverridesCombine) {
    write(
        "content/styles/s.xml",
        R"(<Styles><Style name="Loud"><Params level="1"/><AudioSource volume="$level" loop="true"/></Style></Styles>)");
    // The loop counter runs from 1 for two rounds, which gives Horn1 at x 1 and Horn2 at x 2.
    write("content/Band.xml", R"(<Node><Params level="0.5"/>
        <Repeat count="2" from="1"><Node name="Horn$i" style="Loud" level="$level" position="$i 0 0"/></Repeat></Node>)");
    Node& copy = instantiate(parseTemplate(R"(<Node include="Band" level="0.25">
        <Override path="Horn2" tag="Solo"><AudioSource volume="0.75"/></Override><Node name="Drum"/></Node>)"));

    // The level passes down through three places: the include's 0.25 replaces the band's default
    // of 0.5, the horn hands it to its style, and there it replaces the default of 1.
    EXPECT_EQ(copy.get<AudioSource>("Horn1").volume(), 0.25f);
    EXPECT_EQ(running.tagged("Solo").get<AudioSource>().volume(), 0.75f);
    // The override sets only the volume, so the loop flag from the style has to survive it.
    EXPECT_TRUE(copy.get<AudioSource>("Horn2").loop());
    EXPECT_EQ(copy.at("Horn2").position().x, 2);
    // Children written inside an including node come after those of the included template: the two
    // horns take places 0 and 1.
    EXPECT_EQ(copy.child(2).name(), "Drum");
}

TEST_F(Templates, MistakesNameFileLineAndCause) {
    // The file exists for the case of a template that includes itself; its error names this file
    // and not the one that started the include.
    write("content/Loop.xml", R"(<Node include="Loop"/>)");
    const std::pair<std::string, std::string> cases[] = {
        {"<Node>\n<Nonsense/></Node>", "t.xml:2: <Nonsense> is an unknown component"},
        {"<Node>\n\n<AudioSource pitch='2'/></Node>", "t.xml:3: <AudioSource> pitch=\"2\" is an unknown attribute"},
        {"<Node><AudioSource volume='1,5'/></Node>", "t.xml:1: <AudioSource> volume=\"1,5\" is no number"},
        {"<Node colour='red'/>", "t.xml:1: <Node> colour=\"red\" is an unknown attribute"},
        {"<Node name='$who'/>", "t.xml:1: there is no parameter \"who\""},
        {"<Node>\n<Override path='X'/></Node>", "t.xml:2: <Override> path=\"X\" names no node"},
        {"<Node include='Loop'/>", "Loop.xml:1: a template includes itself"},
        {"<Node>\n<Node>\n</Other>", "t.xml:3: "},
    };
    for (const auto& example : cases) {
        // Only the start of a message is compared. The case of the mismatched closing tag thus
        // pins down just the file and line and leaves the wording open.
        EXPECT_THAT([&] { instantiate(parseTemplate(example.first, "t.xml")); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(example.second)));
    }
}

TEST_F(Templates, NoPathLeavesTheContentFolder) {
    write("secret.txt", "outside");
    write("content/open.txt", "inside");
    // Shows that the lookup works and adds the extension itself, so the failures below don't come
    // from a wrongly written name.
    EXPECT_EQ(resources().findText("open"), "inside");
    EXPECT_FALSE(resources().findText("../secret"));
    // This path enters a folder that exists and then climbs two levels, so a check of its
    // beginning alone would not catch it.
    EXPECT_FALSE(resources().findText("styles/../../secret"));
    EXPECT_FALSE(resources().findText("/open"));
}

} // namespace
} // namespace engine
