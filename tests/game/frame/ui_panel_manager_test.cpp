/*
 * Checks how the panel manager opens, layers, hides and keeps panels, and what this does to the
 * sound and the camera. The markup of a panel is written first; the manager then builds a probe
 * from it when the panel is asked for by id. The probe's mode, failure or early closing come from
 * attributes in that markup, and the tests query the manager and the probe for the outcome.
 */
#include "frame_rig.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/scene/touch_move.h"

namespace game {
namespace {

using enum UIPanelID;

class ProbePanel : public UIBasePanel {
public:
    void configure(engine::Attributes& attributes) override {
        id = static_cast<UIPanelID>(attributes.integer("id"));
        m_mode = static_cast<UIShowMode>(attributes.integer("mode"));
        shy = attributes.flag("shy");
        m_broken = attributes.flag("broken");
    }
    void OnInit() override {
        showMode = m_mode;
        // Throwing here makes the opening fail when the panel is already half made.
        if (m_broken) {
            throw std::runtime_error("no such widget");
        }
    }
    void onEnable() override {
        ++showings;
        // Closes the panel while the manager is still in the middle of showing it.
        if (shy) {
            close();
        }
    }

    bool shy = false;
    int showings = 0;

private:
    UIShowMode m_mode = UIShowMode::M_Nothing;
    bool m_broken = false;
};

// Lets the markup from writePanel create the probe by its tag name.
REGISTER_COMPONENT(ProbePanel);

class Panels : public FrameTest {
protected:
    Panels() {
        writePanel(ID_MainPanel, UIShowMode::M_Nothing);
        writePanel(ID_GamePanel, UIShowMode::M_HideAll);
        writePanel(ID_Store, UIShowMode::M_Hint);
        writePanel(ID_OffLinePanel, UIShowMode::M_Spe2);
    }

    void writePanel(UIPanelID id, UIShowMode mode, std::string_view more = "") const {
        content.write(UIPrefabPath::getUIPrefabPath(id) + ".xml",
                      fmt::format(R"(<Node><ProbePanel id="{}" mode="{}" {}/></Node>)", static_cast<int>(id),
                                  static_cast<int>(mode), more));
    }

    // Works for hidden panels too, but needs a successful opening first; until then the lookup
    // yields null.
    ProbePanel& panel(UIPanelID id) const { return dynamic_cast<ProbePanel&>(*panels.getUIPanelFromAllDict(id)); }

    UIPanelManager& panels = make(R"(<Node><UIPanelManager/>
        <Node name="UIOne"/><Node name="UITwo"/><Node name="UIThree"/><Node name="UIFour"/></Node>)")
                                 .get<UIPanelManager>();
};

TEST_F(Panels, APanelIsMadeOnceAndEnabledOncePerShowingInItsLayer) {
    showPanel(ID_Store);
    showPanel(ID_Store);
    hidePanel(ID_Store);
    showPanel(ID_Store);
    // The second show finds the panel open and does not enable it again. The one after the hide
    // does, and on the same node, so the layer has a single child.
    EXPECT_EQ(panel(ID_Store).showings, 2);
    EXPECT_THAT(panels.node().at("UITwo").children(), testing::ElementsAre(&panel(ID_Store).node()));
}

TEST_F(Panels, ModesDecideWhatElseCloses) {
    for (int round = 0; round < 2; ++round) { // new panels, then kept ones
        for (const UIPanelID id : {ID_MainPanel, ID_Store, ID_OffLinePanel}) {
            showPanel(id);
        }
        panels.HideHintPanel();
        EXPECT_FALSE(panel(ID_Store).node().isActive());
        EXPECT_TRUE(panels.isShown(ID_MainPanel) && panels.isShown(ID_OffLinePanel));

        showPanel(ID_GamePanel);
        EXPECT_FALSE(panels.isShown(ID_MainPanel) || panel(ID_OffLinePanel).node().isActive());
        EXPECT_TRUE(panel(ID_GamePanel).node().isActive());
        // Leaves nothing open, so the second round starts from the same screen as the first.
        panels.HideAllPanel();
    }
}

TEST_F(Panels, APanelCanCloseItselfAtItsFirstShowingAndOpenLater) {
    writePanel(ID_Setting, UIShowMode::M_Hint, R"(shy="true")");
    showPanel(ID_Setting);
    EXPECT_FALSE(panels.isShown(ID_Setting) || panel(ID_Setting).node().isActive() || *TouchMove::m_bIsRest);

    panel(ID_Setting).shy = false;
    showPanel(ID_Setting);
    EXPECT_TRUE(panel(ID_Setting).node().isActive());
}

TEST_F(Panels, AFailedOpeningLeavesNoTrace) {
    writePanel(ID_Setting, UIShowMode::M_Hint, R"(broken="true")");
    content.write(Define::MissionPanelPath + ".xml", "<Node/>");
    const int nodesBefore = world.nodeCount();
    // ID_ReadyPanel and ID_Promotion get no markup from this fixture, ID_Mission is a bare node
    // without a panel, and ID_Setting throws in OnInit.
    for (const UIPanelID id : {ID_ReadyPanel, ID_Promotion, ID_Mission, ID_Setting}) {
        showPanel(id);
        EXPECT_FALSE(panels.isShown(id) || panels.getUIPanelFromAllDict(id) || *TouchMove::m_bIsRest);
    }
    // Runs a frame before counting, so that nodes dropped by the failed openings are gone.
    run(0.02f);
    EXPECT_EQ(world.nodeCount(), nodesBefore);
}

TEST_F(Panels, TheStoreLowersTheSoundAndHoldsTheCamera) {
    writeSound("BGM/Main");
    playMusic("BGM/Main");
    const engine::AudioSource& music = *AudioController::Instance().BGMAudioSource;
    const auto state = [&] {
        return std::tuple(music.volume(), *AudioController::m_iFightVolume, *TouchMove::m_bIsRest);
    };

    showPanel(ID_Store);
    EXPECT_EQ(state(), std::tuple(0.2f, 0.2f, true));
    hidePanel(ID_Store);
    EXPECT_EQ(state(), std::tuple(1.0f, 0.4f, false));

    // What is switched off stays off, and an open bag keeps the camera.
    *AudioController::m_iMusicVolume = *AudioController::m_iSoundVolume = *AudioController::m_iFightVolume = 0;
    playMusic("BGM/Main");
    *TouchMove::m_bIsFlag = true;
    // Opening must not raise the zero volumes to 0.2, and closing must not bring back 1 and 0.4.
    showPanel(ID_Store);
    hidePanel(ID_Store);
    EXPECT_EQ(state(), std::tuple(0.0f, 0.0f, true));
}

} // namespace
} // namespace game
