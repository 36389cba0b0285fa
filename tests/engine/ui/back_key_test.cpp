// The back key taps the way out of the dialog on top, as a finger could.
#include "engine/ui/back_key.h"
#include "ui_rig.h"

namespace engine {
namespace {

using BackKeyTest = UiTest;

/// A dialog over a screen, each with its way out, and a drawer of the screen that can slide off it.
const std::string kScreens = R"(
    <Node name="Screen"><Image/>
      <Node name="Drawer"><Rect anchor="bottom" at="0 0" size="1080 600" pivot="0.5 0"/><Image/>
        <Node name="Close"><Rect anchor="top-right" size="100"/><Image/><Button/><BackKey/></Node>
      </Node>
    </Node>
    <Node name="Dialog"><Image/>
      <Node name="Close"><Rect size="100"/><Image/><Button/><BackKey/></Node>
    </Node>)";

TEST_F(BackKeyTest, TakesTheTopmostWayOutThatAFingerCouldTap) {
    show(kScreens);
    EXPECT_EQ(backKeyTarget(), &at("Dialog/Close"));

    at("Dialog").setActive(false);
    EXPECT_EQ(backKeyTarget(), &at("Screen/Drawer/Close"));

    // Slid off the screen, as a closed drawer is: no finger reaches it, so the key does not either.
    get<Rect>("Screen/Drawer").setAnchoredPosition({0, -700});
    step();
    EXPECT_EQ(backKeyTarget(), nullptr);
}

} // namespace
} // namespace engine
