/*
 * Checks how text is prepared for the screen: short forms of big numbers, style tags, and labels
 * with links and inline pictures. The first two are tested as plain string functions. The label
 * needs a world, a canvas and the shipped content, and is tested by simulated taps and by the
 * image nodes under it.
 */
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/frame/text/big_number.h"
#include "game/frame/text/link_image_text.h"
#include "game/frame/text/rich_text.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>

#include <limits>

namespace game {
namespace {

TEST(BigNumber, CutsDigitsAndAddsASuffix) {
    struct Case {
        float amount;
        const char* three;
        const char* five;
    };
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Digits beyond three or five are cut, not rounded: 1239 becomes 1.23K and 999999 becomes
    // 999K. Suffixes go up in factors of 1000, so 3e38 is 300 times 1e36, written HH. A small
    // amount such as 0.3 shows as 1, infinity as the largest float, and what is not a number as 0.
    for (const Case& c : std::initializer_list<Case>{
             {0, "0", "0"},
             {0.3f, "1", "1"},
             {2.5f, "2.5", "2.5"},
             {1.25f, "1.25", "1.2500"},
             {12.5f, "12.5", "12.500"},
             {123.4f, "123", "123.40"},
             {999, "999", "999"},
             {1000, "1.00K", "1.0000K"},
             {1239, "1.23K", "1.2390K"},
             {12345, "12.3K", "12.345K"},
             {999999, "999K", "999.99K"},
             {1234567, "1.23M", "1.2345M"},
             {2e15f, "2.00AA", "2.0000AA"},
             {3e38f, "300HH", "300.00HH"},
             {-1500, "-1.50K", "-1.5000K"},
             {kInfinity, "340HH", "340.28HH"},
             {-kInfinity, "-340HH", "-340.28HH"},
             {std::numeric_limits<float>::quiet_NaN(), "0", "0"},
         }) {
        EXPECT_EQ(Util::StringSimple(c.amount), c.three) << c.amount;
        EXPECT_EQ(Util::FiveStringSimple(c.amount), c.five) << c.amount;
    }
}

TEST(RichText, WrapsTheFirstPairInnermost) {
    EXPECT_EQ(RichText::Create("x", {RichText::Yellow, RichText::Blod}), "<b><color=#ffea04ff>x</color></b>");
    // A negative size is raised to 1.
    EXPECT_EQ(RichText::Create("x", {RichText::Size(-5)}), "<size=1>x</size>");
    EXPECT_EQ(RichText::Create("x", {}), "x");
}

class LinkImageTextTest : public testing::Test {
protected:
    int shownPictures() const {
        // Spare pictures stay under the label and are merely disabled, so counting the children
        // would give too many.
        const auto images = label.node().allInChildren<engine::Image>();
        return static_cast<int>(std::ranges::count_if(images, [](auto* image) { return image->enabled(); }));
    }

    // Has to be declared before the label, which is created in this world.
    engine::World world{{.contentFolder = support::shippedContentFolder()}};
    LinkImageText& label = engine::instantiate(engine::parseTemplate(R"(
        <Node><Canvas/><Node name="Label"><Rect size="400 600"/><LinkImageText size="40" align="top-left"/></Node></Node>
    )"))
                               .get<LinkImageText>("Label");
};

TEST_F(LinkImageTextTest, ATapOnAnyLineOfALinkReportsItsName) {
    label.setText("<a href=one>A</a> or <a href=long>a link that is far too long for one line</a>");
    std::vector<std::string> tapped;
    label.onHrefClick.add(&label, [&](const std::string& name) { tapped.push_back(name); });

    for (const auto& link : label.links()) {
        // A link has one box for each line it covers. In a label 400 wide the second link runs
        // over three lines, hence long three times below.
        for (const engine::Box& box : label.boxesOf(link.startIndex, link.endIndex)) {
            label.onPointerClick({.position = engine::localToScreen(label.node(), box.centre())});
        }
    }
    // This point lies well below the text, so the tap must report nothing.
    label.onPointerClick({.position = engine::localToScreen(label.node(), {0, -290})});

    EXPECT_EQ(label.plainText(), "A or a link that is far too long for one line");
    EXPECT_THAT(tapped, testing::ElementsAre("one", "long", "long", "long"));
}

TEST_F(LinkImageTextTest, ReusesItsPicturesAndKeepsThemInsideTheContent) {
    const std::string coin = "<quad name=ui/icons/gold size=40 width=1 />";
    label.setText(coin + coin + coin);
    world.step(0.02);
    EXPECT_EQ(shownPictures(), 3);
    EXPECT_LT(label.node().child(0).position().x, label.node().child(1).position().x);

    const std::string outside = support::shippedContentFolder() + "/ui/icons/gold";
    // Neither name is a plain path inside the content folder, so both are refused: the picture is
    // shown but gets no sprite. The other two pictures stay as disabled children.
    for (const std::string& name : {std::string("../content/ui/icons/gold"), outside}) {
        label.setText("<quad name=" + name + " size=40 width=1 />");
        world.step(0.02);
        EXPECT_EQ(label.node().childCount(), 3);
        EXPECT_EQ(shownPictures(), 1);
        EXPECT_FALSE(label.node().child(0).get<engine::Image>().sprite()) << name;
    }
}

} // namespace
} // namespace game
