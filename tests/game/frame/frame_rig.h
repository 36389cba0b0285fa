// A world with the frame's managers and a content folder of a few tiny files.
#pragma once

#include "engine/engine.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>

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

    /// Just the two Ogg pages that give a clip its length: a rate of 10 samples a second, and the count of samples.
    void writeSound(const std::string& name, char tenthsOfASecond) const {
        const auto page = [](char samples, const std::string& packet) {
            return std::string("OggS\0\0", 6) + samples + std::string(19, '\0') + '\1' +
                   static_cast<char>(packet.size()) + packet;
        };
        const std::string header = std::string("\1vorbis\0\0\0\0\1\12", 13) + std::string(17, '\0');
        content.write("Brask/Music/" + name + ".ogg", page(0, header) + page(tenthsOfASecond, "x"));
    }

    void run(float realSeconds) {
        for (int frame = 0; frame < engine::toInt(realSeconds * 50 + 0.5f); ++frame)
            world.step(0.02);
    }

    support::ScratchFolder content;
    engine::World world{{.contentFolder = content.path()}};
};

} // namespace game
