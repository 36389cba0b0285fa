/*
 * Tests the script commands and the driver's start against the running game. `ScriptTest` lays
 * known widgets over it and records which buttons are clicked, so a test can tell a tap that
 * landed from one that was refused. `DriverTest` uses the bare fixture, because it chooses its own
 * start options and restarts in the middle of a test.
 */
#include "support/game_test.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The real game with a canvas of known widgets over it, so that these tests don't depend on any panel's layout.
class ScriptTest : public support::GameTest {
protected:
    void SetUp() override {
        start();
        // Each widget stands for one case: Over shares its place with Under and comes later, so it
        // covers it; Faded is hidden by its alpha, Away by lying outside the view. The list has
        // more rows than fit, numbered 0 to 39.
        engine::Node& probe = engine::instantiate(engine::parseTemplate(R"xml(<Node name="Probe"><Canvas order="99"/>
            <Node name="Words" style="Label" text="&lt;b>Five&lt;/b> keep\nwatch" at="0 800" size="400 120"/>
            <Node name="Under" style="GreenButton" at="0 500"/>
            <Node name="Over" style="Card" at="0 500"/>
            <Node name="Faded" style="Card" at="0 -500"><CanvasGroup alpha="0"/></Node>
            <Node name="Away" style="Card" at="0 -2000"/>
            <Node name="List" style="VerticalList" size="400">
              <Override path="Content"><Repeat count="40"><Node name="Row(Clone)" style="BlueButton" text="$i"/></Repeat></Override>
            </Node></Node>)xml"));
        for (engine::Button* button : probe.allInChildren<engine::Button>()) {
            button->onClick.add(button, [this, button] { m_clicked += playtest::pathOf(button->node()); });
        }
        // One frame passes before any script looks at the new widgets.
        driver().frame();
    }

    std::string m_clicked;
};

TEST_F(ScriptTest, FindsReadsAndTapsThroughTheHitTest) {
    // Text is matched without its tags and with the line break spelt \n. Rows count from 0 and may
    // be named with or without "(Clone)", so Row(Clone)[2] is the third row, which reads 2.
    EXPECT_EQ(play("# a comment\n"
                   "expect Probe/Words Five keep\\nwatch\n"
                   "hidden Probe/Faded\n"
                   "hidden Probe/Away\n"
                   "hidden SetPanel/Window\n"
                   "tap Probe/List/Content/Row[37]\n"
                   "tree Probe/List/Content/Row(Clone)[2]"),
              "Probe/List/Content/Row[2] 2\n");
    EXPECT_EQ(m_clicked, "Probe/List/Content/Row[37]");
}

TEST_F(ScriptTest, WhatDoesNotHoldNamesItsLineAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0\n\ntap Probe/Under", "script:3: tap Probe/Under: Probe/Under is covered by Probe/Over"},
        {"tap Probe/Faded", "is hidden"},
        {"shown Probe/List/Content/Row[40]", "is missing"},
        {"hidden Probe/Words", "it is shown"},
        {"hidden Misspelt/Window", "no such element"},
        {"hidden Probe/Fadde", "no such element"},
        {"hidden SetPanel/Windwo", "no such element"},
        {"until Probe/Away 0.1", "still hidden"},
        {"expect Probe/Words Five", "it reads"},
        {"saved /m_FightHeroIndexList [1]", "it is []"},
        {"wait soon", "not a number"},
        {"away -1", "negative"},
        {"back twice", "too much"},
        {"dance", "no such command"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { play(test.first); }, ThrowsMessage<playtest::Failure>(HasSubstr(test.second)));
    }
    // None of the refused taps may have reached a button.
    EXPECT_EQ(m_clicked, "");

    engine::faults().report("on purpose");
    EXPECT_THAT([&] { play("wait 1"); }, ThrowsMessage<playtest::Failure>(HasSubstr("fault: on purpose")));
    // The planted fault is cleared, or it would still stand against this test when the game quits.
    engine::faults().clear();
}

using DriverTest = support::GameTest;

TEST_F(DriverTest, StartsFromAPatchedNewGameAtTheGivenTimeAndRestartsFromItsSave) {
    start({.statePatch = R"([{"op": "replace", "path": "/m_gameInfo/m_GameStart", "value": 1}])",
           .clock = 1'900'000'000});
    EXPECT_EQ(engine::device().unixSeconds(), 1'900'000'000);
    play("saved /m_GuideList []\n shown MainPanel\n away 100");
    // The tolerance of a second leaves room for the time that the script's other steps take.
    EXPECT_NEAR(engine::device().unixSeconds() - 1'900'000'000, 100, 1);

    // No patch this time: the test's folder is the same, so the main panel shows only if the first
    // game's save was loaded.
    start();
    play("shown MainPanel");
    // JSON Patch can replace only a value that exists. `start` has already let go of the earlier
    // driver when this throws, so `TearDown` finds none to quit.
    EXPECT_THAT([&] { start({.statePatch = R"([{"op": "replace", "path": "/nowhere", "value": 1}])"}); },
                ThrowsMessage<playtest::Failure>(HasSubstr("does not apply")));
}

} // namespace
