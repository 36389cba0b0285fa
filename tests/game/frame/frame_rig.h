// A world with the frame's managers and a content folder of a few tiny files.
#pragma once

#include "engine/engine.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace game {

class FrameTest : public testing::Test {
protected:
    FrameTest() {
        content.write("Mirel/Prefabs/Sound.xml", "<Node><AudioSource/></Node>");
        make(R"(<Node>
            <Node name="Pool"><PoolManager/></Node>
            <Node name="Audio"><AudioController/><Node name="LoopSound"><AudioSource/></Node></Node>
        </Node>)");
    }

    static engine::Node& make(std::string_view xml) { return engine::instantiate(engine::parseTemplate(xml)); }

    /// A clip of a second and a half.
    void writeSound(const std::string& name) const {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(support::shippedContentFolder()).parent_path();
        const fs::path clip = content.path() + "/Brask/Music/" + name + ".ogg";
        fs::create_directories(clip.parent_path());
        fs::copy_file(project / "tests/game/frame/silence.ogg", clip);
    }

    void run(float realSeconds) {
        for (int frame = 0; frame < engine::toInt(realSeconds * 50 + 0.5f); ++frame) {
            world.step(0.02);
        }
    }

    support::ScratchFolder content;
    engine::World world{{.contentFolder = content.path()}};
};

} // namespace game
