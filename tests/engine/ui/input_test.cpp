/*
 * Feeds fingers, keys and absences to a small canvas and checks which widget answers. A test shows
 * a node tree, hangs listeners on its buttons, which add words to `heard`, then taps and compares
 * the whole string, so order and repeats count as much as presence. Listeners have to follow
 * `show`, because they are looked up in the canvas it builds.
 */
#include "ui_rig.h"

namespace engine {
namespace {

using PointerTest = UiTest;
using ToggleTest = UiTest;

// `action` has to be set before the first click, since calling an empty `std::function` throws.
struct ClickProbe : Component, ClickHandler {
    std::function<void()> action;
    void onPointerClick(const PointerEvent& /*event*/) override { action(); }
};

// Takes the pointer left of x = 540, the middle of the 1080 wide screen, and refuses it on the
// right.
struct LeftHalfFilter : Component, PointerFilter {
    bool takesPointerAt(glm::vec2 point) override { return point.x < 540; }
};

// Panel has no Rect and so fills the screen; Buy is the 200 square in its middle. Cover lies over
// all of Buy but has no button, so a tap on it has to climb to Buy.
const std::string kPanel = R"(<Node name="Panel"><Image/><Button/><CanvasGroup/>
    <Node name="Buy"><Rect size="200"/><Image/><Button/><Node name="Cover"><Image/></Node></Node></Node>)";

TEST_F(PointerTest, AClickGoesToTheNearestHandlerOnlyAndNeedsPressAndReleaseOnIt) {
    show(kPanel);
    listenTo("Panel", "panel ");
    listenTo("Panel/Buy", "buy ");
    tap("Panel/Buy/Cover");
    EXPECT_EQ(heard, "buy ");

    // The lift lands on Panel, outside Buy. Panel has a button too, but it did not get the press
    // itself, so neither is clicked.
    press({540, 960});
    lift({10, 10});
    EXPECT_EQ(heard, "buy ");

    get<Button>("Panel/Buy").setInteractable(false);
    tap("Panel/Buy");
    EXPECT_EQ(heard, "buy ") << "a disabled button swallows the tap";
}

// The probe joins the node after its Button, yet is heard first. Hiding the panel and throwing
// must not cost the button its click.
TEST_F(PointerTest, ListenersRunBeforeTheButtonAndAllRunWhenOneHidesOrThrows) {
    show(kPanel);
    listenTo("Panel/Buy", "button");
    at("Panel/Buy").add<ClickProbe>().action = [this] {
        heard += "listener ";
        at("Panel").setActive(false);
        throw std::runtime_error("on purpose");
    };
    tap("Panel/Buy");
    EXPECT_EQ(heard, "listener button");
    EXPECT_EQ(faults().count(), 1);
    // The fault was expected; left in place, it would fail the check in `TearDown`.
    faults().clear();
}

TEST_F(PointerTest, ACanvasGroupsThreeSwitchesAreIndependent) {
    // Under fills the screen behind the panel, so it hears whatever the panel lets through.
    show("<Node name='Under'><Image/><Button/></Node>" + kPanel);
    listenTo("Under", "under");
    listenTo("Panel/Buy", "buy");
    struct Case {
        float alpha;
        bool interactable;
        bool blocksTaps;
        std::string heard;
    };
    // Alpha 0 alone still clicks Buy, a group that is not interactable swallows the tap, and one
    // that does not block taps passes it to Under. Each case sets all three switches, so none
    // inherits from the one before.
    for (const Case& test : {Case{0, true, true, "buy"}, Case{1, false, true, ""}, Case{1, true, false, "under"}}) {
        auto& group = get<CanvasGroup>("Panel");
        group.setAlpha(test.alpha);
        group.setInteractable(test.interactable);
        group.setBlocksTaps(test.blocksTaps);
        heard.clear();
        tap("Panel/Buy");
        EXPECT_EQ(heard, test.heard);
    }
}

TEST_F(PointerTest, LaterSiblingsWinUnlessTheyLetThePointerThrough) {
    show(kPanel + "<Node name='Mask'><Spotlight/></Node><Node name='Words'><Text text='Hi'/></Node>");
    at("Mask").add<LeftHalfFilter>();
    // Words is the last sibling and covers the same point, but text takes no pointer, so Mask is
    // found. At x = 600 the filter refuses and the search goes on to Cover.
    EXPECT_EQ(nodeAt({500, 960}), &at("Mask"));
    EXPECT_EQ(nodeAt({600, 960}), &at("Panel/Buy/Cover"));
    // At scale 0 Buy and its Cover have no area left to hit.
    at("Panel/Buy").setLocalScale(0);
    EXPECT_EQ(nodeAt({600, 960}), &at("Panel"));
    at("Panel").moveToFront();
    EXPECT_EQ(nodeAt({500, 960}), &at("Panel"));
}

TEST_F(PointerTest, TapsQuickerThanAFrameAreSeenOneStepAFrame) {
    show(kPanel);
    listenTo("Panel/Buy", "buy ");
    // All four events are queued before the first step. Handled in one frame, they would collapse
    // and a click would be lost.
    for (const auto action :
         {FingerInput::Action::Down, FingerInput::Action::Up, FingerInput::Action::Down, FingerInput::Action::Up}) {
        input().feed(FingerInput{.action = action, .position = {540, 960}});
    }
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        step();
        EXPECT_EQ(input().touches().at(0).phase, phase);
    }
    // An ended touch is listed for the frame in which it ends and is gone in the next.
    step();
    EXPECT_TRUE(input().touches().empty());
    EXPECT_EQ(heard, "buy buy ");
}

TEST_F(PointerTest, NothingIsClickedOrStaysDownAfterAnAbsenceOrTheWidgetsEnd) {
    show(kPanel);
    listenTo("Panel/Buy", "buy");
    // The key and the finger are both down when the application leaves, and neither release ever
    // arrives.
    input().feed(KeyInput{Key::Home});
    press({540, 960});
    m_application.goOutOfSight();
    m_application.comeBack(100);
    step(2);
    EXPECT_TRUE(input().touches().empty());
    EXPECT_FALSE(input().keyHeld(Key::Home));

    press({540, 960});
    // The pressed button dies under the finger. The later move and lift must neither click nor
    // raise a fault, which `TearDown` would report.
    at("Panel/Buy").destroy();
    step();
    move({540, 1060});
    lift({540, 960});
    EXPECT_EQ(heard, "");
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndChangesFromCodeFireToo) {
    show(R"(<Node name="Tabs"><ToggleGroup/><Row/>
              <Node name="A"><Rect size="100"/><Image/><Toggle on="true" group=".."/></Node>
              <Node name="B"><Rect size="100"/><Image/><Toggle group=".." mark="Mark"/><Node name="Mark"/></Node></Node>)");
    for (const std::string name : {"A", "B"}) {
        get<Toggle>("Tabs/" + name).onValueChanged.add(&listener, [this, name](bool on) {
            // `name` is captured by value because the listener outlives the loop's variable.
            heard += name + (on ? "+" : "-");
        });
    }
    EXPECT_FALSE(at("Tabs/B/Mark").activeSelf());
    tap("Tabs/B");
    // B is on already and the group keeps one on, so the second tap changes nothing and nobody is
    // told. The first one turned A off before B went on.
    tap("Tabs/B");
    EXPECT_EQ(heard, "A-B+");
    EXPECT_TRUE(at("Tabs/B/Mark").activeSelf());

    get<Toggle>("Tabs/A").setOn(true);
    get<Toggle>("Tabs/A").setOn(true);
    EXPECT_EQ(heard, "A-B+B-A+");
}

} // namespace
} // namespace engine
