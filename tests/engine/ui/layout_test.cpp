/*
 * Checks where rectangles, columns, grids and scrolled lists end up, in exact screen numbers. The
 * screen is 1080 by 1920 with y growing upwards from the bottom left, so an unanchored box is
 * centred on (540, 960). Each test shows a tree, changes it or moves a finger, and compares boxes
 * or the scroll progress, which runs from 0 at the start of the content to 1 at its end.
 */
#include "ui_rig.h"

#include "engine/resources/content_error.h"

namespace engine {
namespace {

using RectTest = UiTest;
using LayoutTest = UiTest;
using ScrollViewTest = UiTest;

TEST_F(RectTest, AnchorsPlaceTheSamePointOfTheRectangle) {
    // The anchor names a point of the parent and the same point of the rectangle. For "top" at 0
    // -100 with size 300 96, the top edge lies at 1920 - 100 = 1820 and the bottom at 1820 - 96 =
    // 1724. The pivot in the third case does not shift the box. Four margins read left, top,
    // right, bottom.
    const std::pair<std::string, Box> cases[] = {
        {R"(size="200 100")", {{440, 910}, {640, 1010}}},
        {R"(anchor="top" at="0 -100" size="300 96")", {{390, 1724}, {690, 1820}}},
        {R"(anchor="bottom-right" at="-20 20" size="100" pivot="0 1")", {{960, 20}, {1060, 120}}},
        {R"(anchor="fill" margin="10 20 30 40")", {{10, 40}, {1050, 1900}}},
        {R"(anchor="fill-bottom" size="200" margin="50 0" at="0 10")", {{50, 10}, {1030, 210}}},
        {"", kScreenBox},
    };
    for (const auto& [attributes, box] : cases) {
        show("<Node name='A'><Rect " + attributes + "/><Node name='Plain'/></Node>");
        EXPECT_EQ(boxOf("A"), box) << attributes;
        // A node without a Rect takes the box of its parent.
        EXPECT_EQ(boxOf("A/Plain"), box) << attributes;
    }
    EXPECT_THROW(show("<Node><Rect anchor='middle'/></Node>"), ContentError);
}

TEST_F(RectTest, FollowsItsNodeAndKeepsTheNewOffsetWhenTheParentGrows) {
    show("<Node name='A'><Rect size='400'/><Node name='B'><Rect anchor='right' size='100'/></Node></Node>");
    EXPECT_EQ(at("A/B").position(), glm::vec3(690, 960, 0));

    // B's right edge moves to 650, which is 90 left of A's edge at 740. That offset is kept: once
    // A is 600 wide its edge is at 840, so B's centre is 840 - 90 - 50 = 700. No step is needed
    // before reading it.
    at("A/B").setPosition({600, 1000, 0});
    EXPECT_EQ(boxOf("A/B"), (Box{{550, 950}, {650, 1050}}));
    get<Rect>("A").setSize({600, 400});
    EXPECT_EQ(at("A/B").position(), glm::vec3(700, 1000, 0));

    at("A").setLocalScale(2);
    EXPECT_EQ(boxOf("A/B").size(), glm::vec2(200));
    // A's scale of 2 puts B's centre at (860, 1040). The point is 20 screen units to its right,
    // which is 10 in B's own units.
    EXPECT_EQ(screenToLocal(at("A/B"), {880, 1040}), glm::vec2(10, 0));
}

TEST_F(RectTest, ACopyMadeWithoutAParentAnchorsInTheOneItGets) {
    show("<Node name='A'><Rect size='400'/></Node>");
    // The copy has no parent to anchor in when it is made, so its place can only be worked out
    // after `setParent`.
    Node& copy = instantiate(parseTemplate("<Node><Rect anchor='top-left' size='100'/></Node>"));
    copy.setParent(&at("A"), Keep::LocalPose);
    EXPECT_EQ(screenBox(copy), (Box{{340, 1060}, {440, 1160}}));
}

TEST_F(LayoutTest, AColumnSkipsHiddenChildrenAndGrowsAwayFromItsAnchor) {
    show(R"(<Node name="L"><Rect anchor="top" size="300 10"/><Column spacing="10" padding="5" fit="true"/>
              <Node name="A"><Rect size="100 50"/></Node>
              <Node name="Free"><Rect size="20" layout="false"/></Node>
              <Node name="B"><Rect size="200 70"/></Node></Node>)");
    // The height is fitted as 5 + 50 + 10 + 70 + 5 = 140 and replaces the 10 in the template. The
    // top edge stays at 1920, so the column grows downwards.
    EXPECT_EQ(boxOf("L"), (Box{{390, 1780}, {690, 1920}}));
    EXPECT_EQ(boxOf("L/B"), (Box{{440, 1785}, {640, 1855}}));

    at("L/A").setActive(false);
    step();
    // Without A its spacing goes too: 5 + 70 + 5 = 80. Free takes no part in the column and stays
    // centred in it.
    EXPECT_EQ(boxOf("L"), (Box{{390, 1840}, {690, 1920}}));
    EXPECT_EQ(boxOf("L/B").max.y, 1915);
    EXPECT_EQ(boxOf("L/Free").centre(), boxOf("L").centre());
}

TEST_F(LayoutTest, AGridFillsAsManyColumnsAsFit) {
    show(
        R"(<Node name="G"><Rect anchor="bottom-left" size="350 500"/><Grid cell="100 80" spacing="10" align="top-left"/>
              <Repeat count="4"><Node name="C$i"><Rect size="5"/></Node></Repeat></Node>)");
    // Three cells and two gaps take 320 of the 350; a fourth would need 430. C3 therefore opens
    // the second row, whose top is 500 - 80 - 10 = 410. The cell's size overrides the child's own
    // 5.
    EXPECT_EQ(boxOf("G/C2"), (Box{{220, 420}, {320, 500}}));
    EXPECT_EQ(boxOf("G/C3"), (Box{{0, 330}, {100, 410}}));
}

// 400 high, with ten buttons of 100: it scrolls by 600.
const std::string kList = R"(<Node name="List"><Rect size="400"/><ScrollView/>
    <Node name="In"><Rect anchor="fill-top"/><Column fit="true"/>
      <Repeat count="10"><Node name="B$i"><Rect size="400 100"/><Image/><Button/></Node></Repeat></Node></Node>)";

TEST_F(ScrollViewTest, ClipsTapsAndADragIsNoClick) {
    show(kList);
    listenTo("List/In/B1", "1");
    listenTo("List/In/B5", "5");
    // B5 starts at 560 to 660, below the list's lower edge at 760, so the tap falls on a clipped
    // part.
    tap("List/In/B5");
    EXPECT_EQ(heard, "");

    press({540, 1000});
    move({540, 1150});
    // Resting for a second takes the speed out of the finger, so the lift throws nothing. The drag
    // of 150 out of 600 gives 0.25. B1 has moved along and is still under the finger, yet is not
    // clicked.
    step(60);
    lift({540, 1150});
    step(60);
    EXPECT_EQ(heard, "");
    EXPECT_NEAR(get<ScrollView>("List").progress(), 0.25f, 0.001f);

    get<ScrollView>("List").reveal(at("List/In/B5"));
    // B5 lay partly below the edge; it is scrolled just far enough for the two lower edges to
    // meet.
    EXPECT_FLOAT_EQ(boxOf("List/In/B5").min.y, boxOf("List").min.y);
    tap("List/In/B5");
    EXPECT_EQ(heard, "5");
}

TEST_F(ScrollViewTest, AThrowCoastsPastTheEndAndSpringsBack) {
    show(kList);
    const auto& view = get<ScrollView>("List");
    press({540, 800});
    // Moves of 60 a frame with no rest before the lift leave the list with speed.
    for (const float y : {860.0f, 920.0f, 980.0f, 1040.0f}) {
        move({540, y});
    }
    lift({540, 1040});
    float furthest = 0;
    // Three seconds, time enough to run past the end and settle. The peak is recorded because the
    // final value alone would not show the overshoot.
    for (int frame = 0; frame < 180; ++frame) {
        step();
        furthest = std::max(furthest, view.progress());
    }
    EXPECT_GT(furthest, 1);
    EXPECT_FLOAT_EQ(view.progress(), 1);
}

TEST_F(ScrollViewTest, ContentMovedOutOfRangeByCodeIsPutBackAtOnce) {
    show(kList);
    // This lies far before the start. One step has to restore it, with no springing back as after
    // a throw.
    at("List/In").setLocalPosition({0, -5000, 0});
    step();
    EXPECT_FLOAT_EQ(get<ScrollView>("List").progress(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsAListAndElsewhereReachesTheGame) {
    show(kList);
    // The turn is large enough to reach the end in one step. The list uses it up, so the game
    // reads 0.
    input().feed(WheelInput{{540, 960}, -100});
    step();
    EXPECT_FLOAT_EQ(get<ScrollView>("List").progress(), 1);
    EXPECT_EQ(input().wheel(), 0);

    input().feed(WheelInput{{10, 10}, 2});
    step();
    EXPECT_EQ(input().wheel(), 2);
}

} // namespace
} // namespace engine
